// Whether a long run keeps its memory: one process plays the shipped levels one after another, each
// to its end by the simple bot, headless, as the level tools do, 1,000 plays in all (the 400 levels
// and round again). Reports the resident memory after the first ten plays and after the last, and
// what the run grew by between them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/support/ResidentMemory.h"
#include "app/SimBot.h"
#include "app/SimSession.h"

namespace {

constexpr int kPlays = 1000;
constexpr int kLevels = 400;
constexpr int kSettledAfter = 10;


std::string ShippedLevel(int levelIndex) {
    char name[64];
    std::snprintf(name, sizeof name, "/Map/Level%03d.xml", levelIndex);
    return MEADOWPOP_CONTENT_DIR + std::string(name);
}

void BM_ThousandLevelsInOneProcess(benchmark::State& state) {
    double afterTen = 0.0, atEnd = 0.0;
    for (auto _ : state) {
        for (int play = 0; play < kPlays; ++play) {
            SimSession::Options options;
            options.levelFile = ShippedLevel(play % kLevels + 1);
            options.seed = static_cast<unsigned>(play + 1);
            std::string error;
            if (!SimBot::Play(options, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            if (play + 1 == kSettledAfter) afterTen = ResidentMegabytes();
        }
        atEnd = ResidentMegabytes();
    }
    state.counters["rss_after_10_MB"] = afterTen;
    state.counters["rss_after_1000_MB"] = atEnd;
    state.counters["grew_MB"] = atEnd - afterTen;
}
BENCHMARK(BM_ThousandLevelsInOneProcess)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
