#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/types/LanguageType.h"

// A label's text in every language, indexed by LanguageType value.
using LanguageTexts = std::array<std::string, EnumTable<LanguageType>::entries.size()>;

// The label texts of the interface: key -> the text in each of the twenty languages. Translators
// edit content/strings/Labels.xml; the game reads it once.
class LocalizationTable {
public:
    static constexpr const char* kResource = "strings/Labels";

    // Reads a table document. Faults are logged with `source` and skipped: a text missing for a
    // language is the English one, a label without English keeps empty texts there.
    static LocalizationTable Parse(std::string_view xml, std::string_view source);
    // The shipped table, read on first use.
    static const LocalizationTable& Labels();

    bool Has(std::string_view key) const;
    // Empty texts (and a log line) for a key the table does not hold: the label keeps its own text.
    const LanguageTexts& Texts(std::string_view key) const;
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, LanguageTexts, std::less<>> labels_;
};
