/*
 * Turns the XML label document into a map from key to one text per language, and serves the
 * shipped copy to the whole game. Parse works label by label, logging faults and carrying on, then
 * fills gaps from English. Lookups after that only read the map, and an unknown key yields a
 * shared set of empty texts.
 */
#include "game/ui/LocalizationTable.h"

#include <pugixml.hpp>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"

LocalizationTable LocalizationTable::Parse(std::string_view xml, std::string_view source) {
    LocalizationTable table;
    const std::string where(source);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        engine::Log::Error(where + ": not a readable label table (" + parsed.description() + " at byte " +
                           std::to_string(parsed.offset) + ")");
        return table;
    }
    const pugi::xml_node root = document.child("Labels");
    if (!root) {
        engine::Log::Error(where + ": no <Labels> element");
        return table;
    }
    for (const pugi::xml_node label : root.children("Label")) {
        // pugixml gives an empty string for an absent attribute, so a missing key and an empty one
        // are caught by the same test.
        const std::string key = label.attribute("key").value();
        if (key.empty()) {
            engine::Log::Error(where + ": a <Label> without a key is skipped");
            continue;
        }
        if (table.labels_.count(key))
            engine::Log::Error(where + ": label '" + key + "' appears twice; the last one counts");
        LanguageTexts texts;
        // Records which languages had an element, since an empty string in texts alone cannot tell
        // that.
        std::array<bool, texts.size()> given{};
        for (const pugi::xml_node text : label.children()) {
            // Comments and stray text between the elements are nodes too, and would otherwise be
            // reported as unknown languages.
            if (text.type() != pugi::node_element) continue;
            const auto language = EnumFromName<LanguageType>(text.name());
            if (!language) {
                engine::Log::Error(where + ": label '" + key + "' has a text for '" + text.name() +
                                   "', which is no language of the game");
                continue;
            }
            // The enum value is the array index; a language given twice under one label keeps the
            // later text.
            texts[ToInt(*language)] = text.child_value();
            given[ToInt(*language)] = true;
        }
        for (const auto& [language, name] : EnumTable<LanguageType>::entries) {
            const int i = ToInt(language);
            // An element that is present but empty counts as missing too.
            if (given[i] && !texts[i].empty()) continue;
            engine::Log::Error(where + ": label '" + key + "' has no " + std::string(name) + " text" +
                               (language == LanguageType::English ? "" : "; English is shown"));
            // Runs after all elements are read, so English may stand anywhere in the label. For
            // English itself this assigns the empty text to itself.
            texts[i] = texts[ToInt(LanguageType::English)];
        }
        table.labels_[key] = std::move(texts);
    }
    return table;
}

const LocalizationTable& LocalizationTable::Labels() {
    // A function-local static is initialised once, on the first call, so a failed load is also
    // kept and not tried again.
    static const LocalizationTable shipped = [] {
        const auto xml = engine::Resources::LoadText(kResource);
        if (xml) return Parse(*xml, kResource);
        engine::Log::Error(std::string("the label table ") + kResource +
                           " is missing: every label keeps its built-in text");
        return LocalizationTable();
    }();
    return shipped;
}

bool LocalizationTable::Has(std::string_view key) const { return labels_.find(key) != labels_.end(); }

const LanguageTexts& LocalizationTable::Texts(std::string_view key) const {
    // Static because a reference to it is returned and must outlive the call.
    static const LanguageTexts none;
    auto it = labels_.find(key);
    if (it != labels_.end()) return it->second;
    engine::Log::Error("label '" + std::string(key) + "' is not in the label table " + kResource);
    return none;
}

std::vector<std::string> LocalizationTable::Keys() const {
    std::vector<std::string> keys;
    // Keys come out in the map's sorted order, not in document order.
    for (const auto& [key, texts] : labels_) keys.push_back(key);
    return keys;
}
