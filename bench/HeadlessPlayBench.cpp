// How fast the level tools can prove a level: level 10 played to its end by the simple bot, headless,
// as plays per second of one core's time, and as plays per second of the whole machine with one
// process per core playing at once (each process a copy of this one, as a tool's workers would be).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "app/SimBot.h"
#include "app/SimSession.h"

namespace {

const std::string& Level10() {
    static const std::string file = MEADOWPOP_CONTENT_DIR + std::string("/Map/Level010.xml");
    return file;
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool PlayOnce(unsigned seed, std::string& error) {
    SimSession::Options options;
    options.levelFile = Level10();
    options.seed = seed;
    return SimBot::Play(options, error).has_value();
}

void BM_Level10PlaysPerCore(benchmark::State& state) {
    unsigned seed = 0;
    const double cpuAtStart = ProcessCpuSeconds();
    for (auto _ : state) {
        std::string error;
        if (!PlayOnce(++seed, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["plays_per_core_s"] = static_cast<double>(state.iterations()) / (ProcessCpuSeconds() - cpuAtStart);
}

// Each of `processes` children plays `plays` seeds of its own; the figure is all their plays over
// the wall time from the first start to the last end.
void BM_Level10PlaysInProcesses(benchmark::State& state) {
    const int processes = static_cast<int>(state.range(0));
    constexpr int kPlaysEach = 20;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<pid_t> children;
        for (int p = 0; p < processes; ++p) {
            const pid_t child = fork();
            if (child == 0) {
                bool ok = true;
                for (int play = 0; play < kPlaysEach && ok; ++play) {
                    std::string error;
                    ok = PlayOnce(static_cast<unsigned>(1000 * (p + 1) + play), error);
                }
                _exit(ok ? 0 : 1);
            }
            if (child > 0) children.push_back(child);
        }
        bool allPlayed = static_cast<int>(children.size()) == processes;
        for (const pid_t child : children) {
            int status = 0;
            allPlayed &= waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!allPlayed) {
            state.SkipWithError("a process could not play its share");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["plays_per_s"] = processes * kPlaysEach / seconds;
        state.counters["plays_per_process_s"] = kPlaysEach / seconds;
    }
}

BENCHMARK(BM_Level10PlaysPerCore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Level10PlaysInProcesses)
    ->ArgName("processes")
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
