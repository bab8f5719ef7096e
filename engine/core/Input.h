#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// A game controller's buttons arrive as these keys too: the d-pad and left stick as the arrows, A as
// Return, B and Back as Escape, the shoulders as Page Up and Page Down.
enum class KeyCode {
    Escape, D, F11, Backquote, Return, Backspace, Control, Shift,
    Up, Down, Left, Right, Tab, Space, PageUp, PageDown, Home,
    Digit1, Digit2, Digit3, Digit4, Period,
    Count
};

// The touch (or mouse) and key state of the current frame. Backends and tests feed it before the
// frame runs; positions are in screen pixels with y growing downwards.
class Input {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static glm::vec2 MousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    // Wheel notches turned this frame: positive away from the player (to see what lies above).
    static float MouseScrollDelta();
    // The text the keyboard typed this frame (UTF-8), in order.
    static const std::string& TypedText();

    // While a text line holds the keyboard (the development console, open), the game sees no key go
    // down and no text typed: a letter typed into the line must never act as a game key. The holder
    // reads the keyboard through HeldKeyDown and HeldTypedText, which see it whoever holds it.
    static void HoldKeyboard(bool held);
    static bool KeyboardHeld();
    static bool HeldKeyDown(KeyCode key);
    static const std::string& HeldTypedText();

    // A key that stands for a touch (the board's focus ring) presses the screen at `screenPosition`
    // in the next frame and lets go in the one after, exactly as a finger would; the pointer's own
    // moves meanwhile leave that press where it is. TouchFromKeys says whether this frame's touch is
    // such a press, so that what follows real pointers can tell them apart.
    static void PressFromKeys(glm::vec2 screenPosition);
    static bool TouchFromKeys();

    // Called by the backend once per frame before the events of that frame.
    static void BeginFrame();
    // The touch as it stands: whether the screen is held, and where.
    struct Touch {
        bool held = false;
        glm::vec2 position{0.f};
    };
    static Touch CurrentTouch();
    // Drops what this frame's events brought, as BeginFrame does, and puts the touch back as `kept`:
    // a play watched again takes no input from its watcher. Keys held stay held.
    static void Forget(Touch kept);
    static void SetTouch(bool down, glm::vec2 screenPosition);
    static void MoveTouch(glm::vec2 screenPosition);
    static void AddScroll(float notches);
    static void SetKey(KeyCode key, bool down);
    // A key held long enough to repeat goes down again (the arrows and Tab, to walk on).
    static void RepeatKey(KeyCode key);
    static void AddTypedText(std::string_view text);
    static void Reset();
};

}  // namespace engine
