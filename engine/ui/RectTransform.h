#pragma once
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class GridLayoutGroup;

// Lays a UI element out in the rect of its parent, in UI units. Anchors are fractions of the
// parent rect (min = max: a fixed point; apart: the element stretches with the parent), the pivot
// is the fraction of the element's own rect that sits at its position, and the anchored position
// is the pivot's offset from the anchor point. The result is written to transform.localPosition
// (relative to the parent's pivot), so world positions of UI elements are ordinary world positions.
// Moving transform.localPosition directly is adopted into the anchored position at the next layout.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.f};
    glm::vec2 sizeDelta{100.f};

    void OnEnable() override { Apply(); }

    // Setters that lay the element out at once.
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Stretches over the whole parent rect.
    void Stretch();

    // The element's size in UI units (a canvas's own rect is the canvas size).
    glm::vec2 Size() const;
    // The element's rect in its own local plane: the pivot is at the origin.
    glm::vec2 RectMin() const { return -pivot * Size(); }
    glm::vec2 RectMax() const { return (glm::vec2(1.f) - pivot) * Size(); }
    // Whether a world point (z ignored) falls inside the rect as drawn.
    bool ContainsWorldPoint(glm::vec2 world) const;

    // Writes transform.localPosition from the parent rect.
    void Apply();

private:
    friend class Canvas;
    const RectTransform* ParentRect() const;
    bool IsCanvasRoot() const;
    // The same as Apply and Size, given the parent's rect and size: the canvas lays a whole tree
    // out from the top without asking each element's ancestors again.
    void ApplyWithin(const RectTransform* parent, glm::vec2 parentSize);
    glm::vec2 SizeWithin(glm::vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    // The canvas and the grid on the element's own object, for the layout pass; looked up again
    // only once the object has gained a component (none is ever taken away).
    void LookUpNeighbours();
    const Canvas* ownCanvas_ = nullptr;
    GridLayoutGroup* ownGrid_ = nullptr;
    std::size_t componentsSeen_ = 0;

    bool written_ = false;
    glm::vec2 lastWritten_{0.f};
};

}  // namespace engine
