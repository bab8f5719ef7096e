#pragma once
#include <cstddef>

#include "engine/anim/Tween.h"

namespace engine {

class Trackable;

// Runs every live tween once per frame, in the order the tweens were made.
class TweenManager {
public:
    // Steps the tweens that existed when the pass began; tweens made by their callbacks take their
    // first step in the next frame, so a chain of tweens loses no time and gains none.
    static void Advance(float deltaTime);
    static void Reset();

    // A new tween, made in the object of one that is over when there is one.
    static Tween& Make(const Trackable& target, float duration, Tween::Begin begin);
    static void KillTweensOf(const Trackable& target);
    // Tweens neither finished nor killed.
    static std::size_t ActiveCount();
};

}  // namespace engine
