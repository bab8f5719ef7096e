#pragma once
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

enum class KeyCode { Escape, D, F11, Backquote, Return, Backspace, Control, Shift, Count };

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

    // Called by the backend once per frame before the events of that frame.
    static void BeginFrame();
    static void SetTouch(bool down, glm::vec2 screenPosition);
    static void MoveTouch(glm::vec2 screenPosition);
    static void AddScroll(float notches);
    static void SetKey(KeyCode key, bool down);
    static void AddTypedText(std::string_view text);
    static void Reset();
};

}  // namespace engine
