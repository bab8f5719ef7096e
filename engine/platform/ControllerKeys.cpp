#include "engine/platform/ControllerKeys.h"

#include <cmath>

namespace engine {
namespace {
using Button = ControllerKeys::Button;

// The place in kKeys of the key each button presses, in the order of Button: the d-pad's arrows,
// Return, Escape twice (B and Back), Page Up, Page Down.
constexpr std::array<std::size_t, static_cast<std::size_t>(Button::Count)> kKeyOfButton{0, 1, 2, 3, 4, 5, 5, 6, 7};

// Whether the stick stands for the arrow one way along an axis, leaning `lean` that way now.
bool Leans(float lean, bool leaned) { return lean >= (leaned ? ControllerKeys::kLetGo : ControllerKeys::kDeadZone); }
}  // namespace

void ControllerKeys::SetButton(Button button, bool down) {
    if (button != Button::Count) buttons_[static_cast<std::size_t>(button)] = down;
}

void ControllerKeys::SetStick(glm::vec2 lean) {
    // Only the axis it leans along most: a stick pushed up and a little aside means up.
    const bool vertical = std::abs(lean.y) >= std::abs(lean.x);
    stick_[0] = vertical && Leans(-lean.y, stick_[0]);
    stick_[1] = vertical && Leans(lean.y, stick_[1]);
    stick_[2] = !vertical && Leans(-lean.x, stick_[2]);
    stick_[3] = !vertical && Leans(lean.x, stick_[3]);
}

bool ControllerKeys::Held(std::size_t key) const {
    if (key < stick_.size() && stick_[key]) return true;
    for (std::size_t b = 0; b < buttons_.size(); ++b)
        if (buttons_[b] && kKeyOfButton[b] == key) return true;
    return false;
}

void ControllerKeys::Update(double now) {
    const bool keyboardHeld = Input::KeyboardHeld();
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        Key& key = keys_[k];
        const bool held = Held(k);
        if (!held) key.spent = false;
        else if (keyboardHeld) key.spent = true;
        const bool press = held && !key.spent;
        if (press != key.pressed) {
            key.pressed = press;
            Input::SetKey(kKeys[k], press);
            key.nextRepeat = now + kRepeatDelay;
        } else if (press && k < stick_.size() && now >= key.nextRepeat) {
            Input::RepeatKey(kKeys[k]);
            key.nextRepeat = now + kRepeatInterval;
        }
    }
}

void ControllerKeys::ReleaseAll() {
    buttons_.fill(false);
    stick_.fill(false);
}

}  // namespace engine
