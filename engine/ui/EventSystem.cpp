/*
 * Turns the pointer's state into presses, clicks, drags and wheel steps on the UI. Each frame the
 * current system's Update picks the graphic under the pointer, finds the button and scroll list
 * above it, and follows them through weak handles until the touch ends. Picking lays out the
 * canvases first, then searches the raycast targets from the top down. The input switch and the
 * block count are shared by all systems, and turning input off either way cancels the press in
 * progress.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {
bool inputEnabled = true;
// A count rather than a flag, so blocks may overlap: after two blocks and one release input is
// still off.
int inputBlocks = 0;

std::vector<Weak<EventSystem>>& liveSystems() {
    static std::vector<Weak<EventSystem>> systems;
    return systems;
}

glm::vec2 ScreenToWorld(glm::vec2 screen) {
    if (const Camera* camera = Camera::Main()) return glm::vec2(camera->ScreenToWorldPoint(screen));
    // Without a camera the view's centre is the world origin, and y is negated because screen y
    // grows downwards. In a 720 x 1280 view this is 100 pixels per unit, so the top right corner
    // maps to (3.6, 6.4).
    const float ppu = Canvas::ViewPixelsPerUnit();
    return {(screen.x - Screen::width * 0.5f) / ppu, -(screen.y - Screen::height * 0.5f) / ppu};
}
}  // namespace

EventSystem* EventSystem::Current() {
    auto& systems = liveSystems();
    std::erase_if(systems, [](const Weak<EventSystem>& s) { return !s; });
    // Systems are appended as they are enabled, so the front one has been enabled longest.
    return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::SetInputEnabled(bool enabled) {
    inputEnabled = enabled;
    // Update returns early while input is off, so a held button would otherwise stay shrunk and
    // never see its release.
    if (!enabled)
        if (EventSystem* current = Current()) current->Cancel();
}

void EventSystem::BlockInput() {
    ++inputBlocks;
    if (EventSystem* current = Current()) current->Cancel();
}

// Stops at 0: a count of -1 would make the next BlockInput bring it to 0 and block nothing.
void EventSystem::ReleaseInput() { inputBlocks = std::max(inputBlocks - 1, 0); }

bool EventSystem::InputEnabled() { return inputEnabled && inputBlocks == 0; }

bool EventSystem::IsPointerOverUI() {
    const EventSystem* current = Current();
    if (!InputEnabled() || !current) return false;
    // A held press counts even after the finger has slid off its target, and needs no pick.
    return current->pressing_ || Pick(Input::MousePosition()) != nullptr;
}

Graphic* EventSystem::Pick(glm::vec2 screenPixels) { return PickEach({ScreenToWorld(screenPixels)}).front(); }

std::vector<Graphic*> EventSystem::PickEach(const std::vector<glm::vec2>& worldPoints) {
    // Targets are tested at their laid-out positions, so layout has to come before collecting
    // them.
    Canvas::LayoutAll();
    const std::vector<DrawItem>& targets = DrawList::CollectRaycastTargets();
    std::vector<Graphic*> picked(worldPoints.size(), nullptr);
    for (std::size_t i = 0; i < worldPoints.size(); ++i)
        for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
            const auto* graphic = static_cast<const Graphic*>(it->drawable);
            if (graphic->Contains(worldPoints[i])) {
                picked[i] = const_cast<Graphic*>(graphic);
                break;
            }
        }
    return picked;
}

void EventSystem::OnEnable() { liveSystems().push_back(this); }

void EventSystem::OnDisable() {
    Cancel();
    std::erase_if(liveSystems(), [this](const Weak<EventSystem>& s) { return !s || s.Get() == this; });
}

// Ends a press without a click. Release does nothing on a button that is no longer pressed, so
// this can also follow a finished click.
void EventSystem::Cancel() {
    if (Button* button = button_.Get()) button->Release(false);
    if (ScrollRect* scroll = scroll_.Get()) scroll->EndDrag();
    button_.Reset();
    scroll_.Reset();
    pressing_ = dragging_ = false;
}

void EventSystem::Update() {
    if (Current() != this || !InputEnabled()) return;
    const glm::vec2 position = Input::MousePosition();
    if (const float notches = Input::MouseScrollDelta(); notches != 0.f && !dragging_)
        if (Graphic* target = Pick(position))
            if (ScrollRect* scroll = target->gameObject->GetComponentInParent<ScrollRect>();
                scroll && scroll->IsActiveAndEnabled())
                scroll->Wheel(notches);
    if (Input::GetMouseButtonDown()) {
        // Drops whatever an earlier press left behind before the handles are overwritten.
        Cancel();
        if (Graphic* target = Pick(position)) {
            // Set even when the target has no button or list above it, so a plain image still
            // keeps the touch for the UI.
            pressing_ = true;
            pressPosition_ = lastPosition_ = position;
            button_ = target->gameObject->GetComponentInParent<Button>();
            scroll_ = target->gameObject->GetComponentInParent<ScrollRect>();
            if (Button* button = button_.Get(); button && button->IsActiveAndEnabled()) button->Press();
        }
    }
    // A touch that went down off the UI is ignored until it ends, even if it slides onto a button.
    if (!pressing_) return;
    if (Input::GetMouseButton()) {
        ScrollRect* scroll = scroll_.Get();
        // A list whose scrolling is switched off lets the press stay a click.
        if (scroll && scroll->IsActiveAndEnabled() && !dragging_ &&
            glm::length(position - pressPosition_) > kDragThreshold) {
            dragging_ = true;
            // The drag takes the touch over: the button gets its scale back without a click, and
            // its handle is emptied so that lifting the finger cannot click it.
            if (Button* button = button_.Get()) button->Release(false);
            button_.Reset();
            scroll->BeginDrag();
            // Makes the first Drag cover the whole way from the press, threshold included: a
            // finger 12 pixels away moves the list by 12, not by the last frame's step.
            lastPosition_ = pressPosition_;
        }
        if (scroll && dragging_) scroll->Drag(position - lastPosition_);
        lastPosition_ = position;
        return;
    }
    // Released: a click when the touch comes up over the button it went down on.
    Button* button = button_.Get();
    if (button && button->IsPressed()) {
        const Graphic* under = Pick(position);
        // Compares the buttons rather than the graphics, so coming up over another child of the
        // same button still clicks.
        button->Release(under && under->gameObject->GetComponentInParent<Button>() == button);
    }
    Cancel();
}

}  // namespace engine
