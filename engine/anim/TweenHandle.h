#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"

namespace engine {

// A caller's weak hold on a tween it started, to ask about it or stop it later.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween_(&tween) {}  // NOLINT: taken straight from a factory call

    bool IsActive() const { return tween_ && tween_->IsActive(); }
    void Kill(bool complete = false) {
        if (Tween* tween = tween_.Get()) tween->Kill(complete);
    }

private:
    Weak<Tween> tween_;
};

}  // namespace engine
