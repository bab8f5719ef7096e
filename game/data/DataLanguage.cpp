#include "game/data/DataLanguage.h"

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
