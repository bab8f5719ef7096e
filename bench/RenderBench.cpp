// Frame time of the title screen with a panel open and 200 live particles, stepped and drawn with
// the software renderer at 720 x 1280, next to a loop that only clears and flushes the same target:
// the difference is what running and drawing the screen costs.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldRenderer.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "game/frame/ManagerPanel.h"

using namespace engine;

namespace {

constexpr float kFrame = engine::Time::fixedStep;
constexpr std::size_t kParticles = 200;

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Painter> painter = std::make_unique<Painter>(renderer);
    ~Target() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The player's store in a folder of its own, removed afterwards, so the bench starts as a first run.
struct TemporaryPrefs {
    std::filesystem::path dir;
    TemporaryPrefs() {
        std::string pattern = (std::filesystem::temp_directory_path() / "meadowpop-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        Prefs::Open(dir.string());
    }
    ~TemporaryPrefs() {
        Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// The title screen as a player first sees it, the settings panel open over it, and a stream of
// sparks; nullptr when there is no title screen.
ParticleSystem* BuildScene() {
    World::Reset();
    Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    Screen::width = 720;
    Screen::height = 1280;
    if (!SceneManager::LoadScene("01Main")) return nullptr;
    World::Get().Frame(kFrame);  // the launcher starts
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
    for (int i = 0; i < 90; ++i) World::Get().Frame(kFrame);  // the panel has grown in, the stream is full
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
    TemporaryPrefs prefs;
    const ParticleSystem* sparks = BuildScene();
    if (!sparks) {
        state.SkipWithError("no scene 01Main");
        return;
    }
    Target target;
    WorldRenderer::Render(*target.painter);  // loads the sprites and renders the labels once
    for (auto _ : state) {
        World::Get().Frame(kFrame);
        WorldRenderer::Render(*target.painter);
        SDL_RenderFlush(target.renderer);
    }
    state.counters["particles"] = static_cast<double>(sparks->ParticleCount());
    World::Reset();
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond);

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
    if (empty != reporter.milliseconds.end() && scene != reporter.milliseconds.end() && empty->second > 0.0)
        std::printf("empty frame %.3f ms, title screen frame %.3f ms, title screen / empty %.1f\n", empty->second,
                    scene->second, scene->second / empty->second);
    benchmark::Shutdown();
    return 0;
}
