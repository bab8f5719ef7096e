/*
 * Shrinks the button on a press, restores the saved scale on release, and fires onClick only while
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Transform.h"

namespace engine {

void Button::Press() {
    if (!interactable || pressed_) return;
    pressed_ = true;
    releasedScale_ = transform().localScale;
    transform().localScale = releasedScale_ * pressedScale;
}

void Button::Release(bool overButton) {
    if (!pressed_) return;
    // Cleared before onClick runs, so a handler that disables the button finds no press left to
    // release.
    pressed_ = false;
    transform().localScale = releasedScale_;
    if (overButton && interactable) onClick.Invoke();
}

void Button::Click() {
    if (interactable) onClick.Invoke();
}

void Button::OnDisable() { Release(false); }

}  // namespace engine
