/*
 * Keeps a text label in the player's chosen language. Attach gives a label its row of texts, Start
 * subscribes to language changes, and SetLanguage picks the matching text, passes it through the
 * composer if there is one, and sets the font hint. ShowComposed installs such a composer, and the
 * With functions are plain string helpers that join a label and a value.
 */
#include "game/ui/Language.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"

std::array<LanguageType, std::tuple_size_v<LanguageTexts>> Language::AllLanguages() {
    std::array<LanguageType, std::tuple_size_v<LanguageTexts>> all{};
    // Relies on the LanguageType members being numbered from 0 without gaps, in the order of the
    // texts.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<LanguageType>(i);
    return all;
}

void Language::Start() {
    ManagerData::Instance()->dataLanguage.OnLanguageChange.Subscribe(this, [this] { SetLanguage(); });
    // ShowComposed may have filled the label before Start runs; then only the subscription is
    // still needed.
    if (!localised_) SetLanguage();
}

void Language::SetLanguage() {
    localised_ = true;
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    const LanguageType chosen = ManagerData::Instance()->dataLanguage.GetLanguage();
    for (std::size_t i = 0; i < languageType.size(); ++i) {
        if (languageType[i] != chosen) continue;
        // With no text for the chosen language the label keeps what it shows, font hint included.
        if (languageText[i].empty()) return;
        label->text = compose_ ? compose_(languageText[i]) : languageText[i];
        if (chosen == LanguageType::Hindi) label->SetLanguageHint(font[1]);
        else label->SetLanguageHint(font[0].empty() ? EnumName(chosen) : std::string_view(font[0]));
        return;
    }
}

Language* Language::Attach(engine::Text& label, std::string_view key) {
    auto* language = label.gameObject->AddComponent<Language>();
    language->languageText = LocalizationTable::Labels().Texts(key);
    return language;
}

void Language::ShowComposed(engine::Text& label, Composer compose) {
    auto* language = label.GetComponent<Language>();
    if (!language) {
        label.text = compose(label.text);
        return;
    }
    // The composer is stored, not just applied once, so a later language change composes the new
    // text the same way.
    language->compose_ = std::move(compose);
    language->SetLanguage();
}

std::string Language::WithValue(std::string_view label, std::string_view value) {
    constexpr std::string_view kFullWidthColon = "\uFF1A";
    const std::size_t ascii = label.find(':');
    const std::size_t wide = label.find(kFullWidthColon);
    std::string line;
    if (ascii == std::string_view::npos && wide == std::string_view::npos) line = std::string(label) + ":";
    else if (wide < ascii) line = label.substr(0, wide + kFullWidthColon.size());
    else line = label.substr(0, ascii + 1);
    return line + std::string(value);
}

std::string Language::WithNumberAtMark(std::string_view label, int number) {
    const std::size_t mark = label.find('#');
    if (mark == std::string_view::npos) return std::string(label) + " " + std::to_string(number);
    // Only the first mark is replaced: "Level # done" with 7 becomes "Level 7 done".
    return std::string(label.substr(0, mark)) + std::to_string(number) + std::string(label.substr(mark + 1));
}

std::string Language::WithNumber(std::string_view label, int number) {
    // Cuts the label at its first hyphen: "Level-1" with 5 becomes "Level 5". Without a hyphen,
    // find gives npos and substr keeps the whole label.
    return std::string(label.substr(0, label.find('-'))) + " " + std::to_string(number);
}
