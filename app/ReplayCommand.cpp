#include "app/ReplayCommand.h"

#include <cstdio>
#include <variant>

#include "app/AfterSecondsArg.h"
#include "app/SimExit.h"
#include "app/SimReport.h"
#include "app/SimSession.h"
#include "app/StopSignals.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/board/MatchLevelMap.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayDriver.h"

namespace {
// Far longer than any move, step bonus or panel takes to play out.
constexpr long long kMaxIdleFrames = 600 * engine::Time::fixedStepsPerSecond;

struct ReplayArguments {
    std::string file;
    bool headless = false;
    // Empty: the shipped level the replay names.
    std::string levelFile;
    std::string screenshot;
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
        if (!arg.starts_with("--")) {
            if (!parsed.file.empty()) {
                error = "one replay file at a time, not also '" + arg + "'";
                return std::nullopt;
            }
            parsed.file = arg;
            continue;
        }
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
    if (parsed.after && parsed.screenshot.empty()) {
        error = "--after needs --screenshot FILE";
        return std::nullopt;
    }
    return parsed;
}

// The actions sim counts as taps: each ends with the board settled and a state line.
bool IsTap(const PlayerAction& action) {
    return action.kind == PlayerAction::Kind::Tap || action.kind == PlayerAction::Kind::Tool ||
           action.kind == PlayerAction::Kind::Shuffle;
}

// The kept play, checked against the level document it is to be played on.
std::optional<Replay> ReadReplay(const ReplayArguments& parsed, std::string& levelFile, int& exitCode) {
    std::string fault;
    const std::optional<std::string> text = engine::Resources::ReadFile(parsed.file, &fault);
    if (!text) {
        engine::Log::Error("the replay file " + parsed.file + " " + fault);
        exitCode = SimExit::badInput;
        return std::nullopt;
    }
    ReplayResult read = Replay::Parse(*text);
    if (const auto* damage = std::get_if<ReplayError>(&read)) {
        engine::Log::Error(damage->Describe(parsed.file));
        exitCode = SimExit::badInput;
        return std::nullopt;
    }
    Replay replay = std::get<Replay>(std::move(read));
    levelFile = parsed.levelFile.empty() ? engine::Resources::ContentDir() + "/Map/" +
                                               MatchLevelMap::LevelFileName(replay.level) + ".xml"
                                         : parsed.levelFile;
    const std::optional<std::string> levelText = engine::Resources::ReadFile(levelFile, &fault);
    if (!levelText) {
        engine::Log::Error("the level file " + levelFile + " " + fault);
        exitCode = SimExit::badLevel;
        return std::nullopt;
    }
    const LevelDocumentResult document = LevelDocument::Parse(*levelText);
    if (const auto* malformed = std::get_if<LevelDocumentError>(&document)) {
        engine::Log::Error(malformed->Describe(levelFile));
        exitCode = SimExit::badLevel;
        return std::nullopt;
    }
    if (const std::optional<std::string> refusal = replay.RefusalFor(std::get<LevelDocument>(document))) {
        engine::Log::Error(parsed.file + ": " + *refusal);
        exitCode = SimExit::badInput;
        return std::nullopt;
    }
    return replay;
}

int PlayHeadless(const ReplayArguments& parsed) {
    int exitCode = 0;
    std::string levelFile;
    std::optional<Replay> replay = ReadReplay(parsed, levelFile, exitCode);
    if (!replay) return exitCode;

    SimSession::Options options;
    options.levelFile = levelFile;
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
    if (replay->gold) session->SetGold(*replay->gold);

    int taps = 0;
    for (const ReplayAction& entry : replay->actions) taps += IsTap(entry.action) ? 1 : 0;
    // As sim takes it: from the last tap on, or from the opening when there is none.
    const auto printState = [&](int tapIndex) {
        PrintSimState(*session, tapIndex);
        if (!parsed.screenshot.empty() && tapIndex == std::max(taps - 1, 0))
            session->SchedulePicture(parsed.screenshot, parsed.after);
    };
    printState(0);

    ReplayDriver driver(std::move(*replay), session->Controller());
    int printed = 0;
    // A tap was made and its state line is owed once the board waits for the player again, as sim
    // prints it: looked for between frames, from the frame after the press.
    bool owed = false;
    const auto settle = [&] {
        if (!owed || driver.Pressing() || !session->AwaitsPlayer()) return false;
        printState(++printed);
        owed = false;
        return true;
    };
    for (long long idle = 0;; ++idle) {
        if (settle()) idle = 0;
        for (;;) {
            const ReplayAction* next = driver.NextAction();
            const bool endsTap =
                next && IsTap(next->action) && (next->action.kind != PlayerAction::Kind::Tool || driver.Aiming());
            if (!driver.ApplyDue()) break;
            owed = owed || endsTap;
            idle = 0;
            if (driver.Pressing()) break;
            // An offer answered may give the board back at once, and the next tap may follow.
            settle();
        }
        const ReplayDriver::Status status = driver.CurrentStatus();
        if (status == ReplayDriver::Status::Diverged || (status == ReplayDriver::Status::Done && !owed)) break;
        if (idle > kMaxIdleFrames) {
            engine::Log::Error(parsed.file + ": the board did not settle");
            return SimExit::neverSettled;
        }
        session->StepFrame();
    }
    if (driver.CurrentStatus() == ReplayDriver::Status::Diverged) {
        engine::Log::Error(parsed.file + ": " + driver.Divergence());
        return SimExit::wentOtherwise;
    }
    if (!session->FinishPicture()) return SimExit::noScreenshot;
    return engine::Prefs::WriteFailed() ? SimExit::notSaved : 0;
}

int PlayReplay(const std::vector<std::string>& args) {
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
    if (!parsed->headless) {
        engine::Log::Error("watching a replay in the window is not built yet: add --headless to print its play");
        return SimExit::badInput;
    }
    return PlayHeadless(*parsed);
}
}  // namespace

std::string ReplayUsage() {
    return "usage: meadowpop replay FILE --headless [--level-file F] [--data-dir DIR]\n"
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
           "  6: the level did not take an action as the kept play's level did.\n";
}

int RunReplay(const std::vector<std::string>& args) {
    StopSignals::Install();
    int exitCode = 0;
    try {
        exitCode = PlayReplay(args);
    } catch (const StopSignals::Stopped&) {
        // The session has unwound: its temporary folder is gone.
    }
    StopSignals::EndIfReceived();
    return exitCode;
}
