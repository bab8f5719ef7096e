#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/SmallFunction.h"
#include "engine/core/Handle.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every other loop runs back, so two loops go there and back
};

// Changes one value of one target over a duration. Made by the functions in Tweens.h, owned and run
// by the TweenManager in frame step 5; the fluent setters are meant to be chained on the new tween
// before its first step. It dies silently when its target is destroyed. The manager keeps the
// object when it is over and makes a later tween in it, under a new serial number.
class Tween {
public:
    // Room for a getter, a setter and two values.
    static constexpr std::size_t kClosureBytes = 96;
    // Writes the value for a progress through one loop: `eased` after the ease (0 = start value,
    // 1 = end value, may overshoot), `linear` before it.
    using Apply = SmallFunction<void(float eased, float linear), kClosureBytes>;
    // Reads the start value when the tween starts and returns the writer that runs from it.
    using Begin = SmallFunction<Apply(), kClosureBytes>;

    Tween() = default;
    Tween(const Trackable& target, float duration, Begin begin, std::uint64_t serial);

    // OutQuad unless set: values arrive gently.
    Tween& SetEase(Ease ease);
    // Seconds before the tween starts and reads its start value.
    Tween& SetDelay(float seconds);
    // `count` loops, -1 for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // A flight or a fade that only shows what has already happened: with motion reduced it runs,
    // delay included, in a third of its time (Motion.h).
    Tween& Decorative();

    // Stops the tween where it is; with `complete`, first puts the value at its end (the end of the
    // current loop for an endless tween) and fires the completion.
    void Kill(bool complete = false);
    // Neither finished nor killed, and the target is alive.
    bool IsActive() const;
    bool Targets(const Trackable& target) const;
    // Tells this tween from an earlier one made in the same object.
    std::uint64_t Serial() const { return serial_; }

private:
    friend class TweenManager;
    // One frame of the tween's life, once per pass of the manager.
    void Step(double deltaTime);
    void Start();
    bool IsFinite() const { return loops_ >= 0; }
    int CurrentLoop() const;
    void Show(int loop, float fraction);
    void Finish();

    const Trackable* targetId_ = nullptr;
    std::weak_ptr<char> target_;
    std::uint64_t serial_ = 0;
    float duration_ = 0.f;
    Begin begin_;
    Apply apply_;
    Ease ease_ = Ease::OutQuad;
    float delay_ = 0.f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    double elapsed_ = 0.0;  // since creation, delay included
    bool started_ = false;
    bool over_ = false;
    bool decorative_ = false;
};

}  // namespace engine
