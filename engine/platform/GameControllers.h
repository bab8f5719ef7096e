#pragma once
#include <cstdint>
#include <map>

#include "engine/platform/ControllerKeys.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The game controllers plugged in, read through SDL's game-controller interface and the mapping
// database SDL carries, whether they were there at the start or are plugged in or pulled out while
// the game runs. Their buttons reach the game as key presses (ControllerKeys). One line in the log
// names each controller as it comes and goes.
class GameControllers {
public:
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Takes a controller's event; false for any other event.
    bool Handle(const SDL_Event& event);
    // Once per frame, after that frame's events.
    void Update();

private:
    void Open(int deviceIndex);
    void Close(std::int32_t id);

    bool started_ = false;
    // By SDL's instance id of the joystick.
    std::map<std::int32_t, _SDL_GameController*> open_;
    ControllerKeys keys_;
};

}  // namespace engine
