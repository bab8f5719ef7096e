#include "app/SimCommand.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/SimReport.h"
#include "app/SimSession.h"
#include "app/StopSignals.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

namespace {
constexpr int kExitBadLevel = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitNeverSettled = 3;
constexpr int kExitNoScreenshot = 4;
constexpr int kExitNotSaved = 5;
// Longer than any move, step bonus or panel takes to play out.
constexpr int kMaxAfterSeconds = 600;

struct Tap {
    int row;
    int column;
};

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0.0 || value > kMaxAfterSeconds)
        return std::nullopt;
    return value;
}

std::optional<std::vector<Tap>> ParseTaps(std::string_view text, std::string& error) {
    std::vector<Tap> taps;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t comma = entry.find(',');
        const auto row = comma == std::string_view::npos ? std::nullopt : ParseInt(entry.substr(0, comma));
        const auto column = comma == std::string_view::npos ? std::nullopt : ParseInt(entry.substr(comma + 1));
        if (!row || !column) {
            error = "--taps entry '" + std::string(entry) + "' is not row,column";
            return std::nullopt;
        }
        taps.push_back({*row, *column});
    }
    return taps;
}

struct SimArguments {
    SimSession::Options options;
    std::vector<Tap> taps;
    std::string screenshot;
    std::optional<double> after;
};

std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    SimArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--draw") {
            parsed.options.draw = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument '" + arg + "'";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        const auto positive = [&](auto& out) {
            const auto number = ParseInt(value);
            if (!number || *number <= 0) error = arg + " needs a positive whole number, not '" + value + "'";
            else out = static_cast<std::remove_reference_t<decltype(out)>>(*number);
            return number && *number > 0;
        };
        bool ok = true;
        if (arg == "--level-file") parsed.options.levelFile = value;
        else if (arg == "--level") ok = positive(parsed.options.levelIndex);
        else if (arg == "--seed") ok = positive(parsed.options.seed);
        else if (arg == "--data-dir") parsed.options.dataDir = value;
        else if (arg == "--screenshot") parsed.screenshot = value;
        else if (arg == "--after") {
            parsed.after = ParseSeconds(value);
            ok = parsed.after.has_value();
            if (!ok)
                error = "--after needs a number of seconds from 0 to " + std::to_string(kMaxAfterSeconds) + ", not '" +
                        value + "'";
        } else if (arg == "--taps") {
            auto taps = ParseTaps(value, error);
            ok = taps.has_value();
            if (ok) parsed.taps = std::move(*taps);
        } else {
            error = "unknown argument '" + arg + "'";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (parsed.options.levelFile.empty()) {
        error = "sim needs --level-file FILE";
        return std::nullopt;
    }
    if (parsed.after && parsed.screenshot.empty()) {
        error = "--after needs --screenshot FILE";
        return std::nullopt;
    }
    return parsed;
}

void PrintState(const SimSession& session, int tapIndex) {
    // A reader that stopped reading leaves the line unfinished once a stop signal comes.
    StopSignals::Write(STDOUT_FILENO, SimStateLine(session, tapIndex) + "\n");
}
}  // namespace

std::string SimUsage() {
    return "usage: meadowpop sim --level-file FILE [--level N] [--seed S] [--data-dir DIR] [--taps \"R,C;R,C\"]\n"
           "                     [--screenshot FILE [--after SECONDS]] [--draw]\n"
           "  plays FILE headless as level N (default: the number of a file named LevelNNN, else 100)\n"
           "  and prints one JSON line before the first tap and after each tap.\n"
           "  --screenshot FILE  writes a picture of the view (720x1280 PNG) after the last tap\n"
           "  --after SECONDS    takes it SECONDS of simulated time (0 to 600) after the last tap was\n"
           "                     pressed, or after the opening when there are no taps; a move may then\n"
           "                     be caught mid-blast (default: once the board has settled)\n"
           "  --draw             draws every frame offscreen as the window would (to time drawing)\n"
           "  exit 1: the level file is unreadable or malformed, or the data folder cannot be opened\n"
           "  (a game already runs with it); 2: bad arguments, a tap outside the board or after the\n"
           "  level is decided; 3: the board never settled; 4: the screenshot could not be written;\n"
           "  5: the play ran to its end but a value could not be stored (a full disk, a read-only\n"
           "  data folder). Ended by SIGINT or SIGTERM, it removes its temporary folder and ends by\n"
           "  that signal.\n";
}

namespace {
int PlaySim(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == "--help") {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }
    std::string error;
    const auto parsed = ParseArguments(args, error);
    if (!parsed) {
        engine::Log::Error(error);
        return kExitBadInput;
    }
    std::unique_ptr<SimSession> session = SimSession::Open(parsed->options, error);
    if (!session) {
        engine::Log::Error(error);
        return kExitBadLevel;
    }
    PrintState(*session, 0);
    const bool wantsScreenshot = !parsed->screenshot.empty();
    if (wantsScreenshot && parsed->taps.empty()) session->SchedulePicture(parsed->screenshot, parsed->after);
    for (std::size_t i = 0; i < parsed->taps.size(); ++i) {
        const Tap tap = parsed->taps[i];
        if (wantsScreenshot && i + 1 == parsed->taps.size())
            session->SchedulePicture(parsed->screenshot, parsed->after);
        const std::string where =
            "tap " + std::to_string(i + 1) + " (" + std::to_string(tap.row) + "," + std::to_string(tap.column) + ")";
        switch (session->Tap(tap.row, tap.column)) {
            case SimSession::TapResult::OutsideBoard:
                engine::Log::Error(where + " is outside the board");
                return kExitBadInput;
            case SimSession::TapResult::LevelDecided:
                engine::Log::Error(where + " comes after the level was decided (" +
                                   SimSession::StateName(session->CurrentState()) + ")");
                return kExitBadInput;
            case SimSession::TapResult::Timeout:
                engine::Log::Error(where + ": the board did not settle");
                return kExitNeverSettled;
            case SimSession::TapResult::Done: break;
        }
        PrintState(*session, static_cast<int>(i + 1));
    }
    if (!session->FinishPicture()) return kExitNoScreenshot;
    return engine::Prefs::WriteFailed() ? kExitNotSaved : 0;
}
}  // namespace

int RunSim(const std::vector<std::string>& args) {
    StopSignals::Install();
    int exitCode = 0;
    try {
        exitCode = PlaySim(args);
    } catch (const StopSignals::Stopped&) {
        // The session has unwound: its temporary folder is gone.
    }
    StopSignals::EndIfReceived();
    return exitCode;
}
