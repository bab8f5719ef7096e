/*
 * Turns anchors, pivot and offsets into a local position. The setters store values and call Apply,
 * which asks the ancestors for the parent's size; ApplyWithin does the shared work from a size
 * already known.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine {

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition = position;
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    sizeDelta = size;
    Apply();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.f);
    anchorMax = glm::vec2(1.f);
    sizeDelta = glm::vec2(0.f);
    anchoredPosition = glm::vec2(0.f);
    Apply();
}

void RectTransform::LookUpNeighbours() {
    // The component count serves as the change signal, so a layout pass usually skips both
    // lookups.
    if (gameObject->Components().size() == componentsSeen_) return;
    componentsSeen_ = gameObject->Components().size();
    ownCanvas_ = GetComponent<Canvas>();
    ownGrid_ = GetComponent<GridLayoutGroup>();
}

const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = gameObject->Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

glm::vec2 RectTransform::Size() const {
    if (IsCanvasRoot()) return GetComponent<Canvas>()->Size();
    const RectTransform* parent = ParentRect();
    // Recurses upwards until a canvas root or an object whose parent has no rect, where sizeDelta
    // alone is the size. Anchors 0 to 1 in a 720 wide parent with sizeDelta -40 give 680.
    return SizeWithin(parent ? parent->Size() : glm::vec2(0.f));
}

bool RectTransform::ContainsWorldPoint(glm::vec2 world) const {
    const glm::mat4 toWorld = transform().LocalToWorld();
    // A rect scaled to nothing (a panel about to grow in) covers no point.
    if (std::abs(glm::determinant(glm::mat2(toWorld))) < 1e-12f) return false;
    // Testing in the rect's own plane accounts for rotation and scale; points on the edges count
    // as inside.
    const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(world, 0.f, 1.f);
    const glm::vec2 min = RectMin(), max = RectMax();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

void RectTransform::Apply() {
    // Before the component has an object the setters just store values. A root canvas is not
    // placed from a parent rect.
    if (!gameObject || IsCanvasRoot()) return;
    const RectTransform* parent = ParentRect();
    ApplyWithin(parent, parent ? parent->Size() : glm::vec2(0.f));
}

void RectTransform::ApplyWithin(const RectTransform* parent, glm::vec2 parentSize) {
    glm::vec3& local = transform().localPosition;
    // Must precede the write below, which would erase a direct move: last written x 10, now 15,
    // adds 5 to anchoredPosition. On the first call there is no earlier write to compare with.
    if (written_ && glm::vec2(local) != lastWritten_) anchoredPosition += glm::vec2(local) - lastWritten_;

    glm::vec2 anchorPoint = anchoredPosition;
    if (parent) {
        const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
        // Measured from the parent's pivot: parent width 720, pivot 0.5 and anchor 0 give -360, so
        // an anchoredPosition of 50 lands at -310.
        anchorPoint += -parent->pivot * parentSize + parentSize * anchor;
    }
    local.x = anchorPoint.x;
    local.y = anchorPoint.y;
    lastWritten_ = anchorPoint;
    written_ = true;
}

}  // namespace engine
