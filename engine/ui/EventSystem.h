#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Button;
class Graphic;
class ScrollRect;

// Routes the touch to the UI: a press goes to the top-most raycast target under it (the last
// drawn of the images and texts that are raycast targets) and from there to the button and the
// scroll list above it. A press that moves further than a small threshold inside a scroll list
// drags the list instead of clicking; the mouse wheel scrolls the list under the pointer. One event
// system works at a time (the first enabled); input to the UI can be switched off for all of them,
// and is off too while any block is held.
class EventSystem : public Component {
public:
    static constexpr float kDragThreshold = 10.f;  // view pixels

    static EventSystem* Current();
    static void SetInputEnabled(bool enabled);
    // A block keeps touches off until it is released, whatever SetInputEnabled says meanwhile, so
    // that something timed (a coin flight) can hold them without undoing a scene's own switch.
    static void BlockInput();
    static void ReleaseInput();
    // Switched on and not blocked.
    static bool InputEnabled();
    // Whether the touch belongs to the UI now: it is over a raycast target, or it went down on one
    // and is still held. The board leaves such touches alone.
    static bool IsPointerOverUI();
    // The top-most raycast target under a point of the view; nullptr when there is none.
    static Graphic* Pick(glm::vec2 screenPixels);
    // Pick at each of several world points, the scene laid out and collected once for all.
    static std::vector<Graphic*> PickEach(const std::vector<glm::vec2>& worldPoints);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Cancel();

    bool pressing_ = false;
    bool dragging_ = false;
    Weak<Button> button_;
    Weak<ScrollRect> scroll_;
    glm::vec2 pressPosition_{0.f};
    glm::vec2 lastPosition_{0.f};
};

}  // namespace engine
