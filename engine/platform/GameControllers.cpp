/*
 * Feeds SDL's controller events into one ControllerKeys shared by all open controllers, which
 * turns them into key presses. Handle only records what is held or opens and closes devices;
 * Update, called after the frame's events, makes the presses happen. Open and Close keep the map
 * of SDL handles, which this class owns until removal or destruction.
 */
#include "engine/platform/GameControllers.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/services/Log.h"

namespace engine {
namespace {
using Button = ControllerKeys::Button;

// Empty for a button that stands for no key; Handle still takes its event.
std::optional<Button> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Button::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Button::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Button::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Button::Right;
        case SDL_CONTROLLER_BUTTON_A: return Button::A;
        case SDL_CONTROLLER_BUTTON_B: return Button::B;
        case SDL_CONTROLLER_BUTTON_BACK: return Button::Back;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Button::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Button::RightShoulder;
        default: return std::nullopt;
    }
}

std::string NameOf(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name && *name ? name : "a controller without a name";
}

// Brings SDL's 16-bit axis to the scale of the stick thresholds: 16384 gives just over 0.5 and
// reaches kDeadZone, 16383 falls just short.
float Lean(Sint16 axis) { return static_cast<float>(axis) / 32767.f; }
}  // namespace

GameControllers::GameControllers() {
    // SDL announces the controllers already plugged in as added ones, in the first events.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Log::Error(std::string("no game controllers can be read: ") + SDL_GetError());
}

GameControllers::~GameControllers() {
    // The handles are closed while the subsystem that issued them still runs. It is quit only if
    // its start succeeded, as SDL counts starts and quits.
    for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<Button> button = ButtonOf(event.cbutton.button))
                keys_.SetButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // An event carries one axis, but SetStick weighs both against each other, so both
                // are read from the controller's current state.
                SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.caxis.which);
                if (controller)
                    keys_.SetStick({Lean(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)),
                                    Lean(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY))});
            }
            return true;
        default: return false;
    }
}

// Milliseconds become the seconds that the repeat delays are measured in: 1500 ticks are 1.5.
void GameControllers::Update() { keys_.Update(static_cast<double>(SDL_GetTicks64()) / 1000.0); }

// Takes a device index, which is what SDL sends on arrival; the removal event carries the instance
// id instead, so the map is keyed by that.
void GameControllers::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Error(std::string("a game controller was plugged in but cannot be read: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Announced twice (at the start and again), it is open already.
    if (!open_.emplace(id, controller).second) {
        // SDL counts the opens of a device, so this gives back only the second one and the handle
        // in the map stays valid.
        SDL_GameControllerClose(controller);
        return;
    }
    // On the diagnostics that always show: a player whose controller does nothing looks there first.
    Log::Error("game controller connected: " + NameOf(controller));
}

void GameControllers::Close(std::int32_t id) {
    const auto it = open_.find(id);
    if (it == open_.end()) return;
    // The name is read from the handle, so it is logged before the close.
    Log::Error("game controller removed: " + NameOf(it->second));
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    // What it held is let go with it.
    keys_.ReleaseAll();
}

}  // namespace engine
