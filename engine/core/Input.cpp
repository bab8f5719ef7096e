#include "engine/core/Input.h"

#include <array>

namespace engine {
namespace {
struct State {
    bool held = false, pressed = false, released = false;
    glm::vec2 position{0.f};
    float scroll = 0.f;
    std::string typed;
    bool keyboardHeld = false;
    std::array<bool, static_cast<int>(KeyCode::Count)> keys{}, keysDown{};
} state;
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && state.pressed; }
bool Input::GetMouseButton(int button) { return button == 0 && state.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state.released; }
glm::vec2 Input::MousePosition() { return state.position; }
bool Input::GetKeyDown(KeyCode key) { return !state.keyboardHeld && HeldKeyDown(key); }
bool Input::GetKey(KeyCode key) { return !state.keyboardHeld && state.keys[static_cast<int>(key)]; }
float Input::MouseScrollDelta() { return state.scroll; }
const std::string& Input::TypedText() {
    static const std::string nothing;
    return state.keyboardHeld ? nothing : state.typed;
}

void Input::HoldKeyboard(bool held) { state.keyboardHeld = held; }
bool Input::KeyboardHeld() { return state.keyboardHeld; }
bool Input::HeldKeyDown(KeyCode key) { return state.keysDown[static_cast<int>(key)]; }
const std::string& Input::HeldTypedText() { return state.typed; }

void Input::BeginFrame() {
    state.pressed = state.released = false;
    state.scroll = 0.f;
    state.typed.clear();
    state.keysDown.fill(false);
}

void Input::SetTouch(bool down, glm::vec2 screenPosition) {
    state.position = screenPosition;
    if (down && !state.held) state.pressed = true;
    if (!down && state.held) state.released = true;
    state.held = down;
}

void Input::MoveTouch(glm::vec2 screenPosition) { state.position = screenPosition; }

void Input::AddScroll(float notches) { state.scroll += notches; }

void Input::SetKey(KeyCode key, bool down) {
    const int k = static_cast<int>(key);
    if (down && !state.keys[k]) state.keysDown[k] = true;
    state.keys[k] = down;
}

void Input::AddTypedText(std::string_view text) { state.typed += text; }

void Input::Reset() { state = State{}; }

}  // namespace engine
