#pragma once

namespace engine {

// How much the screen may move, for players whom motion on screen unsettles. With motion reduced:
// punches (shakes, zoom pulses) keep their time but no longer move anything; an endless tween, an
// idle swing or turn, holds its start value; and a tween marked decorative (a flight or a fade that
// only shows what has happened) runs in a third of its time. Nothing the game decides waits on these,
// so a play goes the same either way.
class Motion {
public:
    static constexpr double kDecorativeSpeedUp = 3.0;

    static void SetReduced(bool reduced);
    static bool Reduced();
    // How long a decorative tween of `seconds` takes now, for a wait that must end with it.
    static float DecorativeTime(float seconds);
};

}  // namespace engine
