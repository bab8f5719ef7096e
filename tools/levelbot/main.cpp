// Plays level files many times headless with the simple bot and reports how often each is won,
// with the scores and stars: the check that a level is fair before it is committed.
//
//   levelbot [--plays N] [--seed S] FILE...

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameFolders.h"
#include "app/SimBot.h"

namespace {
struct Tally {
    int plays = 0;
    std::array<int, 4> states{};  // by SimSession::State
    std::array<int, 4> stars{};
    std::vector<int> scores;
    long long taps = 0;
};

bool ParsePositive(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

int Percent(int part, int whole) { return whole ? (100 * part + whole / 2) / whole : 0; }
}  // namespace

int main(int argc, char** argv) {
    int plays = 100;
    int firstSeed = 1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--plays" || arg == "--seed") && i + 1 < argc) {
            if (!ParsePositive(argv[++i], arg == "--plays" ? plays : firstSeed)) {
                std::fprintf(stderr, "levelbot: %s needs a positive whole number\n", arg.c_str());
                return 2;
            }
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: levelbot [--plays N] [--seed S] FILE...\n");
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: levelbot [--plays N] [--seed S] FILE...\n");
        return 2;
    }
    if (!GameFolders::UseForThisBinary("levelbot", argv[0])) return 1;

    int failures = 0;
    std::printf("%-14s %6s %5s %6s %6s %7s %7s %7s  %s\n", "level", "plays", "won", "moves", "stuck", "score10",
                "score50", "score90", "stars 0/1/2/3");
    for (const std::string& file : files) {
        Tally tally;
        for (int play = 0; play < plays; ++play) {
            std::string error;
            SimSession::Options options;
            options.levelFile = file;
            options.seed = static_cast<unsigned>(firstSeed + play);
            const std::optional<SimBot::Result> result = SimBot::Play(options, error);
            if (!result) {
                std::fprintf(stderr, "levelbot: %s (seed %u)\n", error.c_str(), options.seed);
                ++failures;
                break;
            }
            ++tally.plays;
            ++tally.states[static_cast<std::size_t>(result->state)];
            ++tally.stars[static_cast<std::size_t>(std::clamp(result->stars, 0, 3))];
            tally.scores.push_back(result->score);
            tally.taps += result->taps;
        }
        if (tally.plays == 0) continue;
        std::sort(tally.scores.begin(), tally.scores.end());
        const auto quantile = [&tally](int percent) {
            return tally.scores[static_cast<std::size_t>(percent) * (tally.scores.size() - 1) / 100];
        };
        const auto share = [&tally](SimSession::State state) {
            return Percent(tally.states[static_cast<std::size_t>(state)], tally.plays);
        };
        std::printf("%-14s %6d %4d%% %5d%% %5d%% %7d %7d %7d  %d/%d/%d/%d\n",
                    file.substr(file.find_last_of('/') + 1).c_str(), tally.plays, share(SimSession::State::Won),
                    share(SimSession::State::OutOfMoves), share(SimSession::State::Stuck), quantile(10), quantile(50),
                    quantile(90), tally.stars[0], tally.stars[1], tally.stars[2], tally.stars[3]);
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
