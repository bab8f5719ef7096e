#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class Canvas;
class RectTransform;

// A UI element that draws inside its RectTransform on the sorting of its canvas, and that the
// event system can pick when it is a raycast target.
class Graphic : public Component, public Drawable {
public:
    Graphic() : Component(Kind::Graphic) {}

    glm::vec4 color{1.f};
    bool raycastTarget = true;

    void Awake() override;

    RectTransform& Rect() const;
    Canvas* OwningCanvas() const;
    // The colour as drawn: alpha multiplied by every canvas group above, up to the canvas.
    glm::vec4 DrawColour() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    // Whether a world point lies inside the rect as drawn.
    bool Contains(glm::vec2 worldPoint) const;
};

}  // namespace engine
