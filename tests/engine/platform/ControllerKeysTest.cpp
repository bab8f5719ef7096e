/*
 * Tests how a controller's buttons and stick become key presses: which key each gives, when a held
 * arrow repeats and when a key is let go. The tests set the controller's state, run a frame at a
 * time of their choosing and then read the input state shared by the whole process, which the
 * fixture resets before and after each test. Time is passed in as plain seconds, so repeats are
 * tested without waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/ControllerKeys.h"

namespace engine {
namespace {

using Button = ControllerKeys::Button;

class ControllerKeysTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // One frame at `now`: the keys that went down in it.
    std::vector<KeyCode> Frame(double now) {
        // A key counts as gone down only in the frame of its press, so the input's frame has to
        // begin before the controller presses keys in it.
        Input::BeginFrame();
        keys.Update(now);
        std::vector<KeyCode> down;
        // The result comes in the order of kKeys, not in the order of pressing.
        for (const KeyCode key : ControllerKeys::kKeys)
            if (Input::GetKeyDown(key)) down.push_back(key);
        return down;
    }

    ControllerKeys keys;
};

struct ButtonCase {
    const char* name;
    Button button;
    KeyCode key;
};

class ControllerButtonTest : public ControllerKeysTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ControllerButtonTest, PressesItsKeyOnceAndLetsGoWithTheButton) {
    const ButtonCase c = GetParam();
    keys.SetButton(c.button, true);
    EXPECT_EQ(Frame(0.0), std::vector<KeyCode>{c.key});
    EXPECT_TRUE(Input::GetKey(c.key));
    // At 0.02 s even the arrows are far short of their repeat delay, so the check holds for keys
    // that repeat as well as for those that do not.
    EXPECT_TRUE(Frame(0.02).empty()) << "held, not pressed again";
    keys.SetButton(c.button, false);
    EXPECT_TRUE(Frame(0.04).empty());
    EXPECT_FALSE(Input::GetKey(c.key));
}

// B and Back share Escape: two buttons may give the same key.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ControllerButtonTest,
    testing::Values(ButtonCase{"DpadUp", Button::Up, KeyCode::Up}, ButtonCase{"DpadDown", Button::Down, KeyCode::Down},
                    ButtonCase{"DpadLeft", Button::Left, KeyCode::Left},
                    ButtonCase{"DpadRight", Button::Right, KeyCode::Right}, ButtonCase{"A", Button::A, KeyCode::Return},
                    ButtonCase{"B", Button::B, KeyCode::Escape}, ButtonCase{"Back", Button::Back, KeyCode::Escape},
                    ButtonCase{"LeftShoulder", Button::LeftShoulder, KeyCode::PageUp},
                    ButtonCase{"RightShoulder", Button::RightShoulder, KeyCode::PageDown}),
    [](const testing::TestParamInfo<ButtonCase>& param) { return std::string(param.param.name); });

// A negative y leans up. An empty list means that the lean presses nothing.
struct StickCase {
    const char* name;
    glm::vec2 lean;
    std::vector<KeyCode> pressed;
};

class ControllerStickTest : public ControllerKeysTest, public testing::WithParamInterface<StickCase> {};

TEST_P(ControllerStickTest, LeansPastTheDeadZoneAlongItsMainAxisAsAnArrow) {
    const StickCase c = GetParam();
    keys.SetStick(c.lean);
    EXPECT_EQ(Frame(0.0), c.pressed);
}

// In RightAndALittleUp both axes are far enough out to press, but only the larger one, 0.9 against
// 0.6, gives its arrow.
INSTANTIATE_TEST_SUITE_P(
    Leans, ControllerStickTest,
    testing::Values(StickCase{"Resting", {0.f, 0.f}, {}}, StickCase{"WithinTheDeadZone", {0.3f, -0.45f}, {}},
                    StickCase{"Up", {0.f, -0.8f}, {KeyCode::Up}}, StickCase{"Down", {0.1f, 0.9f}, {KeyCode::Down}},
                    StickCase{"Left", {-0.7f, 0.f}, {KeyCode::Left}},
                    StickCase{"RightAndALittleUp", {0.9f, -0.6f}, {KeyCode::Right}}),
    [](const testing::TestParamInfo<StickCase>& param) { return std::string(param.param.name); });

// Once over the dead zone, the stick holds its arrow until it comes back nearer the middle.
TEST_F(ControllerKeysTest, AStickAtTheEdgeOfTheDeadZoneDoesNotFlicker) {
    keys.SetStick({0.6f, 0.f});
    EXPECT_EQ(Frame(0.0), std::vector<KeyCode>{KeyCode::Right});
    // From rest 0.45 would press nothing, yet it keeps an arrow that 0.6 has pressed; the edge for
    // letting go lies lower, and 0.3 is past it.
    keys.SetStick({0.45f, 0.f});
    Frame(0.02);
    EXPECT_TRUE(Input::GetKey(KeyCode::Right));
    keys.SetStick({0.3f, 0.f});
    Frame(0.04);
    EXPECT_FALSE(Input::GetKey(KeyCode::Right));
}

// An arrow held goes on after a pause, then steadily; Return held does not.
TEST_F(ControllerKeysTest, AnArrowHeldGoesOnAndOtherButtonsDoNot) {
    keys.SetButton(Button::Down, true);
    keys.SetButton(Button::A, true);
    std::vector<double> downs, returns;
    // Frame 45 falls at 45 / 60 = 0.75 s. Repeats are due from 0.4, 0.52 and 0.64 s, and a fourth
    // could come at 0.76 s at the earliest, just after the last frame.
    for (int frame = 0; frame <= 45; ++frame) {
        const double now = frame / 60.0;
        // Whatever is not Down lands in returns, so an unexpected key would break the count of one
        // as well.
        for (const KeyCode key : Frame(now)) (key == KeyCode::Down ? downs : returns).push_back(now);
    }
    ASSERT_EQ(returns.size(), 1u);
    // 0, then 0.4 s, then every 0.12 s within the frames of 1/60 s: by 0.75 s, three more.
    ASSERT_EQ(downs.size(), 4u);
    // A repeat can only come on a frame, hence the tolerance of one frame's length.
    EXPECT_NEAR(downs[1], ControllerKeys::kRepeatDelay, 1.0 / 60.0);
    EXPECT_NEAR(downs[2] - downs[1], ControllerKeys::kRepeatInterval, 1.0 / 60.0);
}

// The development console holds the keyboard: the controller neither types into it nor acts behind
// it, and a button held meanwhile must be pressed anew once the console has closed.
TEST_F(ControllerKeysTest, WhileTheKeyboardIsHeldNothingIsPressedUntilTheButtonIsPressedAnew) {
    keys.SetButton(Button::A, true);
    Frame(0.0);
    ASSERT_TRUE(Input::GetKey(KeyCode::Return));
    Input::HoldKeyboard(true);
    Frame(0.02);
    EXPECT_FALSE(Input::HeldKeyDown(KeyCode::Return));
    keys.SetButton(Button::B, true);
    Frame(0.04);
    EXPECT_FALSE(Input::HeldKeyDown(KeyCode::Escape)) << "the console is not closed by the controller";
    Input::HoldKeyboard(false);
    // Both buttons are still down here, A from before the hold and B from within it, and neither
    // may press its key now.
    EXPECT_TRUE(Frame(0.06).empty()) << "held through the console: spent";
    keys.SetButton(Button::A, false);
    // Lets the controller see the button up for a frame before it goes down again.
    Frame(0.08);
    keys.SetButton(Button::A, true);
    EXPECT_EQ(Frame(0.1), std::vector<KeyCode>{KeyCode::Return});
}

TEST_F(ControllerKeysTest, PulledOutItLetsGoOfWhatItHeld) {
    keys.SetButton(Button::RightShoulder, true);
    keys.SetStick({0.f, 1.f});
    Frame(0.0);
    keys.ReleaseAll();
    // Half a second is past the repeat delay, so a stick still taken as leaning would press Down
    // again in this frame.
    EXPECT_TRUE(Frame(0.5).empty()) << "no repeat of a stick that is gone";
    EXPECT_FALSE(Input::GetKey(KeyCode::PageDown));
    EXPECT_FALSE(Input::GetKey(KeyCode::Down));
}

}  // namespace
}  // namespace engine
