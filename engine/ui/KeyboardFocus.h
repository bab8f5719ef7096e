#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Button;
class FocusField;
class GameObject;

// Lets the keys do on the UI what a touch does. Tab and Shift+Tab walk the buttons a touch could
// press now in reading order (rows from the top, each row from the left, or from the right where
// the language reads right to left); the arrows go to the nearest such button that way; Return or
// Space clicks it. A focus field (the board) is one more stop, which takes the arrows and Return
// for itself while it has the focus. The focused button wears a ring over its edge, drawn with it
// (so a panel opened over it covers the ring too); a button inside a scroll list brings itself into
// view. The ring shows from the first key press, which only shows it, until the pointer presses
// again. With nothing in focus, the focus goes to the field if there is one, else Tab to the first
// stop and any other key to the stop nearest the middle of the screen.
// When the focus is covered or gone (a panel opened over it, or the panel it sat on closed), it
// goes back to the last stop before it that can be pressed again, or waits.
class KeyboardFocus : public Component {
public:
    // The sliced sprite of the ring, and how far it stands out of the button's rect (UI units).
    static inline std::string ringSprite = "FocusRing";
    static inline float ringMargin = 10.f;
    // Whether rows read right to left now; unset, they read from the left.
    static inline std::function<bool()> readsRightToLeft;

    // The one that works (the first enabled); nullptr when there is none.
    static KeyboardFocus* Current();
    // Whether a touch could press the button now: it is pressable and nothing covers it.
    static bool CanReach(const Button& button);
    // The ring's alpha now: a soft breathing, so the eye finds it without it flashing.
    static float RingAlpha();

    // What has the focus, shown or not: a Button or a FocusField, nullptr for nothing.
    Component* Focused() const { return focused_.Get(); }
    bool Shown() const { return shown_; }
    // Puts the focus on a button or field (and shows it when `show`).
    void Focus(Component* stop, bool show = true);
    void Hide();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Stop {
        Component* component;
        glm::vec2 point;  // world
        // Its height in the reading order: an entry of a scroll list reads where the list's top is,
        // then by its height in the list, so that scrolling never reorders what Tab walks.
        float readTop;
        float readInList;
    };
    static Stop ReadingStop(Button& button, glm::vec2 point);
    // Every button and field a touch could reach now, in reading order.
    std::vector<Stop> Stops() const;
    bool Reachable(const Component* stop, const std::vector<Stop>& stops) const;
    static Component* NearestTheMiddle(const std::vector<Stop>& stops);
    // After the focus was covered or gone: the last stop before it that is reachable again.
    Component* Restored(const std::vector<Stop>& stops);
    void Move(int tabStep, glm::ivec2 arrow, const std::vector<Stop>& stops);
    void ShowOn(Component* stop);
    void PlaceRing();

    Weak<Component> focused_;
    std::vector<Weak<Component>> behind_;
    bool shown_ = false;
    Weak<GameObject> ring_;
};

}  // namespace engine
