/*
 * Runs the sim command from its arguments to its exit code. RunSim installs the signal handling
 * and calls PlaySim, which parses all arguments before it opens a session, so a bad argument costs
 * no play. PlayTaps then drives the session, by the scripted taps or by the bot, and prints a
 * state line for the opening and after each tap that succeeds. The parsers report failure through
 * an empty optional and fill the shared error string, which PlaySim logs. The first failure
 * decides the exit code; a recording is still written after a failed play.
 */
#include "app/SimCommand.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

#include "app/AfterSecondsArg.h"
#include "app/PreToolsArg.h"
#include "app/SimBot.h"
#include "app/SimExit.h"
#include "app/SimReport.h"
#include "app/SimSession.h"
#include "app/StopSignals.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "game/data/DataLevel.h"
#include "game/data/DataTool.h"

namespace {
// One entry of --taps as typed. The cell is not checked against the board here, because the board
// is known only once the session is open.
struct Tap {
    int row;
    int column;
    // 0 a plain tap; 1 to 4 the in-level tool used, aimed at (row, column) but for tool 4.
    int tool = 0;
};

// Accepts the text only if all of it is one number that fits an int: "12" gives 12, while "12x", "
// 12", "+12" and an empty text give nothing. A minus sign passes, so callers check the range
// themselves.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Cuts the text at each semicolon and stops at the first bad entry, returning no taps at all then.
// An empty text gives an empty list, which is valid.
std::optional<std::vector<Tap>> ParseTaps(std::string_view text, std::string& error) {
    std::vector<Tap> taps;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        // After the last entry the rest is empty and the loop ends, so "1,2;" is one tap. An empty
        // entry in the middle, as in "1,2;;3,4", has no comma and is refused below.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The shuffle has no target. The 0,0 only fills the fields; SimSession::UseTool does not
        // look at the cell for this tool.
        if (entry == "tool4") {
            taps.push_back({0, 0, SimSession::kShuffleTool});
            continue;
        }
        std::string_view cell = entry;
        int tool = 0;
        if (entry.starts_with("tool")) {
            const std::size_t at = entry.find('@');
            // In "tool2@3,4" the @ stands at index 5, so the number is the one character from
            // index 4, and "3,4" is left as the cell for the code below. Since the entry begins
            // with "tool", the @ is never before index 4 and the length cannot wrap around.
            const auto number = at == std::string_view::npos ? std::nullopt : ParseInt(entry.substr(4, at - 4));
            if (!number || *number < 1 || *number > 3) {
                error = "--taps entry '" + std::string(entry) + "' is not toolK@row,column (K 1 to 3) or tool4";
                return std::nullopt;
            }
            tool = *number;
            cell = entry.substr(at + 1);
        }
        const std::size_t comma = cell.find(',');
        // "-1,3" parses as a cell too; the session then answers OutsideBoard.
        const auto row = comma == std::string_view::npos ? std::nullopt : ParseInt(cell.substr(0, comma));
        const auto column = comma == std::string_view::npos ? std::nullopt : ParseInt(cell.substr(comma + 1));
        if (!row || !column) {
            error = "--taps entry '" + std::string(entry) + "' is not row,column";
            return std::nullopt;
        }
        taps.push_back({*row, *column, tool});
    }
    return taps;
}

// What the command line asked for: options goes to SimSession::Open, the rest is applied by
// PlaySim and PlayTaps once the session is open.
struct SimArguments {
    SimSession::Options options;
    std::vector<Tap> taps;
    std::string screenshot;
    std::optional<double> after;
    // Where the play is kept as a replay, once it has run.
    std::string record;
    // How many offers of more moves may be bought; at 0 the first one is declined.
    int offerMoves = 0;
    // Empty keeps the gold of the data folder, which differs from an explicit 0.
    std::optional<int> gold;
    // The level bot chooses every tap, until the level is decided.
    bool bot = false;
};

// Seven counts, 0 to 99, one per tool.
std::optional<std::array<int, 7>> ParseStock(std::string_view text) {
    std::array<int, 7> stock{};
    for (std::size_t i = 0; i < stock.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == stock.size();
        // The last count must have no comma after it and each earlier one must have one. Six
        // counts therefore fail at the sixth, where a comma is missing, and eight at the seventh,
        // where one is left over.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const auto count = ParseInt(text.substr(0, comma));
        if (!count || *count < 0 || *count > DataTool::toolMaxValue) return std::nullopt;
        stock[i] = *count;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return stock;
}

// Walks the arguments once, a flag taking one step and an option with a value two, then checks the
// rules that span several options. These wait until the end so that the options may come in any
// order. A repeated option overwrites the earlier value.
std::optional<SimArguments> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    SimArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--draw" || arg == "--bot") {
            (arg == "--draw" ? parsed.options.draw : parsed.bot) = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
        // A value is never the next option's name.
        if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // No taps is a play of its own (the opening only); no other value may be empty.
        if (args[i + 1].empty() && arg != "--taps") {
            error = arg + " needs a value, not an empty one";
            return std::nullopt;
        }
        // arg still refers to the option's name after this step, as it was bound to its element
        // before i moved on.
        const std::string& value = args[++i];
        // Sets the message itself on failure and leaves out untouched. It takes any numeric field,
        // converting the int to that field's type.
        const auto positive = [&](auto& out) {
            const auto number = ParseInt(value);
            if (!number || *number <= 0) error = arg + " needs a positive whole number, not '" + value + "'";
            else out = static_cast<std::remove_reference_t<decltype(out)>>(*number);
            return number && *number > 0;
        };
        bool ok = true;
        if (arg == "--level-file") parsed.options.levelFile = value;
        else if (arg == "--level") {
            const auto number = ParseInt(value);
            // The range is looked at only when there is a number, so the optional is never read
            // while empty.
            ok = number && *number >= 1 && *number <= DataLevel::levelNumberMax;
            if (!ok)
                error = "--level needs a whole number from 1 to " + std::to_string(DataLevel::levelNumberMax) +
                        ", not '" + value + "'";
            else parsed.options.levelIndex = *number;
        }
        else if (arg == "--seed") ok = positive(parsed.options.seed);
        else if (arg == "--data-dir") parsed.options.dataDir = value;
        else if (arg == "--screenshot") parsed.screenshot = value;
        else if (arg == "--record") parsed.record = value;
        else if (arg == "--after") {
            // ParseAfterSeconds and, below, ParsePreTools and ParseTaps are handed the error
            // string to fill, so these branches set no message of their own.
            parsed.after = ParseAfterSeconds(value, error);
            ok = parsed.after.has_value();
        } else if (arg == "--stock") {
            parsed.options.stock = ParseStock(value);
            ok = parsed.options.stock.has_value();
            if (!ok) error = "--stock needs seven counts from 0 to 99, as N1,N2,N3,N4,N5,N6,N7, not '" + value + "'";
        } else if (arg == "--pre-tools") {
            const auto tools = ParsePreTools(value, error);
            ok = tools.has_value();
            if (ok) parsed.options.preTools = *tools;
        } else if (arg == "--offer-moves" || arg == "--gold") {
            const auto number = ParseInt(value);
            ok = number && *number >= 0;
            if (!ok) error = arg + " needs a whole number from 0, not '" + value + "'";
            else if (arg == "--gold") parsed.gold = *number;
            else parsed.offerMoves = *number;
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
    // Tested by the list, not by whether the option was given: --bot with an empty --taps is
    // accepted.
    if (parsed.bot && !parsed.taps.empty()) {
        error = "--bot chooses the taps itself: give it no --taps";
        return std::nullopt;
    }
    if (parsed.after && parsed.screenshot.empty()) {
        error = "--after needs --screenshot FILE";
        return std::nullopt;
    }
    // Derived here so that the play is opened for pictures only when one will be taken.
    parsed.options.pictures = !parsed.screenshot.empty();
    return parsed;
}

}  // namespace

// Several facts in this text are copies: the default level 100 is kDefaultLevel in SimSession.cpp,
// the exit codes are those of SimExit and the state name comes from SimSession::StateName. Change
// them together.
std::string SimUsage() {
    return "usage: meadowpop sim --level-file FILE [--level N] [--seed S] [--data-dir DIR] [--taps \"R,C;R,C\"]\n"
           "                     [--stock N1,...,N7] [--pre-tools 5,6,7]\n"
           "                     [--offer-moves N] [--gold G]\n"
           "                     [--screenshot FILE [--after SECONDS]] [--draw] [--bot] [--record FILE]\n"
           "  plays FILE headless as level N (default: the number of a file named LevelNNN, else 100)\n"
           "  and prints one JSON line before the first tap and after each tap.\n"
           "  --taps             taps R,C; toolK@R,C uses in-level tool K (1 to 3) on that piece,\n"
           "                     tool4 shuffles the board\n"
           "  --stock N1,...,N7  the stock of the seven tools for this play, all of them unlocked\n"
           "  --pre-tools 5,7    the pre-level tools chosen: their bombs land at the start (with stock)\n"
           "  --offer-moves N    buys up to N offers of five more moves, paying from the gold given by\n"
           "                     --gold G (default: the data folder's). Without it, and once N are\n"
           "                     bought or the gold falls short, the offer is declined as a player\n"
           "                     closes it: the level fails, taking a life unless lives are unlimited.\n"
           "                     The lines stay as they were: state \"out_of_moves\", moves 0.\n"
           "  --screenshot FILE  writes a picture of the view (720x1280 PNG) after the last tap\n"
           "  --after SECONDS    takes it SECONDS of simulated time (0 to 600) after the last tap was\n"
           "                     pressed, or after the opening when there are no taps; a move may then\n"
           "                     be caught mid-blast (default: once the board has settled)\n"
           "  --draw             draws every frame offscreen as the window would (to time drawing)\n"
           "  --bot              the level bot taps, as levelbot plays, until the level is decided\n"
           "                     (instead of --taps; a screenshot is taken at the end)\n"
           "  --record FILE      keeps the play in FILE as a replay, to play again with\n"
           "                     meadowpop replay FILE --headless (the same lines)\n"
           "  exit 1: the level file is unreadable or malformed, or the data folder cannot be opened\n"
           "  (a game already runs with it); 2: bad arguments, a tap outside the board or after the\n"
           "  level is decided; 3: the board never settled, or the bot found no move; 4: the screenshot\n"
           "  could not be written; 5: the play ran to its end but a value, or the replay of --record, could\n"
           "  not be stored (a full disk, a read-only data folder). Ended by SIGINT or SIGTERM, it removes its temporary folder and ends by\n"
           "  that signal.\n";
}

namespace {
// Declared ahead because PlaySim calls it and stands first.
int PlayTaps(SimSession& session, const SimArguments& parsed);

int PlaySim(const std::vector<std::string>& args) {
    // Help is given only when it is the sole argument. Beside others, --help goes through
    // ParseArguments like any option and is refused.
    if (args.size() == 1 && args[0] == "--help") {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }
    std::string error;
    const auto parsed = ParseArguments(args, error);
    if (!parsed) {
        engine::Log::Error(error);
        return SimExit::badInput;
    }
    std::unique_ptr<SimSession> session = SimSession::Open(parsed->options, error);
    if (!session) {
        engine::Log::Error(error);
        return SimExit::badLevel;
    }
    // Both must be set before the first tap, since a tap that uses up the moves can meet an offer
    // while it waits for the board, and the offer is paid from this gold.
    if (parsed->gold) session->SetGold(*parsed->gold);
    session->AcceptOffers(parsed->offerMoves);
    const int exitCode = PlayTaps(*session, *parsed);
    if (parsed->record.empty()) return exitCode;
    // Whatever the play came to, the taps it took are kept.
    std::string fault;
    if (!engine::Resources::WriteFileAtomically(parsed->record, session->Recording().ToText(), &fault)) {
        engine::Log::Error("the play was not kept in " + parsed->record + ": " + fault);
        // A failure of the play itself outranks the lost recording: 2 from PlayTaps stays 2, and
        // only a 0 becomes notSaved.
        return exitCode ? exitCode : SimExit::notSaved;
    }
    return exitCode;
}

// Prints the opening's state line, then taps as told, a state line after each.
int PlayTaps(SimSession& session, const SimArguments& parsed) {
    std::string error;
    PrintSimState(session, 0);
    const bool wantsScreenshot = !parsed.screenshot.empty();
    // With no tap to count from, the time for the picture starts here, after the opening.
    if (wantsScreenshot && parsed.taps.empty() && !parsed.bot)
        session.SchedulePicture(parsed.screenshot, parsed.after);
    // ParseArguments leaves taps empty with --bot, so the loop below does nothing after a bot's
    // play. Its picture is scheduled once the play is over, and --after counts from there.
    if (parsed.bot) {
        int taps = 0;
        if (!SimBot::PlayOut(session, taps, [&session](int tapIndex) { PrintSimState(session, tapIndex); }, error)) {
            engine::Log::Error(error);
            return SimExit::neverSettled;
        }
        if (wantsScreenshot) session.SchedulePicture(parsed.screenshot, parsed.after);
    }
    for (std::size_t i = 0; i < parsed.taps.size(); ++i) {
        const Tap tap = parsed.taps[i];
        // Scheduled before the last tap is made, not after: the tap waits until the board settles,
        // and a moment during the move would have passed by then.
        if (wantsScreenshot && i + 1 == parsed.taps.size())
            session.SchedulePicture(parsed.screenshot, parsed.after);
        // Names the tap in messages, counted from 1 as in the state lines; the shuffle shows no
        // cell because it has none.
        const std::string where =
            "tap " + std::to_string(i + 1) + " (" +
            (tap.tool == SimSession::kShuffleTool ? std::string("tool4")
                                                  : std::to_string(tap.row) + "," + std::to_string(tap.column)) +
            ")";
        const auto result =
            tap.tool != 0 ? session.UseTool(tap.tool, tap.row, tap.column) : session.Tap(tap.row, tap.column);
        // Each result but Done ends the play at once: the failed tap gets no state line and the
        // taps after it are not tried.
        switch (result) {
            case SimSession::TapResult::ToolRefused:
                engine::Log::Error(where + ": tool " + std::to_string(tap.tool) +
                                   " was refused (locked, none in stock, or no piece to aim at)");
                return SimExit::badInput;
            case SimSession::TapResult::OutsideBoard:
                engine::Log::Error(where + " is outside the board");
                return SimExit::badInput;
            case SimSession::TapResult::LevelDecided:
                engine::Log::Error(where + " comes after the level was decided (" +
                                   SimSession::StateName(session.CurrentState()) + ")");
                return SimExit::badInput;
            case SimSession::TapResult::Timeout:
                engine::Log::Error(where + ": the board did not settle");
                return SimExit::neverSettled;
            case SimSession::TapResult::Done: break;
        }
        PrintSimState(session, static_cast<int>(i + 1));
    }
    // Runs the frames still missing until the picture is due, or takes it now if no time was
    // given. Without a scheduled picture it returns true. A picture that could not be written is
    // reported ahead of a failed store.
    if (!session.FinishPicture()) return SimExit::noScreenshot;
    return engine::Prefs::WriteFailed() ? SimExit::notSaved : 0;
}
}  // namespace

// Install comes before the play so that a signal during it is noted and answered between frames by
// an exception, which lets the destructors run.
int RunSim(const std::vector<std::string>& args) {
    StopSignals::Install();
    int exitCode = 0;
    try {
        exitCode = PlaySim(args);
    } catch (const StopSignals::Stopped&) {
        // The session has unwound: its temporary folder is gone.
    }
    // Must stay after the try block. When Stopped was caught, exitCode is still 0, so it is this
    // call that has to end the process by the signal, once the cleanup is done.
    StopSignals::EndIfReceived();
    return exitCode;
}
