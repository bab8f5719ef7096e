// Frame time of the title screen with a panel open and 200 live particles, and of the level map
// scrolling fast (a screen and more per frame, so its slices change cycle and renumber their buttons
// often), each stepped and drawn with the software renderer at 720 x 1280, next to a loop that only
// clears and flushes the same target: the difference is what running and drawing a screen costs.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/HeadlessPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawFormat.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldRenderer.h"
#include "game/frame/ManagerPanel.h"
#include "game/map/UIMap.h"

using namespace engine;

namespace {

constexpr std::size_t kParticles = 200;

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, kDrawPixelFormat);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Painter> painter = std::make_unique<Painter>(renderer);
    ~Target() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The title screen as a player first sees it on a first run, the settings panel open over it, and a
// stream of sparks; nullptr when there is no title screen.
ParticleSystem* BuildScene(HeadlessPlay& play) {
    if (!SceneManager::LoadScene("01Main")) return nullptr;
    play.Step();  // the launcher starts
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelSetting);
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->sortingLayer = SortingLayers::Tip;
    sparks->lifetime = {1.f, 1.f};
    sparks->speed = {0.5f, 1.5f};
    sparks->shapeRadius = 3.f;
    sparks->rate = 2.f * kParticles;  // more than the cap: as many live as allowed, every frame
    sparks->maxParticles = kParticles;
    sparks->loop = true;
    sparks->Play();
    for (int i = 0; i < 90; ++i) play.Step();  // the panel has grown in, the stream is full
    return sparks;
}

void BM_EmptyFrame(benchmark::State& state) {
    Target target;
    for (auto _ : state) {
        target.painter->Clear({0.f, 0.f, 0.f, 1.f});
        SDL_RenderFlush(target.renderer);
    }
}

void BM_MainSceneFrame(benchmark::State& state) {
    std::string error;
    const std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open({}, error);
    const ParticleSystem* sparks = play ? BuildScene(*play) : nullptr;
    if (!sparks) {
        state.SkipWithError(play ? "no scene 01Main" : error.c_str());
        return;
    }
    Target target;
    WorldRenderer::Render(*target.painter);  // loads the sprites and renders the labels once
    for (auto _ : state) {
        play->Step();
        WorldRenderer::Render(*target.painter);
        SDL_RenderFlush(target.renderer);
    }
    state.counters["particles"] = static_cast<double>(sparks->ParticleCount());
}

void BM_MapScrollingFrame(benchmark::State& state) {
    std::string error;
    const std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open({}, error);
    if (!play || !SceneManager::LoadScene("02Level")) {
        state.SkipWithError(play ? "no scene 02Level" : error.c_str());
        return;
    }
    play->Step();  // the launcher starts
    UIMap* map = UIMap::Current();
    if (!map) {
        state.SkipWithError("no level map in 02Level");
        return;
    }
    Target target;
    WorldRenderer::Render(*target.painter);
    constexpr float kStep = 1500.f;  // UI units per frame
    float direction = 1.f;
    for (auto _ : state) {
        const float next = map->ScrollDistance() + direction * kStep;
        if (next < 0.f || next > map->MaxScrollDistance()) direction = -direction;
        map->SetScrollDistance(map->ScrollDistance() + direction * kStep);
        play->Step();
        WorldRenderer::Render(*target.painter);
        SDL_RenderFlush(target.renderer);
    }
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapScrollingFrame)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so that the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> milliseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto empty = reporter.milliseconds.find("BM_EmptyFrame");
    const auto scene = reporter.milliseconds.find("BM_MainSceneFrame");
    const auto map = reporter.milliseconds.find("BM_MapScrollingFrame");
    if (empty != reporter.milliseconds.end() && scene != reporter.milliseconds.end() && empty->second > 0.0)
        std::printf("empty frame %.3f ms, title screen frame %.3f ms, title screen / empty %.1f\n", empty->second,
                    scene->second, scene->second / empty->second);
    if (scene != reporter.milliseconds.end() && map != reporter.milliseconds.end() && scene->second > 0.0)
        std::printf("map frame scrolling fast %.3f ms, map / title screen %.2f\n", map->second,
                    map->second / scene->second);
    benchmark::Shutdown();
    return 0;
}
