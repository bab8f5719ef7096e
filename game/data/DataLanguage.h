#pragma once
#include <string_view>

#include "engine/core/Event.h"
#include "game/types/LanguageType.h"

// The chosen interface language, stored by member name.
class DataLanguage {
public:
    engine::Event<> OnLanguageChange;

    // English until the player chooses, and for any stored text that names no language.
    LanguageType GetLanguage() const;
    void SetLanguage(LanguageType languageType);
    // The two-letter code the promotion server knows the language by ("en", "nl", ...).
    std::string_view GetLanguageCode() const;
};
