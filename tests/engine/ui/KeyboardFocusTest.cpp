/*
 * Drives keyboard focus the way a player does: keys are set in Input, frames are run, and the name
 * of the focused button is read back. Each test places named buttons and compares the names the
 * keys lead to with what the positions imply. Clicks land in a shared list, which tells moving the
 * focus apart from activating a button. The reading order is a static of KeyboardFocus, so the
 * fixture saves it, clears it for the test and puts it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

// Buttons laid out around the canvas origin, the view's centre (360, 640); y up in UI units.
class KeyboardFocusTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        focus = system->AddComponent<KeyboardFocus>();
        // An empty function stands for left to right here: the walks below start at the left until
        // a test sets its own.
        gameReading = KeyboardFocus::readsRightToLeft;
        KeyboardFocus::readsRightToLeft = {};
    }
    void TearDown() override {
        // The game wires the reading order once at start; later tests in this process rely on it.
        KeyboardFocus::readsRightToLeft = gameReading;
        UiFixture::TearDown();
    }
    std::function<bool()> gameReading;
    // The click handler copies the name but holds the fixture by pointer, so the button must not
    // be clicked once the fixture is gone.
    Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 position) {
        auto* image = Element<Image>(name, parent, {100.f, 80.f}, position);
        auto* button = image->gameObject->AddComponent<Button>();
        button->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    // One frame with the keys held down, then one with them up.
    static void Press(std::initializer_list<KeyCode> keys) {
        // Each half starts its own input frame, so press and release never share one, and all keys
        // of a chord such as Shift and Tab go down together.
        Input::BeginFrame();
        for (KeyCode key : keys) Input::SetKey(key, true);
        Frame();
        Input::BeginFrame();
        for (KeyCode key : keys) Input::SetKey(key, false);
        Frame();
    }
    // An empty string means either no focus or a hidden ring; the pointer test therefore looks for
    // the ring object as well.
    std::string FocusedName() const {
        const Component* focused = focus->Focused();
        return focused && focus->Shown() ? focused->gameObject->name : "";
    }
    // The names focus visits, one key press each.
    std::vector<std::string> Walk(std::initializer_list<KeyCode> keys, int presses) {
        std::vector<std::string> visited;
        for (int i = 0; i < presses; ++i) {
            Press(keys);
            visited.push_back(FocusedName());
        }
        return visited;
    }

    KeyboardFocus* focus = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(KeyboardFocusTest, TabWalksTheButtonsInReadingOrderEachWayAndAroundMirroredRightToLeft) {
    MakeButton("bottom", nullptr, {0.f, -300.f});
    MakeButton("topRight", nullptr, {200.f, 300.f});
    MakeButton("topLeft", nullptr, {-200.f, 310.f});
    MakeButton("offTheScreen", nullptr, {0.f, 3000.f});
    using Names = std::vector<std::string>;
    EXPECT_EQ(Walk({KeyCode::Tab}, 4), (Names{"topLeft", "topRight", "bottom", "topLeft"}))
        << "the first press only shows the ring; rows a few units apart are one row; no touch lands off the screen";
    EXPECT_EQ(Walk({KeyCode::Shift, KeyCode::Tab}, 2), (Names{"bottom", "topRight"}));

    // Focus rests on topRight after the walk back; without dropping it the next walk would go on
    // from there.
    focus->Hide();
    focus->Focus(nullptr, false);
    KeyboardFocus::readsRightToLeft = [] { return true; };
    // topRight is 10 units lower than topLeft and still comes first, so this walk is what shows
    // that the two count as one row; sorting by height alone would begin at topLeft.
    EXPECT_EQ(Walk({KeyCode::Tab}, 3), (Names{"topRight", "topLeft", "bottom"}));
}

TEST_F(KeyboardFocusTest, ArrowsGoToTheNearestButtonThatWayAndStayAtTheEdge) {
    MakeButton("centre", nullptr, {0.f, 0.f});
    MakeButton("up", nullptr, {20.f, 300.f});
    MakeButton("farUpRight", nullptr, {300.f, 320.f});
    MakeButton("right", nullptr, {250.f, -30.f});
    // The first arrow below already moves, so focus given this way must show the ring at once.
    focus->Focus(GameObject::Find("/Canvas/centre")->GetComponent<Button>());
    using Names = std::vector<std::string>;
    // farUpRight is 20 units higher than up but 280 to the side, too far aslant to count as
    // upwards.
    EXPECT_EQ(Walk({KeyCode::Up}, 2), (Names{"up", "up"})) << "nothing further up";
    EXPECT_EQ(Walk({KeyCode::Down}, 1), (Names{"centre"}));
    EXPECT_EQ(Walk({KeyCode::Right}, 1), (Names{"right"}));
    EXPECT_EQ(Walk({KeyCode::Up}, 1), (Names{"farUpRight"}));
}

TEST_F(KeyboardFocusTest, ReturnAndSpaceClickAndTheFirstPressOnlyShowsTheRing) {
    MakeButton("play", nullptr, {0.f, 0.f});
    Press({KeyCode::Return});
    EXPECT_TRUE(clicks.empty());
    ASSERT_EQ(FocusedName(), "play");
    const GameObject* ring = GameObject::Find("/Canvas/play/FocusRing");
    ASSERT_NE(ring, nullptr) << "the ring is drawn with the button";
    // The ring is a child of the button, and as a raycast target it could take the pointer in the
    // button's place.
    EXPECT_FALSE(ring->GetComponent<Image>()->raycastTarget);
    Press({KeyCode::Return});
    Press({KeyCode::Space});
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "play"}));
}

TEST_F(KeyboardFocusTest, APanelOverTheFocusTakesItAndGivesItBackWhenItCloses) {
    MakeButton("left", nullptr, {-200.f, 0.f});
    Button* opener = MakeButton("opener", nullptr, {200.f, 0.f});
    auto* panelCanvas = GameObject::Create("Panel")->AddComponent<Canvas>();
    panelCanvas->sortingLayer = SortingLayers::Panel;
    Element<Image>("mask", panelCanvas->gameObject, {720.f, 1280.f});
    MakeButton("close", panelCanvas->gameObject, {0.f, -200.f});
    MakeButton("buy", panelCanvas->gameObject, {0.f, 100.f});
    panelCanvas->gameObject->SetActive(false);
    opener->onClick.Subscribe([panelCanvas] { panelCanvas->gameObject->SetActive(true); });

    focus->Focus(opener);
    Press({KeyCode::Return});
    // buy was made after close but sits higher, 100 against -200, so position and not creation
    // order decides.
    EXPECT_EQ(FocusedName(), "buy") << "the panel's first button, as soon as the panel covers the focus";
    EXPECT_EQ(Walk({KeyCode::Tab}, 2), (std::vector<std::string>{"close", "buy"})) << "the scene beneath is out of reach";
    panelCanvas->gameObject->SetActive(false);
    Frame();
    EXPECT_EQ(FocusedName(), "opener");
}

TEST_F(KeyboardFocusTest, APointerPressHidesTheRingAndTheNextKeyShowsItWhereItWas) {
    MakeButton("a", nullptr, {-200.f, 0.f});
    MakeButton("b", nullptr, {200.f, 0.f});
    Walk({KeyCode::Tab}, 2);
    ASSERT_EQ(FocusedName(), "b");
    // This point is 540 units from the centre in height, clear of both buttons, so the press
    // itself clicks nothing.
    Touch(true, {360.f, 100.f});
    Touch(false, {360.f, 100.f});
    EXPECT_EQ(FocusedName(), "");
    EXPECT_EQ(GameObject::Find("/Canvas/b/FocusRing"), nullptr);
    EXPECT_EQ(Walk({KeyCode::Tab}, 1), std::vector<std::string>{"b"});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyboardFocusTest, AnEntryOfAScrollListOutOfSightOrUnderABarScrollsClearIntoView) {
    auto* viewport = Element<Image>("List", nullptr, {400.f, 400.f});
    auto* scroll = viewport->gameObject->AddComponent<ScrollRect>();
    auto* content = Element<RectTransform>("Content", viewport->gameObject, {400.f, 1200.f});
    content->anchorMin = content->anchorMax = {0.5f, 1.f};
    content->pivot = {0.5f, 1.f};
    content->SetAnchoredPosition({0.f, 0.f});
    scroll->content = content;
    for (int i = 0; i < 6; ++i)
        MakeButton("entry" + std::to_string(i), content->gameObject, {0.f, -100.f - 200.f * static_cast<float>(i)});
    // Lists lay their content out from the top.
    for (int i = 0; i < 6; ++i) {
        // The anchored positions stay the same but now count from the content's top edge: entry0
        // at -100, entry4 at -900.
        auto* rect = GameObject::Find("/Canvas/List/Content/entry" + std::to_string(i))->GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1.f};
        rect->Apply();
    }
    // A bar drawn over the list's lower part, as a screen's bottom bar lies over a map.
    Element<Image>("Bar", nullptr, {400.f, 100.f}, {0.f, -100.f});
    // 150 is the height from the list's lower edge at -200 to the bar's upper edge at -50, the
    // strip where an entry may be hidden.
    scroll->showMargin = 150.f;
    ASSERT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Walk({KeyCode::Tab}, 2), (Names{"entry0", "entry1"})) << "entry1 lies under the bar";
    const auto* under = GameObject::Find("/Canvas/List/Content/entry1")->GetComponent<RectTransform>();
    // World units become view pixels at 100 to one, with y turned downwards: a world y of -1 is
    // 740 in the view.
    EXPECT_EQ(EventSystem::Pick({360.f, 640.f - under->transform().GetPosition().y * 100.f})->gameObject,
              under->gameObject)
        << "and comes out from under it";
    Walk({KeyCode::Tab}, 1);
    Walk({KeyCode::Tab}, 2);
    ASSERT_EQ(FocusedName(), "entry4");
    const auto* entry = GameObject::Find("/Canvas/List/Content/entry4")->GetComponent<RectTransform>();
    EXPECT_EQ(EventSystem::Pick({360.f, 640.f - entry->transform().GetPosition().y * 100.f})->gameObject,
              entry->gameObject)
        << "the list moved the entry into sight";
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.f);
}

}  // namespace
