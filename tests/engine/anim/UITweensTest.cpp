/*
 * Runs UI tweens on elements laid out by the fixture and checks alpha, fill and anchored position
 * halfway and at the end, then that killing by component stops a fade. Each tween starts from the
 * element's value at that time.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/anim/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using UITweensTest = UiFixture;

TEST_F(UITweensTest, FadesFillsAndMovesFromTheCurrentValue) {
    auto* group = Element<CanvasGroup>("group", nullptr, {10.f, 10.f});
    auto* image = Element<Image>("bar", group->gameObject, {100.f, 10.f}, {5.f, 5.f});
    image->color.a = 0.f;
    image->fillAmount = 0.5f;
    UITweens::Fade(*image, 0.7f, 0.5f).SetEase(Ease::Linear);
    UITweens::Fade(*group, 0.f, 0.5f).SetEase(Ease::Linear);
    UITweens::Fill(*image, 1.f, 0.5f).SetEase(Ease::Linear);
    UITweens::AnchoredPosition(image->Rect(), {105.f, 5.f}, 0.5f).SetEase(Ease::Linear);
    for (int i = 0; i < 15; ++i) Frame();
    // Halfway from 0 to 0.7; likewise the fill goes from 0.5 to 1 through 0.75, and x from 5 to
    // 105 through 55.
    EXPECT_NEAR(image->color.a, 0.35f, 0.02f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(image->fillAmount, 0.75f, 0.02f);
    EXPECT_NEAR(image->transform().localPosition.x, 55.f, 2.f) << "the layout follows at once";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(image->color.a, 0.7f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.f);
    EXPECT_EQ(image->Rect().anchoredPosition, glm::vec2(105.f, 5.f));
}

TEST_F(UITweensTest, KillingTheComponentsTweensStopsTheFade) {
    auto* image = Element<Image>("mask", nullptr, {10.f, 10.f});
    UITweens::Fade(*image, 0.f, 1.f);
    Frame();
    // Takes the component that was faded as the target, not its game object.
    Tweens::Kill(*image);
    const float alpha = image->color.a;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(image->color.a, alpha);
}

}  // namespace
