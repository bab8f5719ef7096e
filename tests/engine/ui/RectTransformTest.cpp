#include <gtest/gtest.h>

#include "support/UiFixture.h"

using namespace engine;

namespace {

using RectTransformTest = UiFixture;

struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 localPosition, size;
};

TEST_F(RectTransformTest, PlacesAndSizesFromTheParentRect) {
    // The parent: 400 x 200 with its pivot at the bottom left, so its rect spans (0,0)..(400,200).
    auto* parent = Element("parent", nullptr, {400.f, 200.f});
    parent->pivot = {0.f, 0.f};
    parent->Apply();
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.f, -20.f}, {50.f, 50.f}, {210.f, 80.f}, {50.f, 50.f}},
        {"top left corner", {0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {5.f, -5.f}, {30.f, 30.f}, {5.f, 195.f}, {30.f, 30.f}},
        {"stretched with margins",
         {0.f, 0.f},
         {1.f, 1.f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {-40.f, -20.f},
         {200.f, 100.f},
         {360.f, 180.f}},
        {"stretched along x, pinned to the bottom",
         {0.f, 0.f},
         {1.f, 0.f},
         {0.5f, 0.f},
         {0.f, 12.f},
         {0.f, 60.f},
         {200.f, 12.f},
         {400.f, 60.f}},
    };
    for (const AnchorCase& c : cases) {
        auto* child = Element(c.name, parent->gameObject, c.sizeDelta);
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(glm::vec2(child->transform().localPosition), c.localPosition) << c.name;
        EXPECT_EQ(child->Size(), c.size) << c.name;
    }
}

TEST_F(RectTransformTest, UiPositionsAreWorldPositionsAtTheReferenceSize) {
    auto* corner = Element("corner", nullptr, {100.f, 100.f}, {-50.f, 60.f});
    corner->SetAnchors({1.f, 1.f}, {1.f, 1.f});  // pivot at the top right corner of the view, minus (50, -60)
    canvas->Layout();
    const glm::vec3 world = corner->transform().GetPosition();
    EXPECT_NEAR(world.x, 3.6f - 0.5f, 1e-5f);
    EXPECT_NEAR(world.y, 6.4f + 0.6f, 1e-5f);
}

TEST_F(RectTransformTest, AMoveOfTheLocalPositionIsKeptAsAnchoredPosition) {
    auto* rect = Element("moved", nullptr, {10.f, 10.f}, {20.f, 30.f});
    rect->transform().localPosition += glm::vec3(5.f, -5.f, 0.f);
    canvas->Layout();
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(25.f, 25.f));
    EXPECT_EQ(glm::vec2(rect->transform().localPosition), glm::vec2(25.f, 25.f));
}

// The canvas lays its tree out from the top, handing each element its parent's size: a parent
// resized between two layouts moves and resizes what hangs from it, down to the grandchildren.
TEST_F(RectTransformTest, ALayoutCarriesAParentsNewSizeDownTheTree) {
    auto* panel = Element("panel", nullptr, {-120.f, -200.f});
    panel->anchorMin = {0.f, 0.f};
    panel->anchorMax = {1.f, 1.f};
    auto* bar = Element("bar", panel->gameObject, {-40.f, 50.f}, {-10.f, -20.f});
    bar->anchorMin = {0.f, 1.f};
    bar->anchorMax = {1.f, 1.f};
    bar->pivot = {0.5f, 1.f};
    auto* fill = Element("fill", bar->gameObject, {-20.f, -10.f});
    fill->anchorMin = {0.f, 0.f};
    fill->anchorMax = {1.f, 1.f};
    fill->pivot = {0.f, 0.f};
    struct Expected {
        glm::vec2 panelSize, barPosition, barSize, fillPosition, fillSize;
    };
    const Expected layouts[] = {
        {{600.f, 1080.f}, {-10.f, 520.f}, {560.f, 50.f}, {-280.f, -50.f}, {540.f, 40.f}},
        {{400.f, 880.f}, {-10.f, 420.f}, {360.f, 50.f}, {-180.f, -50.f}, {340.f, 40.f}},
    };
    for (const Expected& e : layouts) {
        canvas->Layout();
        EXPECT_EQ(panel->Size(), e.panelSize);
        EXPECT_EQ(glm::vec2(panel->transform().localPosition), glm::vec2(0.f));
        EXPECT_EQ(glm::vec2(bar->transform().localPosition), e.barPosition);
        EXPECT_EQ(bar->Size(), e.barSize);
        EXPECT_EQ(glm::vec2(fill->transform().localPosition), e.fillPosition);
        EXPECT_EQ(fill->Size(), e.fillSize);
        panel->sizeDelta = {-320.f, -400.f};  // set directly, as tweens and panels do
    }
}

// A hidden element is left alone by the layout and placed again as it is shown: in a parent
// resized meanwhile, with a move made to it while hidden kept.
TEST_F(RectTransformTest, AHiddenElementIsPlacedAsItIsShown) {
    auto* panel = Element("panel", nullptr, {400.f, 400.f});
    auto* corner = Element("corner", panel->gameObject, {20.f, 20.f}, {-10.f, -10.f});
    corner->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    canvas->Layout();
    EXPECT_EQ(glm::vec2(corner->transform().localPosition), glm::vec2(190.f, 190.f));
    corner->gameObject->SetActive(false);
    panel->sizeDelta = {600.f, 200.f};
    corner->transform().localPosition.x += 5.f;
    canvas->Layout();
    corner->gameObject->SetActive(true);
    EXPECT_EQ(glm::vec2(corner->transform().localPosition), glm::vec2(295.f, 90.f));
}

}  // namespace
