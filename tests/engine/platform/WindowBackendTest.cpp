#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"

namespace {

// The window backend on SDL's display-less driver, fed events as the system would.
class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Input::Reset();
        backend = engine::CreateWindowBackend(540, 960, false);
        if (!backend) GTEST_SKIP() << "no window on the dummy video driver";
        while (SDL_PollEvent(nullptr)) backend->PollEvents();
        backend->PollEvents();
    }
    void TearDown() override {
        backend.reset();
        engine::Input::Reset();
    }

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
        for (int click = 0; click < 2; ++click) {
            ASSERT_TRUE(backend->PollEvents());
            EXPECT_TRUE(engine::Input::GetMouseButtonDown());
            EXPECT_FALSE(engine::Input::GetMouseButtonUp());
            EXPECT_TRUE(engine::Input::GetMouseButton()) << "held for a frame";
            EXPECT_NEAR(engine::Input::MousePosition().x, 360.f, 1.f);
            EXPECT_NEAR(engine::Input::MousePosition().y, 640.f, 1.f);
            ASSERT_TRUE(backend->PollEvents());
            EXPECT_TRUE(engine::Input::GetMouseButtonUp());
            EXPECT_FALSE(engine::Input::GetMouseButtonDown());
            EXPECT_FALSE(engine::Input::GetMouseButton());
        }
        ASSERT_TRUE(backend->PollEvents());
        EXPECT_FALSE(engine::Input::GetMouseButtonUp());
    }
}

}  // namespace
