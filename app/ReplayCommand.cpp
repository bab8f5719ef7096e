/*
 * Plays a kept play again, headless or in a window. RunReplay sets up the stop signals and calls
 * PlayReplay, which parses the arguments and passes them to PlayHeadless or PlayInWindow. Both
 * read the replay through ReplayFile with the same choice of level document, and the exit code of
 * whichever ran travels back up to RunReplay. PlayHeadless steps a SimSession frame by frame under
 * a ReplayPlayback, while PlayInWindow leaves the whole play to WatchReplay.
 */
#include "app/ReplayCommand.h"

#include <cstdio>

#include "app/AfterSecondsArg.h"
#include "app/CommandLine.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayback.h"
#include "app/ReplayWatch.h"
#include "app/SimExit.h"
#include "app/SimReport.h"
#include "app/SimSession.h"
#include "app/StopSignals.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Backend.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayDriver.h"

namespace {
// Far longer than any move, step bonus or panel takes to play out.
constexpr long long kMaxIdleFrames = 600 * engine::Time::fixedStepsPerSecond;

// As ParseArguments returns it, `file` is never empty and `after` is set only together with
// `screenshot`.
struct ReplayArguments {
    std::string file;
    bool headless = false;
    // Empty: the shipped level the replay names.
    std::string levelFile;
    // Empty: no picture. Only a headless play takes one.
    std::string screenshot;
    // Nothing: the picture waits for the board to settle, which is not the same as 0 seconds.
    std::optional<double> after;
    // Empty: a fresh temporary folder, removed at the end.
    std::string dataDir;
};

std::optional<ReplayArguments> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    ReplayArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            parsed.headless = true;
            continue;
        }
        // Whatever does not start with two dashes is the replay file, wherever it stands among the
        // options.
        if (!arg.starts_with("--")) {
            if (!parsed.file.empty()) {
                error = "one replay file at a time, not also '" + arg + "'";
                return std::nullopt;
            }
            parsed.file = arg;
            continue;
        }
        // The one option without a value was dealt with above, so a value must follow here. An
        // empty one is refused because an empty string in ReplayArguments means the option was not
        // given.
        if (i + 1 >= args.size() || args[i + 1].starts_with("--") || args[i + 1].empty()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--level-file") parsed.levelFile = value;
        else if (arg == "--screenshot") parsed.screenshot = value;
        else if (arg == "--data-dir") parsed.dataDir = value;
        else if (arg == "--after") {
            parsed.after = ParseAfterSeconds(value, error);
            if (!parsed.after) return std::nullopt;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (parsed.file.empty()) {
        error = "replay needs the replay FILE to play";
        return std::nullopt;
    }
    // Checked after the loop, so that --after may come before --screenshot.
    if (parsed.after && parsed.screenshot.empty()) {
        error = "--after needs --screenshot FILE";
        return std::nullopt;
    }
    return parsed;
}

// The level document a replay is to be played on: the one given, else the shipped one it names.
std::function<std::string(int)> LevelFileOf(const ReplayArguments& parsed) {
    // The path is copied into the function, which therefore does not depend on `parsed` staying
    // alive. A given document is used whatever level number is asked for.
    return [given = parsed.levelFile](int level) { return given.empty() ? ReplayFile::ShippedLevel(level) : given; };
}

int PlayHeadless(const ReplayArguments& parsed) {
    int exitCode = 0;
    std::optional<ReplayToPlay> toPlay = ReplayFile::Read(parsed.file, LevelFileOf(parsed), exitCode);
    if (!toPlay) return exitCode;
    // Only the replay is moved out; `toPlay->levelFile` is still read below.
    std::optional<Replay> replay = std::move(toPlay->replay);

    // The session opens with the level, seed, stock and tools of the kept play, so that the same
    // actions meet the same board.
    SimSession::Options options;
    options.levelFile = toPlay->levelFile;
    options.levelIndex = replay->level;
    options.seed = replay->seed;
    options.stock = replay->stock;
    options.preTools = replay->preTools;
    options.pictures = !parsed.screenshot.empty();
    options.dataDir = parsed.dataDir;
    std::string error;
    std::unique_ptr<SimSession> session = SimSession::Open(options, error);
    if (!session) {
        engine::Log::Error(error);
        return SimExit::badLevel;
    }
    // A replay that holds no gold leaves the session's own amount alone.
    if (replay->gold) session->SetGold(*replay->gold);

    int taps = 0;
    // Counted ahead of the play, because printState has to recognise the last tap when it comes
    // and the actions are moved away further down.
    for (const ReplayAction& entry : replay->actions) taps += ReplayPlayback::IsTap(entry.action) ? 1 : 0;
    // As sim takes it: from the last tap on, or from the opening when there is none.
    const auto printState = [&](int tapIndex) {
        PrintSimState(*session, tapIndex);
        // With 3 taps the picture is scheduled at index 2; with one tap or none at index 0, the
        // opening state. Without max, a replay with no taps would look for index -1 and never
        // schedule its picture.
        if (!parsed.screenshot.empty() && tapIndex == std::max(taps - 1, 0))
            session->SchedulePicture(parsed.screenshot, parsed.after);
    };
    printState(0);

    // Takes the replay's contents, so `replay` must not be read after this line. printState refers
    // to `taps`, `session` and `parsed`, which all outlive the playback.
    ReplayPlayback playback(*session, std::move(*replay), printState);
    for (long long idle = 0; playback.BeforeFrame(); ++idle) {
        if (playback.Progressed()) idle = 0;
        // `idle` counts the frames since the playback last progressed, not the length of the play,
        // so a long replay is fine. At 60 steps a second the limit is 36000 frames, ten simulated
        // minutes.
        if (idle > kMaxIdleFrames) {
            engine::Log::Error(parsed.file + ": the board did not settle");
            return SimExit::neverSettled;
        }
        session->StepFrame();
    }
    const ReplayDriver& driver = playback.Driver();
    // The loop can end on a divergence as well as at the end of the replay, so the status must be
    // asked before the play counts as done.
    if (driver.CurrentStatus() == ReplayDriver::Status::Diverged) {
        engine::Log::Error(parsed.file + ": " + driver.Divergence());
        return SimExit::wentOtherwise;
    }
    // When both the picture and a stored value failed, the picture's code is returned, as it is
    // checked first.
    if (!session->FinishPicture()) return SimExit::noScreenshot;
    return engine::Prefs::WriteFailed() ? SimExit::notSaved : 0;
}

// Watched at a player's pace; its lines are the headless ones, and at its end the result stays
// shown until the watcher leaves.
int PlayInWindow(const ReplayArguments& parsed) {
    // Refused before the replay is read or the sound and window are opened, so nothing needs
    // closing.
    if (!parsed.screenshot.empty()) {
        engine::Log::Error("--screenshot is for a replay played --headless");
        return SimExit::badInput;
    }
    int exitCode = 0;
    const std::optional<ReplayToPlay> toPlay = ReplayFile::Read(parsed.file, LevelFileOf(parsed), exitCode);
    if (!toPlay) return exitCode;
    engine::AudioDevice::Open();
    // Made only for its default width and height, so the replay window opens at the game's own
    // size.
    const CommandLine game;
    // The renderer's judge keeps its verdict in the player's store, which a replay never opens; the
    // software renderer draws one level at the full rate anywhere.
    std::unique_ptr<engine::Backend> window =
        engine::CreateWindowBackend(game.width, game.height, false, engine::RendererChoice::Software);
    if (!window) {
        engine::Log::Error("no window could be opened: add --headless to print the play where there is no display");
        engine::AudioDevice::Close();
        return SimExit::noWindow;
    }
    exitCode = WatchReplay(*window, toPlay->replay, toPlay->levelFile, parsed.file, parsed.dataDir);
    // Destroyed by hand so that the window is gone before the sound closes, the reverse of the
    // order they were opened in.
    window.reset();
    engine::AudioDevice::Close();
    return exitCode;
}

int PlayReplay(const std::vector<std::string>& args) {
    // Help is given only when it is the sole argument; beside others it goes to ParseArguments,
    // which has no such option.
    if (args.size() == 1 && args[0] == "--help") {
        std::fputs(ReplayUsage().c_str(), stdout);
        return 0;
    }
    std::string error;
    const std::optional<ReplayArguments> parsed = ParseArguments(args, error);
    if (!parsed) {
        engine::Log::Error(error);
        return SimExit::badInput;
    }
    return parsed->headless ? PlayHeadless(*parsed) : PlayInWindow(*parsed);
}
}  // namespace

// The exit codes and the limit of 600 seconds are written out by hand here, so a change to SimExit
// or kMaxAfterSeconds has to be made in this text too.
std::string ReplayUsage() {
    return "usage: meadowpop replay FILE [--headless] [--level-file F] [--data-dir DIR]\n"
           "                        [--screenshot FILE [--after SECONDS]]\n"
           "  plays the kept play FILE (from sim --record, levelbot --record or the data folder's\n"
           "  replays/) again on its level and prints the JSON lines sim printed for it\n"
           "  --level-file F     the level document to play it on (default: the shipped level the\n"
           "                     replay names); a document other than the one it was kept on is refused\n"
           "  --data-dir DIR     the data folder to play in (default: a fresh one, removed at the end)\n"
           "  --screenshot FILE  writes a picture of the view (720x1280 PNG) after the last tap\n"
           "  --after SECONDS    takes it SECONDS of simulated time (0 to 600) after the last tap was\n"
           "                     pressed (default: once the board has settled)\n"
           "  exit 1: the level file is unreadable or malformed; 2: bad arguments, an unreadable or\n"
           "  damaged replay file, or one kept on another document of the level; 3: the board never\n"
           "  settled; 4: the screenshot could not be written; 5: a value could not be stored;\n"
           "  6: the level did not take an action as the kept play's level did; 7: no window could be\n"
           "  opened.\n"
           "  Without --headless the play is watched in the window at a player's pace, a hand making\n"
           "  each tap, with the same lines printed: Space pauses, Right or . plays on to the next\n"
           "  action while paused, 1, 2 and 4 choose the speed, Escape leaves. At its end the result\n"
           "  stays shown until Escape.\n";
}

int RunReplay(const std::vector<std::string>& args) {
    // Installed before any play opens, so that a stop during it arrives as the Stopped exception
    // and the destructors on the way out can clean up.
    StopSignals::Install();
    int exitCode = 0;
    try {
        exitCode = PlayReplay(args);
    } catch (const StopSignals::Stopped&) {
        // The session has unwound: its temporary folder is gone.
    }
    // Stands after the try block so that it runs with or without the exception, and only once the
    // play's objects are gone.
    StopSignals::EndIfReceived();
    return exitCode;
}
