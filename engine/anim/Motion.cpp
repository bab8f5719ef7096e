/*
 * Keeps one process-wide flag, off until set, that also shortens decorative waits.
 */
#include "engine/anim/Motion.h"

namespace engine {
namespace {
bool reduced = false;
}  // namespace

void Motion::SetReduced(bool value) { reduced = value; }
bool Motion::Reduced() { return reduced; }
float Motion::DecorativeTime(float seconds) {
    // Tween::Step multiplies elapsed time by this same factor, so 6 s becomes 2 s in both.
    return reduced ? static_cast<float>(seconds / kDecorativeSpeedUp) : seconds;
}

}  // namespace engine
