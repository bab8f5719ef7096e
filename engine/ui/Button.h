#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A pressable UI element: the event system presses it when a touch goes down on a raycast target
// of its object or its children, and clicks it when the touch comes up over it again. While held
// it shrinks a little, the feedback a player's finger expects.
class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;
    float pressedScale = 0.92f;

    bool IsPressed() const { return pressed_; }

    // The event system's side: a touch went down on the button, then came up (over it or not).
    void Press();
    void Release(bool overButton);
    // A press and release over the button at once (a key standing for the touch).
    void Click();

    void OnDisable() override;

private:
    bool pressed_ = false;
    glm::vec3 releasedScale_{1.f};
};

}  // namespace engine
