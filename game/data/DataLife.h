#pragma once
#include <string>

#include "engine/core/Event.h"

// Lives, regenerating one per interval up to the maximum, and bought unlimited lives. Both clocks are
// stamps in the store, so they keep running while the game is closed.
class DataLife {
public:
    // What the life display shows after a regeneration step.
    struct TimerText {
        std::string text;
        int textSize;
    };

    engine::Event<> OnChangeLife;

    static constexpr int lifeRecoverInterval = 1800;
    static constexpr int fillLifePrice = 120;
    static constexpr int unlimitedLifePrice = 690;
    static constexpr int unlimitedLifeTime = 21600;

    int GetLifeValue() const;
    void ChangeLifeValue(int value);
    int GetLifeMaxValue() const;

    // Seconds since the previous call, which it consumes by stamping now; never negative.
    int GetLifeTimerPassedTime();
    int GetLifeTimerLeftTime() const;
    void SetLifeTimerLeftTime(int value);

    // Unlimited lives from now for `second` seconds, replacing any earlier end.
    void SetUlimitedTimer(int second);
    // Seconds of unlimited lives left; zero or below means none.
    int GetULimitedTimer() const;

    // The once-per-second step of the life display: credits the lives regenerated since the previous
    // step and answers the countdown to show. Only one display may run it, since it consumes the time.
    // At full lives nothing is due and nothing is written: the clock starts when a life is lost.
    TimerText RunRegenerationStep();
    // The same countdown as it stands now, for any other display: read, never stepped.
    TimerText PeekLifeTimer() const;
};
