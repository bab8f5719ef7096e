/*
 * Links a drawable element to its rect, canvas and groups. Awake adds a missing RectTransform
 * because Rect() dereferences it untested.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject->AddComponent<RectTransform>();
}

RectTransform& Graphic::Rect() const { return *GetComponent<RectTransform>(); }

Canvas* Graphic::OwningCanvas() const { return gameObject->GetComponentInParent<Canvas>(); }

glm::vec4 Graphic::DrawColour() const {
    glm::vec4 colour = color;
    // Starts at the object itself: alpha 0.8 under two groups of 0.5 gives 0.2.
    for (const GameObject* o = gameObject; o; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->IsEnabled()) colour.a *= group->alpha;
        // Tested after the group, so one on the root canvas still counts.
        if (const auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot()) break;
    }
    return colour;
}

bool Graphic::Contains(glm::vec2 worldPoint) const { return Rect().ContainsWorldPoint(worldPoint); }

}  // namespace engine
