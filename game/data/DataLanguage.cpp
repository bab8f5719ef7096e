/*
 * Stores the interface language as its enum name in the preferences and derives the two-letter
 * code from it, reading the store afresh on each call.
 */
#include "game/data/DataLanguage.h"

#include <array>
#include <string>

#include "engine/services/Prefs.h"
#include "game/types/EnumNames.h"

using engine::Prefs;

LanguageType DataLanguage::GetLanguage() const {
    return EnumFromName<LanguageType>(Prefs::GetString("Language")).value_or(LanguageType::English);
}

void DataLanguage::SetLanguage(LanguageType languageType) {
    Prefs::SetString("Language", std::string(EnumName(languageType)));
    OnLanguageChange.Invoke();
}

std::string_view DataLanguage::GetLanguageCode() const {
    // In the order of LanguageType.
    static constexpr std::array<std::string_view, 20> codes{"en", "es", "pt", "ar", "fr", "ja", "de", "ko", "zh", "hi",
                                                            "ru", "it", "id", "tr", "nl", "sv", "ro", "pl", "el", "hu"};
    // The enum value is the index, so inserting or reordering a LanguageType shifts the codes;
    // at() throws for a value past the table's end.
    return codes.at(static_cast<size_t>(GetLanguage()));
}
