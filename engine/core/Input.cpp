/*
 * Keeps one shared snapshot of touch and keyboard that the getters read. BeginFrame clears what
 * lasts a single frame (presses, releases, scroll, typed text), then the feeding calls such as
 * SetTouch and SetKey record the new events, while held buttons and keys carry over. BeginFrame
 * also plays out presses made by keys, one stage per frame.
 */
#include "engine/core/Input.h"

#include <array>
#include <optional>

namespace engine {
namespace {
// Where a press made by a key stands: queued for the next frame, held down this frame, let go this frame.
enum class KeyTouch { None, Down, Up };

struct State {
    bool held = false, pressed = false, released = false;
    glm::vec2 position{0.f};
    // Where the pointer itself is, while a press from keys holds `position` elsewhere.
    glm::vec2 pointer{0.f};
    float scroll = 0.f;
    std::string typed;
    bool keyboardHeld = false;
    std::array<bool, static_cast<int>(KeyCode::Count)> keys{}, keysDown{};
    // A single slot: a second request before the first has started replaces it.
    std::optional<glm::vec2> keyTouchQueued;
    KeyTouch keyTouch = KeyTouch::None;
} state;
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && state.pressed; }
bool Input::GetMouseButton(int button) { return button == 0 && state.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state.released; }
glm::vec2 Input::MousePosition() { return state.position; }
bool Input::GetKeyDown(KeyCode key) { return !state.keyboardHeld && HeldKeyDown(key); }
bool Input::GetKey(KeyCode key) { return !state.keyboardHeld && state.keys[static_cast<int>(key)]; }
float Input::MouseScrollDelta() { return state.scroll; }
// Returns a reference, so the blank answer needs a string that outlives the call.
const std::string& Input::TypedText() {
    static const std::string nothing;
    return state.keyboardHeld ? nothing : state.typed;
}

void Input::HoldKeyboard(bool held) { state.keyboardHeld = held; }
bool Input::KeyboardHeld() { return state.keyboardHeld; }
bool Input::HeldKeyDown(KeyCode key) { return state.keysDown[static_cast<int>(key)]; }
const std::string& Input::HeldTypedText() { return state.typed; }

void Input::PressFromKeys(glm::vec2 screenPosition) { state.keyTouchQueued = screenPosition; }
bool Input::TouchFromKeys() { return state.keyTouch != KeyTouch::None; }

void Input::BeginFrame() {
    state.pressed = state.released = false;
    state.scroll = 0.f;
    state.typed.clear();
    state.keysDown.fill(false);
    // A press queued during frame 1 is pressed and held in frame 2, released in frame 3, and in
    // frame 4 the position returns to the pointer. The release frame still reports the pressed
    // spot, so down and up land on the same place.
    switch (state.keyTouch) {
        case KeyTouch::Down:
            state.held = false;
            state.released = true;
            state.keyTouch = KeyTouch::Up;
            break;
        case KeyTouch::Up:
            state.keyTouch = KeyTouch::None;
            // The state is None again from here, so a waiting press can start in this same frame.
            state.position = state.pointer;
            break;
        case KeyTouch::None: break;
    }
    // A finger or button still down keeps the screen: the key's press waits for it to lift.
    if (state.keyTouch == KeyTouch::None && state.keyTouchQueued && !state.held) {
        state.position = *state.keyTouchQueued;
        state.keyTouchQueued.reset();
        state.held = state.pressed = true;
        state.keyTouch = KeyTouch::Down;
    }
}

Input::Touch Input::CurrentTouch() { return {state.held, state.position}; }

void Input::Forget(Touch kept) {
    state.pressed = state.released = false;
    state.scroll = 0.f;
    state.typed.clear();
    state.keysDown.fill(false);
    state.keyTouchQueued.reset();
    state.keyTouch = KeyTouch::None;
    // Set without raising pressed or released, so restoring the touch doesn't look like a new tap.
    state.held = kept.held;
    state.pointer = state.position = kept.position;
}

void Input::SetTouch(bool down, glm::vec2 screenPosition) {
    // The pointer pressing or lifting takes the screen back from a press made by keys.
    state.keyTouch = KeyTouch::None;
    state.pointer = state.position = screenPosition;
    // Edges come only from a change of `held`, so a repeated down is no second press. A tap that
    // starts and ends within one frame leaves both pressed and released set, with held false.
    if (down && !state.held) state.pressed = true;
    if (!down && state.held) state.released = true;
    state.held = down;
}

void Input::MoveTouch(glm::vec2 screenPosition) {
    state.pointer = screenPosition;
    // During a key's press only `pointer` follows the mouse; BeginFrame copies it back once the
    // press is over.
    if (state.keyTouch == KeyTouch::None) state.position = screenPosition;
}

void Input::AddScroll(float notches) { state.scroll += notches; }

void Input::SetKey(KeyCode key, bool down) {
    const int k = static_cast<int>(key);
    // Only the change from up to down counts, so repeated down events for a held key are ignored
    // here; RepeatKey is the way to signal them.
    if (down && !state.keys[k]) state.keysDown[k] = true;
    state.keys[k] = down;
}

void Input::RepeatKey(KeyCode key) {
    const int k = static_cast<int>(key);
    // A repeat for a key that isn't held, for instance after Reset, does nothing.
    if (state.keys[k]) state.keysDown[k] = true;
}

void Input::AddTypedText(std::string_view text) { state.typed += text; }

void Input::Reset() { state = State{}; }

}  // namespace engine
