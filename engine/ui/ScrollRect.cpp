/*
 * Keeps a vertical list's position as one number, the height of the content's top above the
 * viewport's top, measured afresh from the transforms and never stored. The drag, the wheel,
 * ScrollToShow, the normalized setter and the glide all move the content through MoveBy, which
 * holds that number within 0 .. MaxOffset and raises the event. During a drag Update only turns
 * the movement gathered by Drag into a speed; after release it spends that speed as the glide.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float kStopSpeed = 1.f;  // UI units per second
}

float ScrollRect::Offset() const {
    const RectTransform* rect = content.Get();
    const auto* viewport = GetComponent<RectTransform>();
    if (!rect || !viewport) return 0.f;
    // The content's top in the viewport's own plane.
    const glm::mat4 toViewport = glm::inverse(transform().LocalToWorld()) * rect->transform().LocalToWorld();
    const float top = (toViewport * glm::vec4(0.f, rect->RectMax().y, 0.f, 1.f)).y;
    return top - viewport->RectMax().y;
}

float ScrollRect::MaxOffset() const {
    const RectTransform* rect = content.Get();
    const auto* viewport = GetComponent<RectTransform>();
    if (!rect || !viewport) return 0.f;
    return std::max(rect->Size().y - viewport->Size().y, 0.f);
}

// With a range of 400 and an offset of 100 this gives 0.75. Content that fits has no range and
// reports 1, which also avoids dividing by zero.
float ScrollRect::VerticalNormalizedPosition() const {
    const float range = MaxOffset();
    return range > 0.f ? std::clamp(1.f - Offset() / range, 0.f, 1.f) : 1.f;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    MoveBy((1.f - std::clamp(position, 0.f, 1.f)) * MaxOffset() - Offset());
    velocity_ = 0.f;
}

void ScrollRect::MoveBy(float units) {
    RectTransform* rect = content.Get();
    if (!rect) return;
    const float before = Offset();
    const float after = std::clamp(before + units, 0.f, MaxOffset());
    // Without a real move nothing is announced, so Update can call MoveBy(0) every frame.
    if (after == before) return;
    rect->SetAnchoredPosition(rect->anchoredPosition + glm::vec2(0.f, after - before));
    onValueChanged.Invoke(VerticalNormalizedPosition());
}

void ScrollRect::ScrollToShow(const RectTransform& element) {
    const auto* viewport = GetComponent<RectTransform>();
    if (!viewport) return;
    const glm::mat4 toViewport = glm::inverse(transform().LocalToWorld()) * element.transform().LocalToWorld();
    const float top = (toViewport * glm::vec4(0.f, element.RectMax().y, 0.f, 1.f)).y + showMargin;
    const float bottom = (toViewport * glm::vec4(0.f, element.RectMin().y, 0.f, 1.f)).y - showMargin;
    velocity_ = 0.f;
    // A positive move lifts the content, so an element 60 above the top edge, margin included,
    // needs -60. When both edges stick out, the top wins.
    if (top > viewport->RectMax().y) MoveBy(viewport->RectMax().y - top);
    else if (bottom < viewport->RectMin().y) MoveBy(viewport->RectMin().y - bottom);
}

void ScrollRect::BeginDrag() {
    dragging_ = true;
    velocity_ = 0.f;
    dragThisFrame_ = 0.f;
}

void ScrollRect::Drag(glm::vec2 screenDelta) {
    if (!dragging_) return;
    // View pixels to the viewport's UI units; y grows up in the UI.
    const float units = -screenDelta.y / Canvas::ViewPixelsPerUnit() / std::max(transform().GetLossyScale().y, 1e-6f);
    const float before = Offset();
    MoveBy(units);
    // Counts what the content really moved, so pulling against an end builds up no speed.
    dragThisFrame_ += Offset() - before;
}

void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::Wheel(float notches) {
    velocity_ = 0.f;
    MoveBy(-notches * wheelStep);
}

void ScrollRect::Update() {
    const float dt = Time::deltaTime;
    if (dt <= 0.f) return;
    if (dragging_) {
        // The speed of the finger, smoothed over the last few frames.
        velocity_ += (dragThisFrame_ / dt - velocity_) * std::min(dt * 10.f, 1.f);
        // A frame without movement then counts as speed 0, and a finger held still before release
        // damps the glide.
        dragThisFrame_ = 0.f;
        return;
    }
    MoveBy(0.f);  // content that was resized or placed outside its range comes back in
    if (!inertia || velocity_ == 0.f) return;
    // The power of dt makes the slowing independent of the frame rate: two steps of 0.5 s keep the
    // same share as one of 1 s.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::abs(velocity_) < kStopSpeed) {
        velocity_ = 0.f;
        return;
    }
    const float before = Offset();
    MoveBy(velocity_ * dt);
    if (Offset() == before) velocity_ = 0.f;  // stopped at an end
}

}  // namespace engine
