// Whole drawn frames (step and draw) with the software renderer at 720 x 1280, each beside the floor
// of a bare clear and flush of the same target in the same run: the title, the settings panel over
// it, level 10 left alone (drawn, and headless) and level 10 while the bot plays it to its end.
// Reports the mean, the 95th percentile, the worst frame and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "app/SimBot.h"
#include "app/SimSession.h"
#include "bench/support/ResidentMemory.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawFormat.h"
#include "engine/render/Painter.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/types/SceneName.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

// Every heap allocation of the process, the renderer's own among them: glibc lets a program stand in
// for malloc and reach the real one by its inner name.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}
namespace {
std::atomic<long long> allocations{0};
}  // namespace
extern "C" {
void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}

namespace {


// Milliseconds of each frame, one after another.
class FrameTimes {
public:
    void Start() {
        frames_.reserve(1 << 16);  // so that the laps themselves allocate nothing
        last_ = Clock::now();
        allocationsAtStart_ = allocations.load();
    }
    void Lap() {
        const Clock::time_point now = Clock::now();
        frames_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
        last_ = now;
    }
    void Report(benchmark::State& state) {
        // Before the counters below, whose own entries are allocations of the report, not of a frame.
        const long long allocated = allocations.load() - allocationsAtStart_;
        if (frames_.empty()) return;
        std::sort(frames_.begin(), frames_.end());
        double sum = 0.0;
        for (double frame : frames_) sum += frame;
        state.counters["mean_ms"] = sum / static_cast<double>(frames_.size());
        state.counters["p95_ms"] = frames_[frames_.size() * 95 / 100];
        state.counters["worst_ms"] = frames_.back();
        state.counters["frames"] = static_cast<double>(frames_.size());
        state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames_.size());
        state.counters["resident_mb"] = ResidentMegabytes();
    }

private:
    std::vector<double> frames_;
    Clock::time_point last_;
    long long allocationsAtStart_ = 0;
};

void BM_ClearAndFlush(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, kDrawPixelFormat);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        Painter painter(renderer);
        for (auto _ : state) {
            painter.Clear({0.f, 0.f, 0.f, 1.f});
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// One frame of `play` an iteration.
void TimeEachStep(benchmark::State& state, HeadlessPlay& play) {
    FrameTimes times;
    times.Start();
    for (auto _ : state) {
        play.Step();
        times.Lap();
    }
    times.Report(state);
}

// The title as on a first run, with `panel` open over it when given.
void TitleFrames(benchmark::State& state, std::optional<PanelType> panel) {
    std::string error;
    HeadlessPlay::Options options;
    options.draw = true;
    const std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open(options, error);
    if (!play || !SceneManager::LoadScene("01Main")) {
        state.SkipWithError(play ? "no scene 01Main" : error.c_str());
        return;
    }
    play->Step();  // the launcher starts
    if (panel) ManagerPanel::Instance()->EnterPanel(*panel);
    for (int i = 0; i < 90; ++i) play->Step();  // sprites loaded, the panel grown in
    TimeEachStep(state, *play);
}

void BM_TitleFrame(benchmark::State& state) { TitleFrames(state, std::nullopt); }
void BM_SettingsPanelFrame(benchmark::State& state) { TitleFrames(state, PanelType::PanelSetting); }

// Level 10 once its board takes touches and nothing is touched: range 1 drawn, 0 headless.
void BM_Level10IdleFrame(benchmark::State& state) {
    std::string error;
    HeadlessPlay::Options options;
    options.draw = state.range(0) == 1;
    const std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open(options, error);
    SceneRequest level10;
    level10.level = 10;
    if (!play || !ManagerScene::Instance()->OpenScene(SceneFileName(SceneName::Game), level10)) {
        state.SkipWithError(play ? "no game scene" : error.c_str());
        return;
    }
    if (!play->StepUntil(HeadlessPlay::BoardAcceptsTouches, 60 * 60)) {
        state.SkipWithError("the board never took touches");
        return;
    }
    // Whatever the opening left running dies down, and the first move hint (ten seconds idle) comes and
    // goes: what the level makes once is made before the count starts.
    for (int i = 0; i < 12 * 60; ++i) play->Step();
    TimeEachStep(state, *play);
}

// Level 10 played by the bot to its end, every frame drawn: the blasts, the flights, the result.
// Timed from the first frame the board takes touches, after the sprites of the level are loaded.
void BM_Level10BotFrame(benchmark::State& state) {
    FrameTimes times;
    bool timing = false;
    SimSession::Options options;
    options.levelFile = MEADOWPOP_CONTENT_DIR + std::string("/Map/Level010.xml");
    options.draw = true;
    options.onFrame = [&] {
        if (timing) times.Lap();
        else if (HeadlessPlay::BoardAcceptsTouches()) {
            timing = true;
            times.Start();
        }
    };
    for (auto _ : state) {
        timing = false;
        std::string error;
        if (!SimBot::Play(options, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    times.Report(state);
}

BENCHMARK(BM_ClearAndFlush)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsPanelFrame)->Unit(benchmark::kMillisecond);
// Half a minute of play, three move hints among it.
BENCHMARK(BM_Level10IdleFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(30 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level10BotFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
