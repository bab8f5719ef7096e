#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/types/LanguageType.h"
#include "game/ui/LocalizationTable.h"

namespace engine {
class Text;
}

// Shows its label in the chosen language, when the label first appears and at every change of choice.
class Language : public engine::Component {
public:
    // The label's font, as its language hint: [0] for every language but Hindi, [1] for Hindi. An
    // empty [0] lets the chosen language settle the face and direction (CJK faces, Arabic).
    std::array<std::string, 2> font{"", "Hindi"};
    // The label's text in each language of `languageType`; an empty text keeps the label as it is.
    LanguageTexts languageText;
    std::array<LanguageType, std::tuple_size_v<LanguageTexts>> languageType = AllLanguages();

    void Start() override;
    // Re-localises the label; callers run it before reformatting a label built from its text.
    void SetLanguage();

    // Gives `label` a Language holding the label table's texts for `key`.
    static Language* Attach(engine::Text& label, std::string_view key);
    // Shows `label` as `compose` makes it of its translation ("Level 12" of "Level -"), now and at
    // every later change of language, so that what was added to the translation is never lost. A
    // label without a Language is composed of its text as it stands.
    using Composer = std::function<std::string(std::string_view translation)>;
    static void ShowComposed(engine::Text& label, Composer compose);
    // A label such as "Score:" followed by `value`. The label is cut after its first colon, the ASCII
    // one or the full-width one of Japanese and Chinese, so that it keeps its own; a label without
    // a colon gets ":".
    static std::string WithValue(std::string_view label, std::string_view value);
    // A label such as "Level -" with its dash and what follows given over to `number`; a label
    // without a dash gets the number after it.
    static std::string WithNumber(std::string_view label, int number);
    // A label such as "Opens at level #" with its # given over to `number`, wherever the language
    // puts it; a label without one gets the number after it.
    static std::string WithNumberAtMark(std::string_view label, int number);

private:
    static std::array<LanguageType, std::tuple_size_v<LanguageTexts>> AllLanguages();

    // An owner that localised and then reformatted the label before it started (a panel filling in
    // its score as it opens) keeps its text.
    bool localised_ = false;
    Composer compose_;
};
