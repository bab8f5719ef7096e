/*
 * Drives a headless play of the game for tests, which feed it level documents, scenes, taps and
 * frames. Documents go into a copy of the content folder made at the first write, so a level is
 * written before the scene that reads it is opened. Waits are counted in game frames, not in real
 * time.
 */
#include "support/GameHarness.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/board/ItemBase.h"
#include "game/frame/ManagerScene.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"

namespace fs = std::filesystem;

namespace {
// Both folders are set before the play opens. A failed opening becomes an exception, so no harness
// exists without a play.
std::unique_ptr<HeadlessPlay> OpenPlay() {
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    engine::Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    std::string error;
    std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open({12345, "", "meadowpop-test"}, error);
    if (!play) throw std::runtime_error(error);
    return play;
}
}  // namespace

// Members are initialised in the order they are declared, so the clock stands before OpenPlay
// runs.
GameHarness::GameHarness()
    : clock_(engine::LocalTime{2026, 166, 12, 0, 0}), play_(OpenPlay()), contentDir_(MEADOWPOP_CONTENT_DIR) {}

GameHarness::~GameHarness() = default;

void GameHarness::WriteLevel(int levelIndex, const std::string& xml) {
    const std::string name = OwnContentFile(levelIndex);
    fs::create_directories(contentDir_ + "/Map");
    // The temporary stream closes at the end of the statement, so the document is complete before
    // a scene can read it.
    std::ofstream(contentDir_ + "/Map/" + name) << xml;
    // A level written by a test has no tutorial unless the test writes one.
    fs::remove(contentDir_ + "/MatchTip/" + name);
}

void GameHarness::WriteTip(int levelIndex, const std::string& xml) {
    const std::string name = OwnContentFile(levelIndex);
    fs::create_directories(contentDir_ + "/MatchTip");
    std::ofstream(contentDir_ + "/MatchTip/" + name) << xml;
}

std::string GameHarness::OwnContentFile(int levelIndex) {
    // Documents written by a test shadow the shipped ones: the content folder moves to a copy.
    const std::string own = play_->TempDir() + "/content";
    // Only the first write copies; a second copy would fail on the files already there.
    if (contentDir_ != own) {
        fs::copy(MEADOWPOP_CONTENT_DIR, own, fs::copy_options::recursive);
        contentDir_ = own;
        engine::Resources::SetContentDir(contentDir_);
    }
    char name[32];
    // Level 7 gives Level007.xml.
    std::snprintf(name, sizeof name, "Level%03d.xml", levelIndex);
    return name;
}

void GameHarness::OpenScene(SceneName scene) {
    // The exchange leaves an empty request behind, so what AskNext set reaches one scene only.
    ManagerScene::Instance()->OpenScene(SceneFileName(scene), std::exchange(asked_, {}));
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) play_->Step();
}

// Adding a half rounds to the nearest frame: at 1/60 s, 0.6 s is 36 frames even if the division
// yields 35.999.
void GameHarness::StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

bool GameHarness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    return play_->StepUntil(done, static_cast<long long>(maxSeconds / kFrame + 0.5));
}

void GameHarness::Restart() { play_->Restart(); }

void GameHarness::TapCell(int x, int y) {
    const MatchController& controller = *Level();
    play_->Tap(controller.itemList(x, y)->transform().GetPosition());
}

void GameHarness::PlayLevel(MatchController& level) { level_ = engine::Weak<MatchController>(&level); }

MatchController* GameHarness::Level() const {
    // A level handed to PlayLevel goes first as long as the weak handle still yields it; after
    // that the shown scene's level is used.
    if (MatchController* own = level_.Get()) return own;
    return SceneLauncherBase::LevelInPlay();
}

void GameHarness::TapObject(const engine::GameObject& target) {
    // Drawing lays the canvases out; headless frames draw nothing.
    engine::Canvas::LayoutAll();
    play_->Tap(target.transform.GetPosition());
}

bool GameHarness::RunUntilIdle(double maxSeconds) {
    return RunUntil(
        [this] {
            // Looked up anew at each check, since there may be no level yet; that counts as not
            // idle. A decided level ends the wait even if its board takes no more touches.
            const MatchController* controller = Level();
            return controller && (controller->isTouchEffective || controller->isGameOver);
        },
        maxSeconds);
}
