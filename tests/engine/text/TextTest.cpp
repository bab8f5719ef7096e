/*
 * Checks the style a Text label works out for itself: the pixel size that fits its rect, and the
 * side its text is set against. Labels are made on the fixture's canvas, given their fields, and
 * asked for StyleAt with a scale. The fitting test then measures the label's text in that style,
 * so it relies on TextLayout to judge the fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using TextTest = UiFixture;

struct FitCase {
    const char* text;
    const char* language;
    glm::vec2 rect;
    bool wrap;
    // Whether the text is too large at 40 and must come out smaller.
    bool shrinks;
};

TEST_F(TextTest, BestFitShrinksALabelUntilItFitsItsRect) {
    const FitCase cases[] = {
        {"Spielfortschrittsbelohnungen", "", {220.f, 80.f}, true, true},  // one word longer than its button
        {"Play", "", {220.f, 80.f}, true, false},
        {"Получить ежедневную награду сейчас", "", {240.f, 90.f}, true, true},  // wraps, then too tall
        {"إعادة المحاولة مرة أخرى", "Arabic", {160.f, 80.f}, false, true},
        {"फिर से कोशिश करें अभी", "Hindi", {150.f, 80.f}, false, true},
    };
    for (const FitCase& c : cases) {
        auto* label = Element<Text>("label", nullptr, c.rect);
        label->text = c.text;
        label->SetLanguageHint(c.language);
        label->fontSize = 40;
        label->wrap = c.wrap;
        label->bestFit = true;
        const TextStyle style = label->StyleAt(1.f);
        const TextExtent extent = TextLayout::Measure(label->text, style);
        EXPECT_LE(extent.width, c.rect.x) << c.text;
        // Height is held to the rect only for wrapped text; a single line is fitted by its width.
        if (c.wrap) {
            EXPECT_LE(extent.height, c.rect.y) << c.text;
        }
        if (c.shrinks) {
            EXPECT_LT(style.pixelSize, 40) << c.text;
            EXPECT_GE(style.pixelSize, label->minFontSize) << c.text;
            // As large as fits: one pixel larger would overflow.
            TextStyle larger = style;
            // Shows that the size is the largest that fits, not just one that does: a single pixel
            // more must overflow the width or, when wrapped, the height.
            ++larger.pixelSize;
            const TextExtent grown = TextLayout::Measure(label->text, larger);
            EXPECT_TRUE(grown.width > c.rect.x || (c.wrap && grown.height > c.rect.y)) << c.text;
        } else {
            EXPECT_EQ(style.pixelSize, 40) << c.text;
        }
        // The fixture lives through the whole loop, so each label is switched off before the next
        // is made.
        label->gameObject->SetActive(false);
    }
}

TEST_F(TextTest, BestFitStopsAtTheMinimumAndFollowsTheRect) {
    auto* label = Element<Text>("label", nullptr, {60.f, 40.f});
    label->text = "Donaudampfschifffahrtsgesellschaft";
    label->fontSize = 40;
    EXPECT_EQ(label->StyleAt(1.f).pixelSize, 40) << "without best fit the text overflows";
    label->bestFit = true;
    label->minFontSize = 18;
    EXPECT_EQ(label->StyleAt(1.f).pixelSize, 18);
    // The minimum grows with the scale: 18 units at scale 2 give 36 pixels.
    EXPECT_EQ(label->StyleAt(2.f).pixelSize, 36) << "the minimum is in UI units";

    // The size is worked out from the current rect, so widening it brings back the full 40, with
    // no setting of the label changed.
    label->Rect().SetSizeDelta({2000.f, 80.f});
    EXPECT_EQ(label->StyleAt(1.f).pixelSize, 40) << "a wider rect fits the text again";
}

struct MirrorCase {
    const char* text;
    TextAnchor alignment;
    TextAlign placed;
};

// Right-to-left text sits against the rect's other side; text with no letters to read stays put.
TEST_F(TextTest, RightToLeftTextMirrorsItsLeftOrRightAlignment) {
    const MirrorCase cases[] = {
        {"Music", TextAnchor::MiddleLeft, TextAlign::Left},
        {"الموسيقى", TextAnchor::MiddleLeft, TextAlign::Right},
        {"الموسيقى", TextAnchor::UpperRight, TextAlign::Left},
        {"الموسيقى", TextAnchor::LowerCenter, TextAlign::Center},
        {"12 نجمة", TextAnchor::LowerLeft, TextAlign::Right},
        {"120", TextAnchor::MiddleLeft, TextAlign::Left},
    };
    for (const MirrorCase& c : cases) {
        auto* label = Element<Text>("label", nullptr, {300.f, 60.f});
        label->text = c.text;
        // The hint is the same for every case, so "Music" staying left shows that the letters
        // decide, not the hint. In "12 نجمة" the digits are passed over and the Arabic word
        // mirrors it; "120" has no letter and stays left.
        label->SetLanguageHint("Arabic");
        label->alignment = c.alignment;
        EXPECT_EQ(label->StyleAt(1.f).align, c.placed) << c.text;
        label->gameObject->SetActive(false);
    }
}

}  // namespace
