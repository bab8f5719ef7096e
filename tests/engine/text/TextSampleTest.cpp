/*
 * Draws one label for each of twenty languages and saves the frame as a picture. It builds its own
 * world, with a headless backend, a camera and a canvas, and resets the world before and after so
 * that no objects pass between tests. What is checked is only that the file could be written; the
 * look of the text is left to the reader.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Backend.h"
#include "engine/core/Time.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

struct Language {
    const char* nativeName;
    const char* hint;
};

// Writes build/text_sample.png: every language of the game by its own name, for a person to read.
TEST(TextSampleTest, WritesEveryLanguageToAPicture) {
    World::Reset();
    Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    auto backend = CreateHeadlessBackend(720, 1280);
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* background = GameObject::Create("background", canvas->gameObject)->AddComponent<Image>();
    background->sprite = "Pixel";
    background->color = {1.f, 0.97f, 0.9f, 1.f};
    background->Rect().Stretch();
    const Language languages[] = {
        {"English", ""},        {"Español", ""},  {"Português", ""},        {"العربية", "Arabic"}, {"Français", ""},
        {"日本語", "Japanese"}, {"Deutsch", ""},  {"한국어", "Korean"},     {"中文", "Chinese"},   {"हिन्दी", "Hindi"},
        {"Русский", ""},        {"Italiano", ""}, {"Bahasa Indonesia", ""}, {"Türkçe", ""},        {"Nederlands", ""},
        {"Svenska", ""},        {"Română", ""},   {"Polski", ""},           {"Ελληνικά", ""},      {"Magyar", ""},
    };
    int row = 0;
    for (const Language& language : languages) {
        auto* label = GameObject::Create(language.nativeName, canvas->gameObject)->AddComponent<Text>();
        // The hint is compared as a std::string, because comparing two char pointers would compare
        // addresses.
        label->text = language.nativeName + std::string(language.hint == std::string("Arabic") ? " 12" : "  12");
        label->SetLanguageHint(language.hint);
        label->fontSize = 44;
        label->color = {0.25f, 0.12f, 0.05f, 1.f};
        label->Rect().sizeDelta = {680.f, 60.f};
        // Rows are 62 apart and 60 tall. The first is centred at y = 570 and the twentieth at 570
        // - 62 * 19 = -608, so its lower edge at -638 just stays within the canvas, which ends at
        // -640.
        label->Rect().SetAnchoredPosition({0.f, 600.f - 30.f - 62.f * row});
        ++row;
    }
    // The frame has to run after the labels are set up and before the screenshot is taken.
    World::Get().Frame(Time::fixedStep);
    EXPECT_TRUE(backend->SaveScreenshot(std::string(MEADOWPOP_ASSET_DIR) + "/../text_sample.png"));
    World::Reset();
}

}  // namespace
