// Stopping the sequences of 1,000 owners among 10,000 that each wait in one: what a pool pays when it
// puts pieces away. The world's index by owner against the scan of every live sequence that the world
// did before it; the scan lives here only, as the baseline.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

constexpr int kOwners = 10000;
constexpr int kStopped = 1000;
constexpr int kStride = kOwners / kStopped;

struct Waiter : Component {};

Task WaitLong() { co_await Wait(3600.0); }

std::vector<Waiter*> MakeWaiters() {
    std::vector<Waiter*> waiters;
    waiters.reserve(kOwners);
    for (int i = 0; i < kOwners; ++i) waiters.push_back(GameObject::Create("Piece")->AddComponent<Waiter>());
    return waiters;
}

// The sequences as the world kept them before: one list, each run up to its first wait.
std::vector<std::unique_ptr<Sequence>> StartListed(const std::vector<Waiter*>& waiters) {
    std::vector<std::unique_ptr<Sequence>> sequences;
    sequences.reserve(waiters.size());
    for (Waiter* waiter : waiters) {
        auto sequence = std::make_unique<Sequence>();
        sequence->owner = waiter->Token();
        sequence->task = WaitLong();
        sequence->task.GetHandle().promise().sequence = sequence.get();
        sequence->task.GetHandle().resume();
        sequences.push_back(std::move(sequence));
    }
    return sequences;
}

void StopByScan(std::vector<std::unique_ptr<Sequence>>& sequences, const Component& owner) {
    const auto token = owner.Token().lock();
    for (auto& s : sequences) {
        if (s->cancelled || s->owner.lock() != token) continue;
        s->cancelled = true;
        *s->finished = true;
        if (!s->running) s->task = Task();
    }
}

void StopSequencesByScan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();
        const std::vector<Waiter*> waiters = MakeWaiters();
        std::vector<std::unique_ptr<Sequence>> sequences = StartListed(waiters);
        state.ResumeTiming();
        for (int i = 0; i < kOwners; i += kStride) StopByScan(sequences, *waiters[static_cast<std::size_t>(i)]);
        state.PauseTiming();
        sequences.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStopped);
    World::Reset();
}
BENCHMARK(StopSequencesByScan)->Unit(benchmark::kMicrosecond);

void StopSequencesByOwner(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();
        const std::vector<Waiter*> waiters = MakeWaiters();
        for (Waiter* waiter : waiters) waiter->StartCoroutine(WaitLong());
        state.ResumeTiming();
        for (int i = 0; i < kOwners; i += kStride) waiters[static_cast<std::size_t>(i)]->StopAllCoroutines();
    }
    state.SetItemsProcessed(state.iterations() * kStopped);
    World::Reset();
}
BENCHMARK(StopSequencesByOwner)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
