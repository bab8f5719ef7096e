/*
 * Checks how touches and the wheel reach the UI: which graphic is picked, when a button clicks,
 * when a list scrolls and when the board is left to take the touch. The fixture adds an
 * EventSystem to the world, and buttons made with MakeButton write their names to a shared list,
 * so a test reads the clicks and their order from it. Elements are placed in canvas units from the
 * centre, while touches are given in view pixels, so a button at x = -200 is touched at 160.
 * Whether input is on is static state that outlives a single test.
 */
#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

// Centre of the view: (360, 640) in view pixels, the canvas origin.
class EventSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        // A test may end with input switched off, which would silence the tests after it in the
        // same process.
        EventSystem::SetInputEnabled(true);
        UiFixture::TearDown();
    }
    Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 position) {
        auto* image = Element<Image>(name, parent, {100.f, 100.f}, position);
        auto* button = image->gameObject->AddComponent<Button>();
        // The name is captured by value, because the handler runs long after this call has
        // returned.
        button->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    void Tap(glm::vec2 at) {
        Touch(true, at);
        Touch(false, at);
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, PicksTheTopMostTarget) {
    auto* below = Element<Image>("below", nullptr, {200.f, 200.f});
    auto* above = Element<Text>("above", nullptr, {50.f, 50.f});
    auto* passThrough = Element<Image>("passThrough", nullptr, {300.f, 300.f});
    passThrough->raycastTarget = false;
    // The image made last also covers this point, but it is no raycast target, so the text beneath
    // it is picked.
    EXPECT_EQ(EventSystem::Pick({360.f, 640.f}), above);
    // 60 from the centre is outside the text, which reaches 25, and inside the image, which
    // reaches 100. At 140 only the image that takes no touches is left.
    EXPECT_EQ(EventSystem::Pick({360.f + 60.f, 640.f}), below);
    EXPECT_EQ(EventSystem::Pick({360.f + 140.f, 640.f}), nullptr);

    auto* higher = GameObject::Create("higherCanvas")->AddComponent<Canvas>();
    higher->sortingLayer = SortingLayers::Panel;
    auto* panelImage = Element<Image>("panelMask", higher->gameObject, {10.f, 10.f});
    EXPECT_EQ(EventSystem::Pick({360.f, 640.f}), panelImage) << "a higher sorting layer wins over hierarchy order";
}

TEST_F(EventSystemTest, ClicksOnPressAndReleaseOverTheSameButton) {
    Button* button = MakeButton("play", nullptr, {0.f, 0.f});
    const glm::vec3 scale = button->transform().localScale;
    Touch(true, {360.f, 640.f});
    EXPECT_TRUE(clicks.empty()) << "no click on the way down";
    EXPECT_LT(button->transform().localScale.x, scale.x) << "pressed feedback";
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // The release may wander: 5 pixels away is still over the button, which reaches 50 from its
    // centre.
    Touch(false, {365.f, 645.f});
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
    EXPECT_EQ(button->transform().localScale, scale);
}

TEST_F(EventSystemTest, ReleasingAwayOrOnAnotherButtonDoesNotClick) {
    MakeButton("left", nullptr, {-200.f, 0.f});
    MakeButton("right", nullptr, {200.f, 0.f});
    Touch(true, {160.f, 640.f});
    // The touch is still down as it gets to the other button. The press began on the left one, so
    // a release here clicks neither of them.
    Touch(true, {560.f, 640.f});
    Touch(false, {560.f, 640.f});
    Touch(true, {160.f, 640.f});
    Touch(false, {360.f, 100.f});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, AChildTargetPressesTheButtonAboveIt) {
    Button* button = MakeButton("withLabel", nullptr, {0.f, 0.f});
    // The label lies in front of the button and is the graphic that gets hit, so the press has to
    // be passed up to the parent.
    Element<Text>("label", button->gameObject, {80.f, 40.f});
    Tap({360.f, 640.f});
    EXPECT_EQ(clicks, std::vector<std::string>{"withLabel"});
}

TEST_F(EventSystemTest, NotInteractableButtonsAndSwitchedOffInputDoNothing) {
    Button* button = MakeButton("locked", nullptr, {0.f, 0.f});
    button->interactable = false;
    Tap({360.f, 640.f});
    // Made interactable again first, so that the next tap can be stopped only by the input switch.
    button->interactable = true;
    EventSystem::SetInputEnabled(false);
    Tap({360.f, 640.f});
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "the board gets the touch";
    EXPECT_TRUE(clicks.empty());
    EventSystem::SetInputEnabled(true);
    Tap({360.f, 640.f});
    EXPECT_EQ(clicks, std::vector<std::string>{"locked"});
}

TEST_F(EventSystemTest, SwitchingOffDuringAPressCancelsIt) {
    Button* button = MakeButton("held", nullptr, {0.f, 0.f});
    Touch(true, {360.f, 640.f});
    EventSystem::SetInputEnabled(false);
    EXPECT_FALSE(button->IsPressed());
    // Input comes back before the release, which must not bring the cancelled press back to life.
    EventSystem::SetInputEnabled(true);
    Touch(false, {360.f, 640.f});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, DraggingAListDoesNotClickTheButtonInItUnlessItsScrollingIsOff) {
    for (bool scrolling : {true, false}) {
        clicks.clear();
        auto* scroll = Element<ScrollRect>("list", nullptr, {400.f, 400.f});
        auto* content = Element<Image>("content", scroll->gameObject, {400.f, 1000.f});
        scroll->content = &content->Rect();
        scroll->SetEnabled(scrolling);
        MakeButton("inList", content->gameObject, {0.f, 0.f});
        Touch(true, {360.f, 640.f});
        Input::BeginFrame();
        Input::MoveTouch({360.f, 620.f});
        Frame();
        Touch(false, {360.f, 620.f});
        // One check covers both passes. While the list scrolls, the drag takes the press away from
        // the button; with scrolling off, the same touch ends 20 pixels from where it began, still
        // over the button, and clicks.
        EXPECT_EQ(clicks.empty(), scrolling);
        if (scrolling) {
            // 1 is the top end and 0 the bottom, so anything below 1 means the list has moved.
            EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.f);
        }
        // The first list must be gone before the second pass builds another in the same place, or
        // both would lie under the touch.
        GameObject::Destroy(scroll->gameObject);
        Frame();
    }
}

TEST_F(EventSystemTest, TheWheelScrollsOnlyTheListUnderThePointerAndOnlyWhileInputIsOn) {
    auto* scroll = Element<ScrollRect>("list", nullptr, {400.f, 400.f});
    auto* content = Element<Image>("content", scroll->gameObject, {400.f, 1000.f});
    scroll->content = &content->Rect();
    // Starting halfway leaves room to move both ways; at an end, a turn of the wheel could be
    // lost.
    scroll->SetVerticalNormalizedPosition(0.5f);
    const float middle = scroll->VerticalNormalizedPosition();
    auto wheel = [](glm::vec2 at, float notches) {
        Input::BeginFrame();
        Input::MoveTouch(at);
        Input::AddScroll(notches);
        Frame();
    };
    wheel({360.f, 640.f}, 1.f);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), middle) << "turned away, the list shows what lies above";
    const float above = scroll->VerticalNormalizedPosition();
    wheel({360.f, 640.f}, 0.f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), above) << "a turn counts in its own frame only";
    // The list reaches 200 to either side of the centre, so 300 is well clear of it.
    wheel({360.f + 300.f, 640.f}, -1.f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), above) << "the pointer is beside the list";
    EventSystem::SetInputEnabled(false);
    wheel({360.f, 640.f}, -1.f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), above) << "input is off";
    EventSystem::SetInputEnabled(true);
    // Far more notches than the list has room for, to show that the position stops at exactly 0.
    wheel({360.f, 640.f}, -30.f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0.f) << "held at the bottom end";
}

TEST_F(EventSystemTest, NoUiUnderTheTouchLeavesItToTheBoard) {
    Element<Image>("corner", nullptr, {10.f, 10.f}, {-300.f, 600.f});
    Touch(true, {360.f, 640.f});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

}  // namespace
