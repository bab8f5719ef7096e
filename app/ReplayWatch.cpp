/*
 * Opens a session on the replay's own settings inside a watched window, then steps it frame by
 * frame until the watcher leaves. Before each frame the playback applies the due actions and
 * prints the states reached; the window, through the callbacks in `play`, asks for the level's
 * frame and the next stop, and has the overlay draw the speed and the hand. The hand's path and
 * the count of presses made must agree on how many presses an action takes.
 */
#include "app/ReplayWatch.h"

#include <memory>
#include <optional>

#include "app/ReplayPlayback.h"
#include "app/SimExit.h"
#include "app/SimReport.h"
#include "app/SimSession.h"
#include "app/WatchedWindow.h"
#include "engine/core/Handle.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/board/SlotBase.h"
#include "game/boosters/UITool.h"
#include "game/match/LevelRules.h"
#include "game/match/MatchController.h"
#include "game/replay/ReplayHandPath.h"
#include "game/replay/UIReplayWatch.h"
#include "game/replay/Replay.h"
#include "game/scenes/SceneLauncherBase.h"

namespace {
// How many presses of the hand an action takes: a tap one, a tool its button and then its cell, the
// shuffle its button. An offer is answered on its panel, and the level left from the settings, where
// the hand does not go.
std::size_t PressesOf(const PlayerAction& action) {
    switch (action.kind) {
        case PlayerAction::Kind::Tap:
        case PlayerAction::Kind::Shuffle: return 1;
        case PlayerAction::Kind::Tool: return 2;
        case PlayerAction::Kind::ToolChosen:
        case PlayerAction::Kind::OfferBought:
        case PlayerAction::Kind::OfferDeclined:
        case PlayerAction::Kind::Quit: break;
    }
    return 0;
}

// Tools are numbered from 1 and the slots from 0, so tool 1 sits in toolSlot[0]. Without a tool
// bar the position falls back to the origin.
glm::vec3 ToolButton(const MatchController& level, int tool) {
    const UITool* tools = level.uITool.Get();
    return tools ? tools->toolSlot[static_cast<std::size_t>(tool - 1)]->transform().GetPosition() : glm::vec3(0.f);
}

// Adds exactly as many entries for an action as PressesOf counts, in the order kept, so a number
// of presses made also tells how far along the path the play is. A tap, a tool and a shuffle give
// 1 + 2 + 1 = 4 entries. Change the two functions together.
ReplayHandPath HandPath(const Replay& replay, const MatchController& level) {
    const auto cell = [&level](const PlayerAction& action) {
        return level.slotList(action.row, action.column)->transform().GetPosition();
    };
    std::vector<ReplayHandPath::Tap> taps;
    for (const ReplayAction& entry : replay.actions) {
        const PlayerAction& action = entry.action;
        if (action.kind == PlayerAction::Kind::Tap) taps.push_back({entry.frame, cell(action)});
        if (action.kind == PlayerAction::Kind::Tool) {
            // The button is pressed on the action's own frame and the cell on its `aimFrame`.
            taps.push_back({entry.frame, ToolButton(level, action.tool)});
            taps.push_back({entry.aimFrame, cell(action), false});
        }
        if (action.kind == PlayerAction::Kind::Shuffle)
            taps.push_back({entry.frame, ToolButton(level, SimSession::kShuffleTool)});
    }
    return ReplayHandPath(std::move(taps));
}

std::size_t PressesMade(const ReplayDriver& driver) {
    // A tool that is aiming has had its button pressed but is not yet among the actions made, so
    // it adds one. After one tap, an aiming tool gives 1 + 1 = 2; once its cell is pressed, the
    // count is 1 + 2 = 3.
    std::size_t made = driver.Aiming() ? 1 : 0;
    for (std::size_t i = 0; i < driver.ActionsMade(); ++i) made += PressesOf(driver.Kept().actions[i].action);
    return made;
}

// The level's own frame count, which the replay's frames are counted in; 0 until it is built.
long long LevelFrame() {
    const MatchController* level = SceneLauncherBase::LevelInPlay();
    return level && level->rules ? level->rules->FramesPlayed() : 0;
}

// What the watch shows over the play. It comes with the level, whose scene is built during the
// session's opening.
class Overlay {
public:
    explicit Overlay(const Replay& replay) : replay_(replay) {}

    void Show(bool paused, int speed, const ReplayDriver* driver) {
        const MatchController* level = SceneLauncherBase::LevelInPlay();
        if (!level || !level->matchMap) return;
        // Built once, on the first call that finds the level's map, because the path takes its
        // positions from the level's cells and tool buttons.
        if (!path_) {
            path_ = HandPath(replay_, *level);
            shown_ = UIReplayWatch::Create();
        }
        if (UIReplayWatch* shown = shown_.Get()) {
            shown->ShowSpeed(paused, speed);
            shown->ShowHand(path_->At(LevelFrame(), driver ? PressesMade(*driver) : 0));
        }
    }
    std::optional<long long> NextStop(long long frame) const {
        // Before the path exists there is no stop to name.
        return path_ ? path_->NextApproachAfter(frame) : std::nullopt;
    }

private:
    // Held by reference, so the replay must outlive the overlay.
    const Replay& replay_;
    std::optional<ReplayHandPath> path_;
    engine::Weak<UIReplayWatch> shown_;
};
}  // namespace

int WatchReplay(engine::Backend& window, const Replay& replay, const std::string& levelFile,
                const std::string& replayName, const std::string& dataDir) {
    Overlay overlay(replay);
    // Empty while the session opens. The callback below captures the optional itself, so it passes
    // a null driver, which counts as no presses made, until the playback is filled in.
    std::optional<ReplayPlayback> playback;
    WatchedWindow* watched = nullptr;
    const WatchedWindow::Play play{
        LevelFrame,
        [&overlay](long long frame) { return overlay.NextStop(frame); },
        [&overlay, &playback](bool paused, int speed) {
            overlay.Show(paused, speed, playback ? &playback->Driver() : nullptr);
        },
    };

    SimSession::Options options;
    options.levelFile = levelFile;
    options.levelIndex = replay.level;
    options.seed = replay.seed;
    options.stock = replay.stock;
    options.preTools = replay.preTools;
    options.pictures = true;
    options.dataDir = dataDir;
    // Keeps a plain pointer to the window before handing over its ownership, since the loop below
    // asks it when to stop.
    options.backend = [&window, &play, &watched] {
        auto backend = std::make_unique<WatchedWindow>(window, play);
        watched = backend.get();
        return backend;
    };
    std::string error;
    std::unique_ptr<SimSession> session = SimSession::Open(options, error);
    if (!session) {
        if (watched && watched->Done()) return 0;
        engine::Log::Error(error);
        return SimExit::badLevel;
    }
    // Set before the opening state is printed and before any action is made.
    if (replay.gold) session->SetGold(*replay.gold);

    // The opening is state 0; the playback counts its own states from 1.
    PrintSimState(*session, 0);
    playback.emplace(*session, replay, [&session](int tapIndex) { PrintSimState(*session, tapIndex); });
    bool told = false;
    while (!watched->Done()) {
        // The result is ignored on purpose: only the watcher's leaving ends the loop, so frames go
        // on after the last action or a divergence.
        playback->BeforeFrame();
        // The status is looked at every frame, so `told` keeps the log to one line. It also
        // remembers the divergence for the exit code.
        if (playback->Driver().CurrentStatus() == ReplayDriver::Status::Diverged && !told) {
            engine::Log::Error(replayName + ": " + playback->Driver().Divergence());
            told = true;
        }
        session->StepFrame();
    }
    return told ? SimExit::wentOtherwise : 0;
}
