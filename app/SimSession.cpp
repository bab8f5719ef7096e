#include "app/SimSession.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <variant>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Host.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/board/ItemBase.h"
#include "game/board/LevelDocument.h"
#include "game/board/MatchLevelMap.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelBase.h"
#include "game/match/MatchController.h"
#include "game/match/UIMove.h"
#include "game/match/UITarget.h"
#include "game/scenes/SceneLauncherGame.h"
#include "game/types/SceneName.h"

namespace fs = std::filesystem;

namespace {
constexpr int kDefaultLevel = 100;
// Far longer than any opening sequence, move or step bonus takes.
constexpr long long kMaxWaitFrames = 600 * 60;

std::string MakeTempRoot() {
    std::string pattern = (fs::temp_directory_path() / "meadowpop-sim-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// The shipped content with the level file standing in for the level: every folder but the levels
// is linked, so tutorials and texts are the real ones.
bool MakeContent(const std::string& contentDir, const std::string& levelName, const std::string& levelText) {
    std::error_code error;
    fs::create_directories(contentDir + "/Map", error);
    if (error) return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(MEADOWPOP_CONTENT_DIR, error)) {
        if (entry.path().filename() == "Map") continue;
        fs::create_directory_symlink(entry.path(), contentDir + "/" + entry.path().filename().string(), error);
        if (error) return false;
    }
    std::ofstream out(contentDir + "/Map/" + levelName + ".xml", std::ios::binary);
    out << levelText;
    return static_cast<bool>(out);
}

bool IsOpen(PanelType panelType) {
    const ManagerPanel* panels = ManagerPanel::Instance();
    const auto loaded = panels->panelResourcesDictionary.find(panelType);
    if (loaded == panels->panelResourcesDictionary.end() || !loaded->second) return false;
    for (const engine::Weak<PanelBase>& panel : panels->openedPanelList)
        if (panel && panel->gameObject == loaded->second.Get()) return true;
    return false;
}
}  // namespace

int SimSession::LevelIndexOfFile(const std::string& levelFile) {
    const std::string stem = fs::path(levelFile).stem().string();
    if (stem.size() <= 5 || stem.compare(0, 5, "Level") != 0) return kDefaultLevel;
    int number = 0;
    for (std::size_t i = 5; i < stem.size(); ++i) {
        if (stem[i] < '0' || stem[i] > '9' || number > 100000) return kDefaultLevel;
        number = number * 10 + (stem[i] - '0');
    }
    return number > 0 ? number : kDefaultLevel;
}

std::unique_ptr<SimSession> SimSession::Open(const Options& options, std::string& error) {
    const std::optional<std::string> text = engine::Resources::ReadFile(options.levelFile);
    if (!text) {
        error = "cannot read the level file " + options.levelFile;
        return nullptr;
    }
    const LevelDocumentResult parsed = LevelDocument::Parse(*text);
    if (const auto* fault = std::get_if<LevelDocumentError>(&parsed)) {
        error = fault->Describe(options.levelFile);
        return nullptr;
    }

    std::unique_ptr<SimSession> session(new SimSession());
    session->levelIndex_ = options.levelIndex > 0 ? options.levelIndex : LevelIndexOfFile(options.levelFile);
    session->tempRoot_ = MakeTempRoot();
    const std::string contentDir = session->tempRoot_ + "/content";
    if (session->tempRoot_.empty() ||
        !MakeContent(contentDir, MatchLevelMap::LevelFileName(session->levelIndex_), *text)) {
        error = "cannot make a temporary folder for the level";
        return nullptr;
    }

    engine::Log::SetVerbose(false);
    engine::World::Reset();
    engine::Input::Reset();
    engine::Host::ClearSentMessages();
    engine::Random::Seed(options.seed);
    engine::Resources::SetContentDir(contentDir);
    engine::Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    if (!engine::Prefs::Open(options.dataDir.empty() ? session->tempRoot_ + "/data" : options.dataDir)) {
        error = "cannot open the data folder " + options.dataDir;
        return nullptr;
    }
    session->backend_ = engine::CreateHeadlessBackend(720, 1280);
    SceneLauncherGame::sceneLevelIndex = session->levelIndex_;
    engine::SceneManager::LoadScene(SceneFileName(SceneName::Game));
    // The launcher builds the level when the scene starts, in its first frame.
    session->Step();

    const MatchController* controller = MatchController::Instance.Get();
    if (!controller || !controller->matchMap) {
        error = options.levelFile + ": the level cannot be built";
        return nullptr;
    }
    if (!session->WaitForBoard()) {
        error = options.levelFile + ": the board never accepted touches";
        return nullptr;
    }
    return session;
}

SimSession::~SimSession() {
    engine::World::Reset();
    engine::Prefs::Close();
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    if (!tempRoot_.empty()) {
        std::error_code ignored;
        fs::remove_all(tempRoot_, ignored);
    }
}

MatchController& SimSession::Controller() const { return *MatchController::Instance.Get(); }

void SimSession::Step(const std::function<void()>& input) {
    backend_->PollEvents();
    if (input) input();
    engine::World::Get().Frame(backend_->DeltaTime());
    ++frames_;
    if (picture_ && !picture_->taken && picture_->frame && frames_ >= *picture_->frame) TakePicture();
}

void SimSession::SchedulePicture(const std::string& file, std::optional<double> seconds) {
    picture_ = Picture{file, seconds ? std::optional(frames_ + std::llround(*seconds * 60.0)) : std::nullopt};
}

bool SimSession::FinishPicture() {
    if (!picture_) return true;
    while (!picture_->taken) {
        if (picture_->frame && frames_ < *picture_->frame) Step();
        else TakePicture();
    }
    return picture_->written;
}

void SimSession::TakePicture() {
    picture_->taken = true;
    picture_->written = backend_->SaveScreenshot(picture_->file);
}

bool SimSession::AcceptsTouches() const {
    const MatchController* controller = MatchController::Instance.Get();
    return controller && controller->isTouchEffective;
}

bool SimSession::WaitForBoard() {
    for (long long waited = 0; !AcceptsTouches() && !IsDecided(); ++waited) {
        if (waited >= kMaxWaitFrames) return false;
        Step();
    }
    return true;
}

SimSession::TapResult SimSession::Tap(int row, int column) {
    if (IsDecided()) return TapResult::LevelDecided;
    MatchController& controller = Controller();
    if (!controller.slotList.Contains(row, column) || controller.slotList(row, column)->SlotType == SlotType::SlotNull)
        return TapResult::OutsideBoard;
    if (!WaitForBoard()) return TapResult::Timeout;
    if (IsDecided()) return TapResult::LevelDecided;

    const glm::vec2 screen =
        engine::Camera::Main()->WorldToScreenPoint(controller.slotList(row, column)->transform().GetPosition());
    Step([screen] { engine::Input::SetTouch(true, screen); });
    Step([screen] { engine::Input::SetTouch(false, screen); });
    return WaitForBoard() ? TapResult::Done : TapResult::Timeout;
}

SimSession::State SimSession::CurrentState() const {
    const MatchController* controller = MatchController::Instance.Get();
    if (!controller) return State::Playing;
    if (IsOpen(PanelType::PanelPass)) return State::Won;
    const UITarget* goals = controller->uITarget.Get();
    const UIMove* moves = controller->uIMove.Get();
    if (controller->isGameOver && moves && moves->moveValue <= 0 && !(goals && goals->IsTargetComplete()))
        return State::OutOfMoves;
    // With moves left, the failure panel opens only on a board that can be neither played nor
    // reshuffled.
    if (IsOpen(PanelType::PanelFail)) return State::Stuck;
    return State::Playing;
}

const char* SimSession::StateName(State state) {
    switch (state) {
        case State::Won: return "won";
        case State::OutOfMoves: return "out_of_moves";
        case State::Stuck: return "stuck";
        case State::Playing: break;
    }
    return "playing";
}
