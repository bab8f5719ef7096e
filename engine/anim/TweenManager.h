#pragma once
#include <cstddef>
#include <memory>

namespace engine {

class Trackable;
class Tween;

// Runs every live tween once per frame, in the order the tweens were made.
class TweenManager {
public:
    // Steps the tweens that existed when the pass began; tweens made by their callbacks take their
    // first step in the next frame, so a chain of tweens loses no time and gains none.
    static void Advance(float deltaTime);
    static void Reset();

    static Tween& Add(std::unique_ptr<Tween> tween);
    static void KillTweensOf(const Trackable& target);
    // Tweens neither finished nor killed.
    static std::size_t ActiveCount();
};

}  // namespace engine
