#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Motion.h"
#include "engine/anim/Tween.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::vector<std::unique_ptr<Tween>>& Live() {
    static std::vector<std::unique_ptr<Tween>> tweens;
    return tweens;
}

// The objects of tweens that are over, emptied, for the next tweens to be made in.
std::vector<std::unique_ptr<Tween>>& Spare() {
    static std::vector<std::unique_ptr<Tween>> tweens;
    return tweens;
}

std::uint64_t lastSerial = 0;

// Lets go of what the tween holds (its closures may keep objects alive) but keeps its object.
void Retire(std::unique_ptr<Tween>& tween) {
    *tween = Tween();
    Spare().push_back(std::move(tween));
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
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i]->IsActive()) Retire(tweens[i]);
        else if (kept++ != i) tweens[kept - 1] = std::move(tweens[i]);
    }
    tweens.resize(kept);
}

void TweenManager::Reset() {
    // A new world moves fully until the game tells it the player's choice.
    Motion::SetReduced(false);
    for (auto& tween : Live()) Retire(tween);
    Live().clear();
}

Tween& TweenManager::Make(const Trackable& target, float duration, Tween::Begin begin) {
    std::unique_ptr<Tween> tween;
    if (Spare().empty()) {
        tween = std::make_unique<Tween>();
    } else {
        tween = std::move(Spare().back());
        Spare().pop_back();
    }
    *tween = Tween(target, duration, std::move(begin), ++lastSerial);
    return *Live().emplace_back(std::move(tween));
}

void TweenManager::KillTweensOf(const Trackable& target) {
    for (auto& tween : Live())
        if (tween->Targets(target)) tween->Kill();
}

std::size_t TweenManager::ActiveCount() {
    return std::count_if(Live().begin(), Live().end(), [](const auto& tween) { return tween->IsActive(); });
}

}  // namespace engine
