#pragma once
#include <cstdint>

#include "engine/anim/Tween.h"

namespace engine {

// A caller's weak hold on a tween it started, to ask about it or stop it later.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween)
        : tween_(&tween), serial_(tween.Serial()) {}  // NOLINT: taken straight from a factory call

    bool IsActive() const { return Get() && tween_->IsActive(); }
    void Kill(bool complete = false) {
        if (Tween* tween = Get()) tween->Kill(complete);
    }

private:
    // The manager never frees a tween's object, only makes later tweens in it.
    Tween* Get() const { return tween_ && tween_->Serial() == serial_ ? tween_ : nullptr; }

    Tween* tween_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
