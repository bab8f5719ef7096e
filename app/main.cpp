/*
 * Picks what to run by the first argument: sim and replay get the arguments after that word, and
 * anything else is parsed as the game's own command line. A line that does not parse exits with 2,
 * a failed UseForThisBinary with 1.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameFolders.h"
#include "app/ReplayCommand.h"
#include "app/SimCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "sim") {
        if (!GameFolders::UseForThisBinary("meadowpop", argv[0])) return 1;
        return RunSim({args.begin() + 1, args.end()});
    }
    if (!args.empty() && args[0] == "replay") {
        if (!GameFolders::UseForThisBinary("meadowpop", argv[0])) return 1;
        return RunReplay({args.begin() + 1, args.end()});
    }
    std::string error;
    const auto line = CommandLine::Parse(args, error);
    if (!line) {
        std::fprintf(stderr, "meadowpop: %s\n", error.c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (line->version) {
        std::fputs(CommandLine::Version().c_str(), stdout);
        return 0;
    }
    // Comes after help and version, so both still answer when this call would fail.
    if (!GameFolders::UseForThisBinary("meadowpop", argv[0])) return 1;
    return RunGame(*line);
}
