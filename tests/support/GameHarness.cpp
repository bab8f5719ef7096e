#include "support/GameHarness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Prefs.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/board/ItemBase.h"
#include "game/match/MatchController.h"

namespace fs = std::filesystem;

namespace {
std::string MakeTempRoot() {
    std::string pattern = (fs::temp_directory_path() / "meadowpop-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

GameHarness::GameHarness()
    : root_(MakeTempRoot()),
      dataDir_(root_ + "/data"),
      contentDir_(MEADOWPOP_CONTENT_DIR),
      clock_(engine::LocalTime{2026, 166, 12, 0, 0}) {
    engine::World::Reset();
    engine::Input::Reset();
    engine::Random::Seed(12345);
    engine::Resources::SetContentDir(contentDir_);
    engine::Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    if (!engine::Prefs::Open(dataDir_)) throw std::runtime_error("cannot open the preferences store");
}

GameHarness::~GameHarness() {
    engine::World::Reset();
    engine::Prefs::Close();
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void GameHarness::WriteLevel(int levelIndex, const std::string& xml) {
    const std::string name = OwnContentFile(levelIndex);
    fs::create_directories(contentDir_ + "/Map");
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
    const std::string own = root_ + "/content";
    if (contentDir_ != own) {
        fs::copy(MEADOWPOP_CONTENT_DIR, own, fs::copy_options::recursive);
        contentDir_ = own;
        engine::Resources::SetContentDir(contentDir_);
    }
    char name[32];
    std::snprintf(name, sizeof name, "Level%03d.xml", levelIndex);
    return name;
}

void GameHarness::OpenScene(SceneName scene) { engine::SceneManager::LoadScene(SceneFileName(scene)); }

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::World::Get().Frame(kFrame);
        engine::Input::BeginFrame();
    }
}

void GameHarness::StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

bool GameHarness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double t = 0; t <= maxSeconds; t += kFrame) {
        if (done()) return true;
        Step();
    }
    return done();
}

void GameHarness::Restart() {
    engine::World::Reset();
    engine::Prefs::Close();
    engine::Prefs::Open(dataDir_);
}

void GameHarness::TapCell(int x, int y) {
    const MatchController& controller = *MatchController::Instance.Get();
    const glm::vec3 place = controller.itemList(x, y)->transform().GetPosition();
    const glm::vec2 screen = engine::Camera::Main()->WorldToScreenPoint(place);
    engine::Input::SetTouch(true, screen);
    Step();
    engine::Input::SetTouch(false, screen);
    Step();
}

bool GameHarness::RunUntilIdle(double maxSeconds) {
    return RunUntil(
        [] {
            const MatchController* controller = MatchController::Instance.Get();
            return controller && (controller->isTouchEffective || controller->isGameOver);
        },
        maxSeconds);
}
