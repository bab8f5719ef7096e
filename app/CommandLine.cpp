/*
 * Turns the argument list into a CommandLine, or into nothing with one line saying why. Parse
 * walks the arguments once from left to right, storing each into the result, and the first bad one
 * ends the walk. Rules between options are checked only after the walk, so options may come in any
 * order. Names of scenes, panels and languages are kept as typed and checked later by RunGame.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "app/PreToolsArg.h"
#include "game/data/DataLevel.h"
#include "game/types/SceneName.h"

namespace {
// The text must be an int above 0 to its last character: "12x" leaves ptr short of the end, "0"
// and "-3" fail the last test, and a number too large for int comes back as an error. `out` can
// change even on false, since "0" is stored before it is refused.
bool ParsePositive(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out > 0;
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a number to its end. The width is written before the height is read, so on false `width` may
// already have changed; Parse then drops the whole result.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && ParsePositive(text.substr(0, x), width) &&
           ParsePositive(text.substr(x + 1), height);
}
}  // namespace

std::string CommandLine::Usage() {
    return "Usage: meadowpop [options]\n"
           "\n"
           "Plays Meadow Pop, a puzzle game of blasting linked tiles across 400 levels of a meadow map,\n"
           "in a window. Link two or more touching tiles of one colour to blast them; long links make bombs.\n"
           "The options below choose the window and the player's data folder, or aid development.\n"
           "\n"
           "  --level N             open level N directly (development)\n"
           "  --pre-tools 5,7       with --level: open it with those pre-level tools chosen (their\n"
           "                        bombs land if the data folder has them in stock)\n"
           "  --data-dir DIR        where player data is kept (default $XDG_DATA_HOME/meadowpop)\n"
           "  --promotion-server URL  base address of the promotion server (default: the build's,\n"
           "                        else none: offline; \"\" is offline); --promo-server is the same\n"
           "  --editor-dir DIR      folder of level files for the editor scene\n"
           "  --replay FILE         open the editor scene watching the kept play FILE of its level\n"
           "                        (checked against the editor folder's document), then edit it\n"
           "  --size WxH            window size (default 540x960)\n"
           "  --fullscreen          start full screen\n"
           "  --renderer NAME       software or accelerated: overrides the renderer the window\n"
           "                        measured (accelerated unless it costs the processor as much)\n"
           "  --dev                 development aids (Ctrl+Shift+D twice erases all player data,\n"
           "                        key ` opens the console that delivers host callbacks)\n"
           "  --console-file FILE   with --dev: run the console commands of FILE, one a line\n"
           "  --headless            run without a window, frames at a fixed 1/60 s\n"
           "  --scene NAME          first scene (01Main, 02Level, 03Game, 04Farm, 05Editor)\n"
           "  --frames K            stop after K frames\n"
           "  --map-level N         the level map shows level N instead of the frontier (development)\n"
           "  --panel NAME          open that panel once the scene has started (PanelSetting, ...)\n"
           "  --language NAME       store that interface language first (English, Arabic, Hindi, ...)\n"
           "  --screenshot FILE     with --headless: write the last frame to a PNG\n"
           "  --draw                with --headless: draw every frame offscreen as the window would\n"
           "  --realtime            with --headless: hold each frame to 1/60 s of the wall clock\n"
           "  --help                this text\n"
           "  --version             the game's version\n";
}

std::string CommandLine::Version() { return std::string("meadowpop ") + MEADOWPOP_VERSION + "\n"; }

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option's value is never the next option's name, and only the promotion server may be
        // given as empty (offline, whatever the build's default).
        auto value = [&](std::string& out, bool mayBeEmpty = false) {
            // Without the test for leading dashes, `--level --dev` would swallow --dev as the
            // level. A single dash does pass, so `--level -3` gets as far as the number check and
            // is refused there with the clearer message.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = arg + " needs a value";
                return false;
            }
            if (args[i + 1].empty() && !mayBeEmpty) {
                error = arg + " needs a value, not an empty one";
                return false;
            }
            // Moves the loop's own index onto the value, so the loop goes on behind it: in
            // `--level 5 --dev`, i goes from 0 to 1 here and to 2 in the loop.
            out = args[++i];
            return true;
        };
        // `most` is itself allowed, and without it only the size of an int limits the number.
        // `out` is written only on success, so an optional that holds a number always holds one in
        // range.
        auto number = [&](std::optional<int>& out, std::optional<int> most = std::nullopt) {
            std::string text;
            int parsed = 0;
            if (!value(text)) return false;
            if (!ParsePositive(text, parsed) || (most && parsed > *most)) {
                error = arg +
                        (most ? " needs a whole number from 1 to " + std::to_string(*most)
                              : std::string(" needs a positive whole number")) +
                        ", not '" + text + "'";
                return false;
            }
            out = parsed;
            return true;
        };
        // Flags leave this true. A branch that sets it to false must have filled `error` first,
        // since the return below adds no message of its own.
        bool ok = true;
        if (arg == "--help" || arg == "-h") line.help = true;
        else if (arg == "--version") line.version = true;
        else if (arg == "--headless") line.headless = true;
        else if (arg == "--draw") line.draw = true;
        else if (arg == "--realtime") line.realtime = true;
        else if (arg == "--dev") line.dev = true;
        else if (arg == "--fullscreen") line.fullscreen = true;
        else if (arg == "--level") ok = number(line.level, DataLevel::levelNumberMax);
        else if (arg == "--frames") ok = number(line.frames);
        else if (arg == "--map-level") ok = number(line.mapLevel, DataLevel::levelNumberMax);
        else if (arg == "--scene") ok = value(line.scene);
        else if (arg == "--screenshot") ok = value(line.screenshot);
        else if (arg == "--data-dir") ok = value(line.dataDir);
        else if (arg == "--promotion-server" || arg == "--promo-server") ok = value(line.promotionServer, true);
        else if (arg == "--editor-dir") ok = value(line.editorDir);
        else if (arg == "--replay") ok = value(line.replay);
        else if (arg == "--console-file") ok = value(line.consoleFile);
        else if (arg == "--panel") ok = value(line.panel);
        else if (arg == "--language") ok = value(line.language);
        else if (arg == "--pre-tools") {
            std::string text;
            ok = value(text);
            // Skipped when the value was missing, so the message from `value` stays; otherwise
            // ParsePreTools writes its own.
            if (ok) line.preTools = ParsePreTools(text, error);
            ok = ok && line.preTools.has_value();
        } else if (arg == "--renderer") {
            std::string name;
            ok = value(name);
            // Each test asks `ok` first: after a missing value none of the three branches runs,
            // and the message already in `error` is not replaced.
            if (ok && name == "software") line.renderer = engine::RendererChoice::Software;
            else if (ok && name == "accelerated") line.renderer = engine::RendererChoice::Accelerated;
            else if (ok) {
                error = "--renderer needs software or accelerated, not '" + name + "'";
                ok = false;
            }
        } else if (arg == "--size") {
            std::string text;
            ok = value(text);
            if (ok && !ParseSize(text, line.width, line.height)) {
                error = "--size needs WIDTHxHEIGHT, not '" + text + "'";
                ok = false;
            }
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    // Measured is the default and no value of --renderer stores it, so anything else here means
    // the option was given.
    if (line.renderer != engine::RendererChoice::Measured && line.headless) {
        error = "--renderer chooses the window's renderer; --headless always draws with the software one";
        return std::nullopt;
    }
    // RunGame hands `draw` to the headless backend alone.
    if (line.draw && !line.headless) {
        error = "--draw needs --headless (a window draws every frame anyway)";
        return std::nullopt;
    }
    if (line.realtime && !line.headless) {
        error = "--realtime needs --headless (a window keeps to the wall clock anyway)";
        return std::nullopt;
    }
    // Watching needs the window, so --headless is refused, and the editor scene is implied. Naming
    // that same scene with --scene is allowed.
    if (!line.replay.empty()) {
        if (line.headless) {
            error = "--replay is watched in the window; meadowpop replay FILE --headless prints a play";
            return std::nullopt;
        }
        const std::string editor = SceneFileName(SceneName::Editor);
        if (!line.scene.empty() && line.scene != editor) {
            error = "--replay opens in the editor scene, not " + line.scene;
            return std::nullopt;
        }
        // FirstScene prefers a named scene, so filling it in here leads to the editor even when
        // --level is given, which alone would choose the game scene.
        line.scene = editor;
    }
    // RunGame queues the file's commands only under --dev; without it they would be read and then
    // dropped.
    if (!line.consoleFile.empty() && !line.dev) {
        error = "--console-file needs --dev";
        return std::nullopt;
    }
    return line;
}
