// Cost of one headless frame with a scene full of busy objects: each swings on an endless yoyo move and
// keeps a sequence waiting on a one-second timer.
#include <benchmark/benchmark.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

constexpr float kFrame = engine::Time::fixedStep;

struct Ticker : Component {
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    Task Tick() {
        for (;;) {
            co_await Wait(1.0);
            ++ticks;
        }
    }
};

void FrameWithBusyObjects(benchmark::State& state) {
    World::Reset();
    const auto count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Piece");
        object->transform.localPosition = {float(i % 9), float(i / 9 % 9), 0.f};
        object->AddComponent<Ticker>();
        Tweens::MoveLocal(*object, object->transform.localPosition + glm::vec3(0.f, 1.f, 0.f), 0.5f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    World::Get().Frame(kFrame);  // the Starts
    for (auto _ : state) World::Get().Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
    World::Reset();
}
BENCHMARK(FrameWithBusyObjects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
