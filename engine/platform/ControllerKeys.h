#pragma once
#include <array>
#include <cstddef>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"

namespace engine {

// A game controller read as the keyboard, so that the focus moves exactly as by the keys: the d-pad
// and the left stick are the arrows, A is Return, B and Back are Escape, the shoulders Page Up and
// Page Down. An arrow held goes on as a held key does. While a text line holds the keyboard (the
// development console) the controller presses nothing, neither into the line nor behind it, and a
// button held then counts again only once it has been let go.
class ControllerKeys {
public:
    enum class Button { Up, Down, Left, Right, A, B, Back, LeftShoulder, RightShoulder, Count };

    // How far the stick leans, of its whole travel, before it stands for an arrow; it lets go a
    // little nearer the middle, so that a thumb resting on the edge does not flicker.
    static constexpr float kDeadZone = 0.5f;
    static constexpr float kLetGo = 0.4f;
    // Seconds an arrow is held before it goes on, and between its later presses.
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.12;

    void SetButton(Button button, bool down);
    // The left stick, each axis from -1 to 1, y growing downwards.
    void SetStick(glm::vec2 lean);
    // Once per frame, after that frame's events, at `now` seconds of a steady clock: the keys go down
    // or up as the controller says, and arrows held long enough go on.
    void Update(double now);
    // Lets go of everything (a controller pulled out).
    void ReleaseAll();

    // The keys a controller presses, the four arrows first.
    static constexpr std::array<KeyCode, 8> kKeys{KeyCode::Up,     KeyCode::Down,   KeyCode::Left,
                                                  KeyCode::Right,  KeyCode::Return, KeyCode::Escape,
                                                  KeyCode::PageUp, KeyCode::PageDown};

private:
    struct Key {
        bool pressed = false;  // down in Input now
        bool spent = false;    // held while the keyboard was held: counts again once let go
        double nextRepeat = 0.0;
    };
    // Whether a button or the stick holds key kKeys[key].
    bool Held(std::size_t key) const;

    std::array<bool, static_cast<std::size_t>(Button::Count)> buttons_{};
    std::array<bool, 4> stick_{};  // the arrows, in the order of kKeys
    std::array<Key, kKeys.size()> keys_{};
};

}  // namespace engine
