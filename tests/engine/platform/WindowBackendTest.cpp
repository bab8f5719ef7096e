/*
 * Runs the window backend on SDL's dummy video driver, pushes made-up events into SDL's queue and
 * checks what Input reports after each PollEvents, and which part of the window the renderer
 * covers after Present. The queue belongs to the whole process, so the fixture drains it before a
 * test pushes its own events. A test outside the fixture clears the display variables and expects
 * that no window is made.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"

namespace {

// Where no display answers, SDL would open its display-less driver on its own: a window no one sees.
TEST(WindowBackendNoDisplayTest, OpensNoWindowUnlessADisplayLessDriverIsAskedFor) {
    // Clears the three variables for the length of the test. The destructor puts back those that
    // had a value; the others were unset before and stay so.
    struct SavedEnvironment {
        std::vector<std::pair<const char*, std::optional<std::string>>> saved;
        SavedEnvironment() {
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
                const char* value = std::getenv(name);
                // The value is copied into a string, as the pointer from getenv may not outlive
                // the unsetenv below.
                saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
                unsetenv(name);
            }
        }
        ~SavedEnvironment() {
            for (const auto& [name, value] : saved)
                if (value) setenv(name, value->c_str(), 1);
        }
    } environment;
    EXPECT_EQ(engine::CreateWindowBackend(540, 960, false), nullptr);
}

// The window backend on SDL's display-less driver, fed events as the system would.
class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it must be set before the backend
        // is created.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Input::Reset();
        backend = engine::CreateWindowBackend(540, 960, false);
        // A skip here leaves the test body out, but TearDown still runs, so it has to cope with a
        // null backend.
        if (!backend) GTEST_SKIP() << "no window on the dummy video driver";
        while (SDL_PollEvent(nullptr)) backend->PollEvents();
        // One more poll on the drained queue, so that a test does not start in a frame that has
        // just handled an event.
        backend->PollEvents();
    }
    void TearDown() override {
        backend.reset();
        engine::Input::Reset();
    }

    // Both kinds of event hit the middle of the 540 by 960 window: a mouse event carries window
    // pixels, a finger event a fraction of the window from 0 to 1.
    static void Push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = 270;
            event.button.y = 480;
        } else {
            event.tfinger.fingerId = 7;
            event.tfinger.x = 0.5f;
            event.tfinger.y = 0.5f;
        }
        SDL_PushEvent(&event);
    }

    // The backend's own window: the only one open.
    static SDL_Window* Window() {
        // SDL counts window ids up from 1, so a window opened after others were closed may have a
        // higher one; the first id that resolves is taken.
        for (Uint32 id = 1; id < 10000; ++id)
            if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
        return nullptr;
    }

    static void PressF11() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&event);
        }
    }

    std::unique_ptr<engine::Backend> backend;
};

TEST_F(WindowBackendTest, EachPressAndReleaseOfQuickClicksHasAFrameOfItsOwn) {
    for (const auto& [down, up] :
         {std::pair{SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}, std::pair{SDL_FINGERDOWN, SDL_FINGERUP}}) {
        SCOPED_TRACE(down);
        Push(down);
        Push(up);
        Push(down);
        Push(up);
        // Four events wait in the queue, and four polls must take them one by one. A poll that
        // took a press together with its release would fail the checks of the held button.
        for (int click = 0; click < 2; ++click) {
            ASSERT_TRUE(backend->PollEvents());
            EXPECT_TRUE(engine::Input::GetMouseButtonDown());
            EXPECT_FALSE(engine::Input::GetMouseButtonUp());
            EXPECT_TRUE(engine::Input::GetMouseButton()) << "held for a frame";
            // The window's middle in view units: 270 * 720 / 540 = 360 across and 480 * 1280 / 960
            // = 640 down.
            EXPECT_NEAR(engine::Input::MousePosition().x, 360.f, 1.f);
            EXPECT_NEAR(engine::Input::MousePosition().y, 640.f, 1.f);
            ASSERT_TRUE(backend->PollEvents());
            EXPECT_TRUE(engine::Input::GetMouseButtonUp());
            EXPECT_FALSE(engine::Input::GetMouseButtonDown());
            EXPECT_FALSE(engine::Input::GetMouseButton());
        }
        // With the queue used up, the release must not be reported for a second frame.
        ASSERT_TRUE(backend->PollEvents());
        EXPECT_FALSE(engine::Input::GetMouseButtonUp());
    }
}

// However the renderer was left by the changes of size it heard of (or missed), a frame is drawn
// over the whole window as it is now, and leaving full screen gives the window its size back.
TEST_F(WindowBackendTest, EveryFrameFillsTheWindowAsItIsAfterAnyChangeOfSizeOrMode) {
    SDL_Window* window = Window();
    ASSERT_NE(window, nullptr);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    ASSERT_NE(renderer, nullptr);
    const auto expectWholeOutput = [renderer](const char* after) {
        SCOPED_TRACE(after);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(renderer, &viewport);
        EXPECT_EQ(viewport.x, 0);
        EXPECT_EQ(viewport.y, 0);
        EXPECT_EQ(viewport.w, w);
        EXPECT_EQ(viewport.h, h);
    };

    // A viewport left at the full screen's size when the window came back.
    const SDL_Rect stale{0, 0, 1080, 1920};
    SDL_RenderSetViewport(renderer, &stale);
    backend->Present();
    expectWholeOutput("a stale viewport");

    for (int press = 1; press <= 2; ++press) {
        PressF11();
        ASSERT_TRUE(backend->PollEvents());
        // Changing the mode can queue window events of its own; this poll takes them in before the
        // frame is drawn.
        ASSERT_TRUE(backend->PollEvents());
        backend->Present();
        expectWholeOutput(press == 1 ? "full screen" : "back in the window");
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // The desktop full-screen flag includes the bit of plain full screen, so zero rules out both.
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

}  // namespace
