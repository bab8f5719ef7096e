/*
 * Puts a tool's name on a label through its Language component, attaching one if missing and
 * otherwise giving the existing one the new tool's texts.
 */
#include "game/boosters/ToolLook.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "game/ui/Language.h"
#include "game/ui/LocalizationTable.h"

void ToolLook::ShowName(engine::Text& label, int tool) {
    label.text = Name(tool);
    if (auto* language = label.GetComponent<Language>()) {
        language->languageText = LocalizationTable::Labels().Texts(Name(tool));
        language->SetLanguage();
    } else {
        Language::Attach(label, Name(tool))->SetLanguage();
    }
}
