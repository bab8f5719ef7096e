/*
 * Plays one level file without a window, as a player would. Open checks the file, starts a
 * HeadlessPlay, puts the level into a temporary content folder, opens the game scene and waits for
 * the board. Tap and UseTool then press on the board and wait until the level needs the player
 * again or is decided; WaitForBoard does that waiting and also answers offers of more moves. A
 * hook run on each frame handles stop signals and takes a picture when it is due. SetStock and
 * SetGold write to the game's own data, and Recording hands the same values on with the replay.
 */
#include "app/SimSession.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <variant>

#include "app/StopSignals.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/board/MatchLevelMap.h"
#include "game/board/SlotBase.h"
#include "game/boosters/PanelAddMove.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelBase.h"
#include "game/match/MatchController.h"
#include "game/replay/PlayRecorder.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/SceneName.h"

namespace fs = std::filesystem;

namespace {
// The level number used when neither the options nor the file name give one.
constexpr int kDefaultLevel = 100;
// Far longer than any opening sequence, move or step bonus takes.
constexpr long long kMaxWaitFrames = 600 * engine::Time::fixedStepsPerSecond;

// The shipped content with the level file standing in for the level: every folder but the levels
// is linked, so tutorials and texts are the real ones.
bool MakeContent(const std::string& shippedDir, const std::string& contentDir, const std::string& levelName,
                 const std::string& levelText) {
    // The real content folder is only linked, and Map is skipped because a folder of that name has
    // just been made to hold the one level file.
    std::error_code error;
    fs::create_directories(contentDir + "/Map", error);
    if (error) return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(shippedDir, error)) {
        if (entry.path().filename() == "Map") continue;
        fs::create_directory_symlink(entry.path(), contentDir + "/" + entry.path().filename().string(), error);
        if (error) return false;
    }
    std::ofstream out(contentDir + "/Map/" + levelName + ".xml", std::ios::binary);
    out << levelText;
    return static_cast<bool>(out);
}
}  // namespace

std::optional<int> SimSession::LevelNumberOfFile(const std::string& levelFile) {
    const std::string stem = fs::path(levelFile).stem().string();
    // The stem needs at least one character after "Level", so "Level" alone gives no number.
    if (stem.size() <= 5 || stem.compare(0, 5, "Level") != 0) return std::nullopt;
    int number = 0;
    for (std::size_t i = 5; i < stem.size(); ++i) {
        // The bound is tested before the next digit is added, so number stays at or below 1000009
        // and cannot overflow. "Level012.xml" gives 12; "Level0" and "Level12b" give nothing.
        if (stem[i] < '0' || stem[i] > '9' || number > 100000) return std::nullopt;
        number = number * 10 + (stem[i] - '0');
    }
    if (number <= 0) return std::nullopt;
    return number;
}

int SimSession::LevelIndexOfFile(const std::string& levelFile) {
    return LevelNumberOfFile(levelFile).value_or(kDefaultLevel);
}

// On failure returns null with error set. The file is read and parsed first, so a malformed one is
// reported before a play is started.
std::unique_ptr<SimSession> SimSession::Open(const Options& options, std::string& error) {
    std::string unreadable;
    const std::optional<std::string> text = engine::Resources::ReadFile(options.levelFile, &unreadable);
    if (!text) {
        error = "the level file " + options.levelFile + " " + unreadable;
        return nullptr;
    }
    const LevelDocumentResult parsed = LevelDocument::Parse(*text);
    if (const auto* fault = std::get_if<LevelDocumentError>(&parsed)) {
        error = fault->Describe(options.levelFile);
        return nullptr;
    }

    std::unique_ptr<SimSession> session(new SimSession());
    // A levelIndex of 0 or less means that none was asked for.
    session->levelIndex_ = options.levelIndex > 0 ? options.levelIndex : LevelIndexOfFile(options.levelFile);
    engine::Log::SetVerbose(false);
    session->play_ = HeadlessPlay::Open(
        {options.seed, options.dataDir, "meadowpop-sim", options.draw, options.pictures, options.backend}, error);
    if (!session->play_) return nullptr;
    // Needs the open play, whose temporary folder holds the content.
    const std::string contentDir = session->play_->TempDir() + "/content";
    if (!MakeContent(engine::Resources::ContentDir(), contentDir, MatchLevelMap::LevelFileName(session->levelIndex_),
                     *text)) {
        error = "cannot make a temporary folder for the level";
        return nullptr;
    }
    // Only now, since MakeContent took ContentDir() as the folder to link from.
    engine::Resources::SetContentDir(contentDir);
    // The hook keeps a plain pointer. It stays valid when the unique_ptr is returned, since the
    // session itself does not move, and the session owns the play that calls it.
    session->play_->OnFrame([session = session.get(), onFrame = options.onFrame] {
        if (onFrame) onFrame();
        // A run told to stop by a signal stops between frames, so it can clean up after itself.
        StopSignals::ThrowIfReceived();
        const Picture* picture = session->picture_ ? &*session->picture_ : nullptr;
        if (picture && !picture->taken && picture->frame && session->play_->Frames() >= *picture->frame)
            session->TakePicture();
    });
    // Before the scene opens, so that the level starts with this stock.
    if (options.stock) session->SetStock(*options.stock);
    session->stock_ = options.stock;
    SceneRequest request;
    request.level = session->levelIndex_;
    request.preLevelTools = options.preTools;
    request.seed = options.seed;
    ManagerScene::Instance()->OpenScene(SceneFileName(SceneName::Game), request);
    // The launcher builds the level when the scene starts, in its first frame.
    session->play_->Step();

    // Checked before anything calls Controller(), which dereferences the level without a test.
    const MatchController* controller = SceneLauncherBase::LevelInPlay();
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

SimSession::~SimSession() = default;

// Valid only while a level is in play.
MatchController& SimSession::Controller() const { return *SceneLauncherBase::LevelInPlay(); }

// Fixes the frame now, counted from the frames already run; without seconds the frame stays empty
// and FinishPicture chooses the moment. A new call replaces the earlier picture.
void SimSession::SchedulePicture(const std::string& file, std::optional<double> seconds) {
    picture_ = Picture{
        file, seconds ? std::optional(play_->Frames() + std::llround(*seconds * engine::Time::fixedStepsPerSecond))
                      : std::nullopt};
}

bool SimSession::FinishPicture() {
    if (!picture_) return true;
    // Step can take the picture itself through the frame hook, so taken is looked at again after
    // each frame.
    while (!picture_->taken) {
        if (picture_->frame && play_->Frames() < *picture_->frame) play_->Step();
        else TakePicture();
    }
    return picture_->written;
}

void SimSession::TakePicture() {
    // Set even if saving fails, so there is one attempt only and the loop in FinishPicture ends.
    picture_->taken = true;
    picture_->written = play_->SaveScreenshot(picture_->file);
}

Replay SimSession::Recording() const {
    const PlayRecorder* recorder = Controller().gameObject->GetComponent<PlayRecorder>();
    Replay replay = recorder ? recorder->Play() : Replay();
    // Added here because the session, not the recorder, was given these; both stay empty when not
    // asked for.
    replay.stock = stock_;
    replay.gold = gold_;
    return replay;
}

// False while the board is moving, and also when the moves have run out but the offer of more is
// still on top, since that needs an answer first.
bool SimSession::AwaitsPlayer() const {
    if (!HeadlessPlay::BoardAcceptsTouches() && !IsDecided()) return false;
    return CurrentState() != State::OutOfMoves || !ManagerPanel::Instance()->IsTop(PanelType::PanelAddMove);
}

// Returns true when the player can act or the level is decided, false when the board does not get
// there within kMaxWaitFrames. That limit holds for each round of the loop, so moves bought start
// a new wait. With offerMoves_ at 2, two offers are bought and the third is declined.
bool SimSession::WaitForBoard() {
    for (;;) {
        if (!play_->StepUntil([this] { return HeadlessPlay::BoardAcceptsTouches() || IsDecided(); }, kMaxWaitFrames))
            return false;
        if (AwaitsPlayer()) return true;
        // Past this point the offer is the top panel: the wait has ended, so AwaitsPlayer can only
        // have refused because of it. The cast below relies on that.
        if (offersTaken_ >= offerMoves_) return DeclineOffer();
        // Bought as its button does; gold short opens the gold shop over the offer, and the player
        // closes both.
        auto* offer = dynamic_cast<PanelAddMove*>(ManagerPanel::Instance()->TopPanel());
        offer->ButtonAddMove();
        // Still out of moves means that the purchase did not go through.
        if (CurrentState() == State::OutOfMoves) return DeclineOffer();
        ++offersTaken_;
    }
}

bool SimSession::DeclineOffer() {
    // The failure panel takes its life and leaves the state lines as they were.
    PanelAddMove::DeclineOpenOffer();
    return true;
}

void SimSession::SetGold(int gold) {
    gold_ = gold;
    DataGold& stock = ManagerData::Instance()->dataGold;
    // The data takes a change, not an amount: to get 50 from 200 it is given -150.
    stock.ChangeGoldValue(gold - stock.GetGoldValue());
}

SimSession::TapResult SimSession::Tap(int row, int column) {
    if (IsDecided()) return TapResult::LevelDecided;
    MatchController& controller = Controller();
    if (!controller.slotList.Contains(row, column) || controller.slotList(row, column)->SlotType == SlotType::SlotNull)
        return TapResult::OutsideBoard;
    // The board may still be moving, and the wait can decide the level, so that is asked again
    // before the press.
    if (!WaitForBoard()) return TapResult::Timeout;
    if (IsDecided()) return TapResult::LevelDecided;

    play_->Tap(controller.slotList(row, column)->transform().GetPosition());
    return WaitForBoard() ? TapResult::Done : TapResult::Timeout;
}

// Takes up the tool, waits, then taps the target. The shuffle has no target and is finished after
// the first wait.
SimSession::TapResult SimSession::UseTool(int tool, int row, int column) {
    if (IsDecided()) return TapResult::LevelDecided;
    MatchController& controller = Controller();
    const bool aimed = tool != kShuffleTool;
    if (aimed && (!controller.slotList.Contains(row, column) ||
                  controller.slotList(row, column)->SlotType == SlotType::SlotNull))
        return TapResult::OutsideBoard;
    if (!WaitForBoard()) return TapResult::Timeout;
    if (IsDecided()) return TapResult::LevelDecided;
    const DataTool& tools = ManagerData::Instance()->dataTool;
    // The order matters: controller.UseTool acts on the game, so it is called only for a tool that
    // is unlocked and in stock.
    if (!tools.GetToolUnlock(tool) || tools.GetToolCount(tool) <= 0 || !controller.UseTool(tool))
        return TapResult::ToolRefused;
    if (!WaitForBoard()) return TapResult::Timeout;
    if (!aimed) return TapResult::Done;
    play_->Tap(controller.slotList(row, column)->transform().GetPosition());
    if (!WaitForBoard()) return TapResult::Timeout;
    // A target that takes no tool (a gap, an empty cell) leaves it waiting: put it down unspent.
    if (controller.useToolIndex != 0) {
        controller.CancelTool();
        return TapResult::ToolRefused;
    }
    return TapResult::Done;
}

void SimSession::SetStock(const std::array<int, 7>& stock) {
    DataTool& tools = ManagerData::Instance()->dataTool;
    // A scripted player needs no teaching: a tool's tip would hold the board until it was answered.
    for (int tool = 1; tool <= UITool::kToolCount; ++tool) engine::Prefs::SetInt(UITool::TipKey(tool), 1);
    for (int tool = 1; tool <= static_cast<int>(stock.size()); ++tool) {
        tools.SetToolUnlock(tool, true);
        // Also a change, not an amount: 3 wanted with 5 held gives -2. Tools count from 1, the
        // array from 0.
        tools.ChangeToolValue(tool, stock[static_cast<std::size_t>(tool - 1)] - tools.GetToolCount(tool));
    }
}

// The order of the tests decides the answer. Out of moves comes before Lost, so a level that
// failed after a declined offer is still reported as out_of_moves. It also needs isGameOver: with
// 0 moves left but the last move still running, the state is Playing.
SimSession::State SimSession::CurrentState() const {
    const MatchController* controller = SceneLauncherBase::LevelInPlay();
    if (!controller) return State::Playing;
    const LevelRules* rules = controller->rules.get();
    if (!rules) return State::Playing;
    if (rules->LevelResult() == LevelRules::Result::Won) return State::Won;
    if (controller->isGameOver && rules->Moves() <= 0 && !rules->GoalsMet()) return State::OutOfMoves;
    // With moves left, the failure panel opens only on a board that can be neither played nor
    // reshuffled.
    if (rules->LevelResult() == LevelRules::Result::Lost) return State::Stuck;
    return State::Playing;
}

// These words appear in the state lines, so changing one changes the output that readers parse.
const char* SimSession::StateName(State state) {
    switch (state) {
        case State::Won: return "won";
        case State::OutOfMoves: return "out_of_moves";
        case State::Stuck: return "stuck";
        case State::Playing: break;
    }
    return "playing";
}
