#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/services/Log.h"

namespace {

// A controller plugged into the running game, as SDL's virtual joystick: the window backend (on
// SDL's display-less driver) opens it through the game-controller interface and hands its buttons
// to the game as keys.
class GameControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The display-less window never has the focus, without which SDL keeps a controller's events
        // from the game.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        engine::Input::Reset();
        previousSink = engine::Log::SetSink([this](std::string_view line) {
            if (line.find("game controller") != std::string_view::npos) logged.emplace_back(line);
        });
        backend = engine::CreateWindowBackend(540, 960, false);
        if (!backend) GTEST_SKIP() << "no window on the dummy video driver";
        Frames(2);
    }
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        backend.reset();
        engine::Log::SetSink(previousSink);
        engine::Input::Reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(backend->PollEvents());
    }
    // Plugs in a pad with every button and axis of a game controller.
    void PlugIn() {
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "Test Pad";
        device = SDL_JoystickAttachVirtualEx(&pad);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }
    void Press(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }

    std::unique_ptr<engine::Backend> backend;
    engine::Log::Sink previousSink;
    std::vector<std::string> logged;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(GameControllersTest, APadPluggedInWhileTheGameRunsPressesKeysAndIsNamedComingAndGoing) {
    PlugIn();
    Frames(2);
    EXPECT_EQ(logged, std::vector<std::string>{"meadowpop: game controller connected: Test Pad"});

    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Right));
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    Press(SDL_CONTROLLER_BUTTON_A, true);
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Return));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Right));

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32000);
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Up)) << "the stick leans up";

    SDL_JoystickClose(joystick);
    joystick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    device = -1;
    Frames(2);
    EXPECT_EQ(logged.back(), "meadowpop: game controller removed: Test Pad");
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Return)) << "let go with the pad";
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Up));
}

}  // namespace
