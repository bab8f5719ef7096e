#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Keeps an element of a row (the settings' switches, a panel's buttons, a shop's offers) on the side
// its place in the reading order gives it: where the chosen language reads right to left, at the
// mirror of its laid-out position across its parent's centre line, at every change of language.
// Rows are mirrored this way by convention; the board and pictures never are.
class ReadingOrder : public engine::Component {
public:
    void Start() override;

    // Gives `element` a ReadingOrder that mirrors the position it is laid out at now.
    static ReadingOrder* Attach(engine::GameObject& element);
    // Whether the chosen language reads right to left.
    static bool RightToLeft();

private:
    void Place();

    float laidOutX_ = 0.f;
};
