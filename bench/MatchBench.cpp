// Cost of the match engine played headless: whole shipped levels played by the simple bot (levels
// per second, and simulated seconds per wall second), and one move's resolution on a 9 x 9 board
// from the touch until the board accepts touches again, plain and full of obstacles, and the same
// move's cost on plain boards from 9 x 9 to 32 x 32, fitted against the number of cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/SimBot.h"
#include "app/SimSession.h"

namespace {

std::string ShippedLevel(int levelIndex) {
    char name[64];
    std::snprintf(name, sizeof name, "/Map/Level%03d.xml", levelIndex);
    return MEADOWPOP_CONTENT_DIR + std::string(name);
}

void BotPlaysLevel(benchmark::State& state) {
    SimSession::Options options;
    options.levelFile = ShippedLevel(static_cast<int>(state.range(0)));
    double simulated = 0.0;
    for (auto _ : state) {
        ++options.seed;
        std::string error;
        const std::optional<SimBot::Result> result = SimBot::Play(options, error);
        if (!result) {
            state.SkipWithError(error.c_str());
            return;
        }
        simulated += result->simulatedSeconds;
    }
    state.counters["levels_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BotPlaysLevel)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// The obstacles and collectables a board of them is dealt from, as their level codes.
constexpr const char* kObstacles[] = {"3*0",   "4*2",  "5*3",  "6*1",  "7*0",  "8*3",  "9*0",  "10*0",  "11*3",
                                      "12*23", "13*1", "14*0", "21*0", "23*2", "24*0", "25*2", "12*104"};

// Four colours on a full board of `side` x `side`, with more moves and goals than a run plays (a
// goal a 32 x 32 board reaches within the run would end the level and the run with it). With
// obstacles, every third cell holds one and new pieces bring balloons and eggs as well.
std::string EndlessBoard(int side, bool obstacles) {
    std::string map;
    for (int cell = 0; cell < side * side; ++cell) {
        std::string piece = "1*0";
        if (obstacles && cell % 3 == 1) piece = kObstacles[(cell / 3) % std::size(kObstacles)];
        map += std::string(cell ? "," : "") + "1*0-" + piece;
    }
    const char* newPieces = obstacles ? "1*0,1*0,1*0,3*0,1*0,1*0,9*0" : "1*0";
    return std::string("<LevelData><Move>999</Move><NormalItemColor>1,2,3,4</NormalItemColor><ResetItem>") + newPieces +
           "</ResetItem><Goal>1*1*999999</Goal><MapSize>" + std::to_string(side) + "," + std::to_string(side) +
           "</MapSize><Map>" + map + "</Map></LevelData>";
}

// Moves from the touch until the board accepts touches again, each chosen by the bot, on `board`.
void PlayMoves(benchmark::State& state, const std::string& board) {
    const std::string file = (std::filesystem::temp_directory_path() / "meadowpop-bench-Level050.xml").string();
    std::ofstream(file) << board;
    SimSession::Options options;
    options.levelFile = file;
    std::string error;
    std::unique_ptr<SimSession> session = SimSession::Open(options, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double start = session->SimulatedSeconds();
    for (auto _ : state) {
        const std::optional<glm::ivec2> tap = SimBot::ChooseTap(session->Controller());
        if (!tap || session->Tap(tap->x, tap->y) != SimSession::TapResult::Done) {
            state.SkipWithError("the board stopped playing");
            break;
        }
    }
    const double simulated = session->SimulatedSeconds() - start;
    state.counters["sim_s_per_move"] = simulated / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    // Simulated seconds a second of the run: the inverse of a frame's cost.
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    session.reset();
    std::filesystem::remove(file);
}

// One move on a 9 x 9 board: range 0 on plain pieces only, range 1 on a board full of obstacles.
void MoveOnNineByNine(benchmark::State& state) { PlayMoves(state, EndlessBoard(9, state.range(0) == 1)); }
// Fewer moves than the level's 999, so the level never ends under the run.
BENCHMARK(MoveOnNineByNine)->ArgName("obstacles")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

// One move on plain boards of a growing side; the fit says how the cost grows with the cells. A
// move on a larger board takes longer to play out (its pieces fall further, its groups are larger),
// so the cost of a frame, per simulated second, is given beside it.
void MoveByBoardSide(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    PlayMoves(state, EndlessBoard(side, false));
    state.SetComplexityN(static_cast<int64_t>(side) * side);
    state.counters["cells"] = side * side;
}
BENCHMARK(MoveByBoardSide)
    ->ArgName("side")
    ->Arg(9)
    ->Arg(12)
    ->Arg(16)
    ->Arg(20)
    ->Arg(24)
    ->Arg(32)
    ->Iterations(200)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
