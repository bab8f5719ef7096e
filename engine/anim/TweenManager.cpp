#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::vector<std::unique_ptr<Tween>>& Live() {
    static std::vector<std::unique_ptr<Tween>> tweens;
    return tweens;
}

[[maybe_unused]] const bool frameStepRegistered =
    (World::SetFrameStep(FrameStep::AdvanceTweens, &TweenManager::Advance, &TweenManager::Reset), true);
}  // namespace

void TweenManager::Advance(float deltaTime) {
    auto& tweens = Live();
    // By index and up to the count at the start: callbacks add tweens, and finished ones stay in
    // place until the pass is over so that a callback may still kill them.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) tweens[i]->Step(deltaTime);
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

void TweenManager::Reset() { Live().clear(); }

Tween& TweenManager::Add(std::unique_ptr<Tween> tween) { return *Live().emplace_back(std::move(tween)); }

void TweenManager::KillTweensOf(const Trackable& target) {
    for (auto& tween : Live())
        if (tween->Targets(target)) tween->Kill();
}

std::size_t TweenManager::ActiveCount() {
    return std::count_if(Live().begin(), Live().end(), [](const auto& tween) { return tween->IsActive(); });
}

}  // namespace engine
