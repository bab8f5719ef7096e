#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Backend.h"

// What the player or a tool asked for on the command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool draw = false;
    bool realtime = false;
    bool dev = false;
    bool fullscreen = false;
    std::optional<int> level;
    std::optional<int> frames;
    std::optional<int> mapLevel;
    // The pre-level tools the level of --level opens with (slots 0 to 2: tools 5 to 7).
    std::optional<std::array<bool, 3>> preTools;
    std::string scene;
    std::string screenshot;
    std::string dataDir;
    // Empty: offline, every promotion place hidden. The build may set a default.
    std::string promotionServer = MEADOWPOP_PROMOTION_SERVER;
    std::string editorDir;
    // A kept play to watch in the editor scene before editing its level.
    std::string replay;
    std::string consoleFile;
    std::string panel;
    std::string language;
    engine::RendererChoice renderer = engine::RendererChoice::Measured;
    int width = 540;
    int height = 960;

    // Nothing when the arguments are bad; `error` then says why in one line.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    // One line: the program's name and the version the build was made from.
    static std::string Version();
};
