#include <gtest/gtest.h>

#include "support/UiFixture.h"

using namespace engine;

namespace {

using CanvasTest = UiFixture;

struct ScreenCase {
    int width, height;
    float cameraSize;
    glm::vec2 canvasSize;
    float scaleFactor;
};

TEST_F(CanvasTest, ExpandKeepsTheWholeReferenceAndGrowsTheLongerSide) {
    // The smaller of the two ratios to 720 x 1280 is the scale. For 1080 x 2340 they are 1.5 and
    // about 1.83, so the scale is 1.5 and the height becomes 2340 / 1.5 = 1560.
    const ScreenCase cases[] = {
        {720, 1280, 6.4f, {720.f, 1280.f}, 1.f},
        {720, 1480, 7.4f, {720.f, 1480.f}, 1.f},    // taller, camera widened to keep the width
        {1080, 2340, 7.8f, {720.f, 1560.f}, 1.5f},  // a tall phone
        {1280, 1280, 6.4f, {1280.f, 1280.f}, 1.f},  // wider than the reference
        {360, 640, 6.4f, {720.f, 1280.f}, 0.5f},
    };
    for (const ScreenCase& c : cases) {
        Screen::width = c.width;
        Screen::height = c.height;
        Camera::Main()->orthographicSize = c.cameraSize;
        canvas->Layout();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scaleFactor) << c.width << "x" << c.height;
        EXPECT_EQ(canvas->Size(), c.canvasSize) << c.width << "x" << c.height;
        EXPECT_EQ(canvas->GetComponent<RectTransform>()->Size(), c.canvasSize);
        // The canvas covers the camera's view exactly.
        const glm::vec3 topRight = canvas->transform().LocalToWorld() * glm::vec4(c.canvasSize * 0.5f, 0.f, 1.f);
        EXPECT_NEAR(topRight.y, c.cameraSize, 1e-4f) << c.width << "x" << c.height;
        // The orthographic size is half the height of the view. Multiplying by it first keeps the
        // sum in floats; width / height on its own would be an integer division.
        EXPECT_NEAR(topRight.x, c.cameraSize * c.width / c.height, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST_F(CanvasTest, FollowsTheCamera) {
    Camera::Main()->transform().localPosition = {2.f, -3.f, -10.f};
    auto* rect = Element("centre", nullptr, {10.f, 10.f});
    canvas->Layout();
    EXPECT_NEAR(rect->transform().GetPosition().x, 2.f, 1e-6f);
    EXPECT_NEAR(rect->transform().GetPosition().y, -3.f, 1e-6f);
}

// A canvas held by another object is placed on the camera's view through its holder, and placed
// again after anything it was placed from changes: the holder, the camera, its own local values.
TEST_F(CanvasTest, AHeldCanvasStaysOnTheViewWhateverMoves) {
    GameObject* holder = GameObject::Create("Holder");
    canvas->gameObject->SetParent(holder);
    const auto onView = [&](const char* after) {
        canvas->Layout();
        const glm::vec3 centre = Camera::Main()->transform().GetPosition();
        const glm::vec3 placed = canvas->transform().GetPosition();
        EXPECT_NEAR(placed.x, centre.x, 1e-5f) << after;
        EXPECT_NEAR(placed.y, centre.y, 1e-5f) << after;
        EXPECT_NEAR(canvas->transform().GetLossyScale().x, 0.01f, 1e-7f) << after;
    };
    onView("the first layout");
    holder->transform.localPosition = {1.f, 2.f, 0.f};
    holder->transform.localScale = {2.f, 2.f, 1.f};
    onView("the holder moved and grew");
    canvas->transform().localPosition = {5.f, 5.f, 0.f};
    onView("its own position was changed");
    Camera::Main()->transform().localPosition = {-3.f, 4.f, -10.f};
    onView("the camera moved");
}

}  // namespace
