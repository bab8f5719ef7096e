/*
 * Checks how a Language component keeps its Text label in step with the stored language. The
 * fixture builds one label with texts for four languages; choosing a language through the data
 * layer then changes both the string and the font language without a further frame. The last test
 * covers the helper that joins a label and a number.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "game/data/ManagerData.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"
#include "support/GameHarness.h"

namespace {

class LanguageTest : public testing::Test {
protected:
    // The harness member is built before this body runs, so the world exists when the canvas is
    // made. The texts are filled in before the first step, which is when the label first takes
    // one.
    LanguageTest() {
        engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default)->gameObject;
        label = UiBuild::Text(canvas, "Label", "Built-in", 40, {0.f, 0.f}, {300.f, 80.f});
        language = label->gameObject->AddComponent<Language>();
        language->languageText[ToInt(LanguageType::English)] = "Sound";
        language->languageText[ToInt(LanguageType::French)] = "Son";
        language->languageText[ToInt(LanguageType::Hindi)] = "ध्वनि";
        language->languageText[ToInt(LanguageType::Japanese)] = "効果音";
    }
    void Choose(LanguageType type) { ManagerData::Instance()->dataLanguage.SetLanguage(type); }

    GameHarness game;
    engine::Text* label = nullptr;
    Language* language = nullptr;
};

TEST_F(LanguageTest, FirstRunShowsEnglishThenFollowsEveryChoice) {
    game.Step(1);
    EXPECT_EQ(label->text, "Sound") << "nothing stored yet reads as English";

    Choose(LanguageType::Hindi);
    EXPECT_EQ(label->text, "ध्वनि");
    EXPECT_EQ(label->Language(), engine::TextLanguage::Hindi) << "Hindi takes its own font";

    // French has no font language of its own, so the label must drop the Hindi one again.
    Choose(LanguageType::French);
    EXPECT_EQ(label->text, "Son");
    EXPECT_EQ(label->Language(), engine::TextLanguage::Unspecified) << "back to the default font";

    Choose(LanguageType::Japanese);
    EXPECT_EQ(label->Language(), engine::TextLanguage::Japanese) << "kanji drawn with the Japanese face";
}

TEST_F(LanguageTest, ALanguageWithoutTextKeepsTheLabelAsItIs) {
    Choose(LanguageType::Hindi);
    game.Step(1);
    // The fixture gives no Greek text, so the change is ignored for both string and font.
    Choose(LanguageType::Greek);
    EXPECT_EQ(label->text, "ध्वनि");
    EXPECT_EQ(label->Language(), engine::TextLanguage::Hindi) << "text and font stay together";
}

TEST_F(LanguageTest, AttachTakesTheTextsOfTheLabelTable) {
    Choose(LanguageType::Russian);
    engine::Text* music = UiBuild::Text(label->gameObject->Parent(), "Music", "Music", 40, {0.f, 100.f}, {300.f, 80.f});
    // Here the texts come from the shared table by key, not from the test.
    Language::Attach(*music, "Music");
    game.Step(1);
    EXPECT_EQ(music->text, "Музыка");
}

// The label is cut at the first dash, then a space and the number are added. "Level - old" with 12
// becomes "Level  12" with two spaces, since the one before the dash stays. Without a dash the
// whole label is kept.
TEST(LanguageNumberTest, TheDashAndWhatFollowsGiveWayToTheNumber) {
    const struct {
        const char* label;
        int number;
        const char* shown;
    } cases[] = {
        {"Level-", 3, "Level 3"}, {"Level - old", 12, "Level  12"}, {"Level box", 40, "Level box 40"}, {"", 7, " 7"},
        {"-", 400, " 400"},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::WithNumber(c.label, c.number), c.shown) << c.label;
}

}  // namespace
