/*
 * Checks that an image is drawn with its own alpha times that of each enabled CanvasGroup above
 * it, its colour left unchanged.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using CanvasGroupTest = UiFixture;

TEST_F(CanvasGroupTest, NestedGroupsMultiplyTheGraphicsAlpha) {
    auto* outer = Element<CanvasGroup>("outer", nullptr, {100.f, 100.f});
    outer->alpha = 0.5f;
    auto* inner = Element<CanvasGroup>("inner", outer->gameObject, {100.f, 100.f});
    inner->alpha = 0.4f;
    auto* image = Element<Image>("image", inner->gameObject, {10.f, 10.f});
    image->color = {1.f, 0.f, 0.f, 0.5f};
    auto* sibling = Element<Image>("sibling", nullptr, {10.f, 10.f});

    // Own, inner and outer alpha multiplied: 0.5 * 0.4 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(image->DrawColour().a, 0.1f);
    EXPECT_EQ(glm::vec3(image->DrawColour()), glm::vec3(1.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(sibling->DrawColour().a, 1.f);
    // A disabled group drops out of the product, leaving 0.5 * 0.5 = 0.25.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->DrawColour().a, 0.25f);
}

}  // namespace
