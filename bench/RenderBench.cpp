// Frame time of a busy scene drawn with the software renderer at 720 x 1280, next to a loop that
// only clears and flushes the same target: the difference is what drawing the scene costs.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Painter.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/WorldRenderer.h"

using namespace engine;

namespace {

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

void BuildScene() {
    World::Reset();
    Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    Screen::width = 720;
    Screen::height = 1280;
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject::Create("Background")->AddComponent<SpriteRenderer>()->sprite = "BackgroundGame";
    for (int i = 0; i < 100; ++i) {
        auto* piece = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
        piece->sprite = "ItemNormal" + std::to_string(1 + i % 6);
        piece->size = {0.8f, 0.8f};
        piece->sortingLayer = SortingLayers::Item;
        piece->transform().localPosition = {-3.2f + (i % 9) * 0.8f, 4.f - (i / 9) * 0.8f, 0.f};
    }
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->sortingLayer = SortingLayers::Effect;
    sparks->lifetime = {100.f, 100.f};
    sparks->speed = {0.f, 0.f};
    sparks->shapeRadius = 3.f;
    sparks->burst = 200;
    sparks->Play();

    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->sortingLayer = SortingLayers::Panel;
    auto* mask = GameObject::Create("Mask", canvas->gameObject)->AddComponent<Image>();
    mask->sprite = "Pixel";
    mask->color = {0.f, 0.f, 0.f, 0.7f};
    mask->Rect().Stretch();
    auto* body = GameObject::Create("PanelSlot", mask->gameObject)->AddComponent<Image>();
    body->sprite = "PanelBody";
    body->Rect().sizeDelta = {620.f, 760.f};
    for (int i = 0; i < 10; ++i) {
        auto* label = GameObject::Create("Label", body->gameObject)->AddComponent<Text>();
        label->text = "Label number " + std::to_string(i);
        label->Rect().sizeDelta = {500.f, 60.f};
        label->Rect().SetAnchoredPosition({0.f, 300.f - i * 64.f});
    }
    World::Get().Frame(1.f / 60.f);
}

void BM_EmptyFrame(benchmark::State& state) {
    Target target;
    for (auto _ : state) {
        target.painter->Clear({0.f, 0.f, 0.f, 1.f});
        SDL_RenderFlush(target.renderer);
    }
}

void BM_SceneFrame(benchmark::State& state) {
    BuildScene();
    Target target;
    WorldRenderer::Render(*target.painter);  // loads the sprites and renders the labels once
    for (auto _ : state) {
        WorldRenderer::Render(*target.painter);
        SDL_RenderFlush(target.renderer);
    }
    World::Reset();
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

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
    const auto scene = reporter.milliseconds.find("BM_SceneFrame");
    if (empty != reporter.milliseconds.end() && scene != reporter.milliseconds.end() && empty->second > 0.0)
        std::printf("empty frame %.3f ms, scene frame %.3f ms, scene / empty %.1f\n", empty->second, scene->second,
                    scene->second / empty->second);
    benchmark::Shutdown();
    return 0;
}
