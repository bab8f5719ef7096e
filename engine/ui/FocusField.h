#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A stop of the keyboard focus that is not one button but a field of places of its own (a board of
// cells). While it has the focus it takes the arrows and Return for itself and draws its own mark.
class FocusField : public Component {
public:
    // Whether a touch could reach the field now.
    virtual bool CanFocus() const = 0;
    // A world point of the field, its place in the reading order.
    virtual glm::vec2 FocusPoint() const = 0;
    virtual void ShowFocus(bool shown) = 0;
    // One step: x to the right, y downwards, as the arrows point.
    virtual void Navigate(glm::ivec2 step) = 0;
    // Return or Space on the place in focus.
    virtual void Submit() = 0;
};

}  // namespace engine
