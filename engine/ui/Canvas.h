#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

// The root of a UI tree, drawn in camera space: a root canvas covers the camera's view and scales
// its reference resolution with "expand" matching, so at 720 x 1280 one UI unit is one view pixel
// and 0.01 world units, and a UI element's world position is a real world position. Its graphics
// draw on the canvas's sorting layer and order, in hierarchy order among themselves. A canvas
// nested in another is laid out like any other element and draws with its parent's sorting unless
// it overrides it.
class Canvas : public Component {
public:
    int sortingLayer = SortingLayers::Default;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    glm::vec2 referenceResolution{720.f, 1280.f};
    Weak<Camera> worldCamera;  // empty: the main camera

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Layout(); }

    bool IsRoot() const;
    bool SortsItself() const { return IsRoot() || overrideSorting; }
    // View pixels per UI unit.
    float ScaleFactor() const;
    // The canvas size in UI units: the reference resolution grown along the longer side.
    glm::vec2 Size() const;
    // Places a root canvas in front of its camera, then lays out every rect under it.
    void Layout();

    static void LayoutAll();
    // Pixels per world unit of the main camera's view (of the default camera when there is none).
    static float ViewPixelsPerUnit();

private:
    // A canvas under a camera is placed in its parent's space; the same placement under the same
    // parent gives the same local values, and taking a matrix apart every frame cost a fifth of the
    // whole layout.
    struct Placement {
        glm::mat4 world;
        glm::mat4 parentWorld;
        glm::vec3 position, euler, scale;
    };
    void PlaceUnder(const GameObject& parent, const glm::mat4& world);
    std::optional<Placement> placed_;

    // `covered`: an enabled canvas lies above `object`, so a canvas on it is not a root.
    void LayoutSubtree(GameObject& object, const RectTransform* parent, glm::vec2 parentSize, bool covered);
};

}  // namespace engine
