/*
 * Checks how a press made from keys shares one touch with the pointer: it waits for BeginFrame, is
 * down for one frame and is released in the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace engine;

namespace {

TEST(InputTest, APressFromKeysHoldsOneFrameWhereItWasAimedWhateverThePointerDoes) {
    Input::Reset();
    Input::MoveTouch({10.f, 10.f});
    Input::PressFromKeys({300.f, 400.f});
    EXPECT_FALSE(Input::GetMouseButtonDown()) << "it lands in the next frame";
    Input::BeginFrame();
    // Moving the pointer mid-press must not shift the press; 50, 60 shows only after the release
    // frame.
    Input::MoveTouch({50.f, 60.f});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::TouchFromKeys());
    EXPECT_EQ(Input::MousePosition(), glm::vec2(300.f, 400.f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_EQ(Input::MousePosition(), glm::vec2(300.f, 400.f));
    Input::BeginFrame();
    EXPECT_FALSE(Input::TouchFromKeys());
    EXPECT_EQ(Input::MousePosition(), glm::vec2(50.f, 60.f)) << "the pointer's place comes back";

    Input::SetTouch(true, {1.f, 1.f});
    Input::PressFromKeys({300.f, 400.f});
    Input::BeginFrame();
    EXPECT_FALSE(Input::TouchFromKeys()) << "a finger still down keeps the screen";
    // The press asked for earlier was held back, not dropped, so lifting the finger lets it land
    // next frame.
    Input::SetTouch(false, {1.f, 1.f});
    Input::BeginFrame();
    EXPECT_TRUE(Input::TouchFromKeys());
    Input::Reset();
}

}  // namespace
