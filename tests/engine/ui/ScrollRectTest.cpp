/*
 * Drives a ScrollRect with a simulated finger and checks where its list comes to rest. Each test
 * starts with the list at its top, drags it or sets its position, then reads the normalized
 * position, where 1 is the top and 0 the end. The list can travel 2000 - 600 = 1400 pixels, the
 * number behind the expected positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

// A 400 x 600 viewport at the centre of the view over a 400 x 2000 list, its top at the top.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        scroll = Element<ScrollRect>("scroll", nullptr, {400.f, 600.f});
        auto* content = Element<Image>("content", scroll->gameObject, {400.f, 2000.f});
        content->sprite = "Pixel";
        // Pivot and anchors both sit on the top edge, so a change of height moves only the bottom
        // edge.
        content->Rect().pivot = {0.5f, 1.f};
        content->Rect().SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        scroll->content = &content->Rect();
        scroll->onValueChanged.Subscribe([this](float position) { changes.push_back(position); });
    }
    // A finger drag from the centre of the view, `pixels` down (negative: up), over a few frames.
    void Drag(float pixels, int frames) {
        glm::vec2 at{360.f, 640.f};
        Touch(true, at);
        for (int i = 0; i < frames; ++i) {
            at.y += pixels / frames;
            Input::BeginFrame();
            Input::MoveTouch(at);
            Frame();
        }
        Touch(false, at);
    }
    ScrollRect* scroll = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollRectTest, FollowsTheFingerAndStopsAtTheEnds) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
    // With inertia the list could glide on after release and miss the exact halfway point expected
    // below.
    scroll->inertia = false;
    Drag(-700.f, 7);  // upwards: the list moves up and shows what lies further down
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f - 700.f / 1400.f, 1e-4f);
    Drag(-5000.f, 10);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
    Drag(8000.f, 10);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back(), 1.f);
}

TEST_F(ScrollRectTest, GlidesOnAfterReleaseAndSettles) {
    Drag(-300.f, 5);
    const float released = scroll->VerticalNormalizedPosition();
    ASSERT_GT(scroll->Velocity(), 0.f);
    float last = released;
    // The cap of 600 frames ends the test even if the velocity never becomes exactly 0.
    for (int i = 0; i < 600 && scroll->Velocity() != 0.f; ++i) {
        Frame();
        const float now = scroll->VerticalNormalizedPosition();
        EXPECT_LE(now, last) << "frame " << i;
        last = now;
    }
    EXPECT_EQ(scroll->Velocity(), 0.f) << "the glide ends";
    EXPECT_LT(last, released);
    EXPECT_GE(last, 0.f);
}

TEST_F(ScrollRectTest, AGlideStopsAtTheEnd) {
    // The finger covers 1300 of the 1400 pixels, 325 a frame, which leaves the glide only 100
    // before the end.
    Drag(-1300.f, 4);
    for (int i = 0; i < 600 && scroll->Velocity() != 0.f; ++i) Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
    EXPECT_EQ(scroll->Velocity(), 0.f);
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSetAndShortContentStaysAtTheTop) {
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
    // A height of 300 is less than the viewport's 600, so nothing is left to scroll and the
    // position reads 1, not the 0.25 set before.
    scroll->content->SetSizeDelta({400.f, 300.f});
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
}

}  // namespace
