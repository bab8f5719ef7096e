#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class RectTransform;

// A vertical list the player drags: `content` (a child rect, taller than this object's rect)
// follows the touch, glides on after release and slows down, and is held inside the viewport
// (this object's rect): its top never below the viewport's top, its bottom never above the
// viewport's bottom. Every change of position is announced with the normalized position.
class ScrollRect : public Component {
public:
    Weak<RectTransform> content;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed the content keeps after one second
    float wheelStep = 120.f;          // UI units per wheel notch
    // How far clear of the viewport's edges ScrollToShow brings an element (UI units): a list that
    // a bar of the screen partly covers keeps its entries out from under it.
    float showMargin = 24.f;
    Event<float> onValueChanged;      // the vertical normalized position

    // 1 shows the top of the content, 0 its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    float Velocity() const { return velocity_; }  // UI units per second, up positive
    bool IsDragging() const { return dragging_; }

    // The event system's side, in view pixels (y down, as touches come).
    void BeginDrag();
    void Drag(glm::vec2 screenDelta);
    void EndDrag();
    // Wheel notches, positive to see what lies above; the content stops gliding.
    void Wheel(float notches);
    // Moves the content the least that brings `element` (a rect inside it) wholly into the viewport,
    // showMargin clear of its edges where the content allows; the content stops gliding.
    void ScrollToShow(const RectTransform& element);

    void Update() override;

private:
    // How far the content's top stands above the viewport's top, and the most it may.
    float Offset() const;
    float MaxOffset() const;
    void MoveBy(float units);

    bool dragging_ = false;
    float velocity_ = 0.f;
    float dragThisFrame_ = 0.f;
};

}  // namespace engine
