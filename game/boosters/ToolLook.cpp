/*
 * Puts a tool's localised name on a label and tells the player when a locked tool opens.
 */
#include "game/boosters/ToolLook.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "game/data/DataTool.h"
#include "game/frame/ManagerAudio.h"
#include "game/ui/Language.h"
#include "game/ui/LocalizationTable.h"
#include "game/ui/UINotice.h"

void ToolLook::ShowName(engine::Text& label, int tool) {
    label.text = Name(tool);
    // Labels are reused for different tools, so a Language already attached gets the new name's
    // texts instead of a second component being added.
    if (auto* language = label.GetComponent<Language>()) {
        language->languageText = LocalizationTable::Labels().Texts(Name(tool));
        language->SetLanguage();
    } else {
        Language::Attach(label, Name(tool))->SetLanguage();
    }
}

void ToolLook::TellUnlockLevel(int tool) {
    if (!IsTool(tool)) return;
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Tool 1 reads entry 0; the check above keeps the index inside the table.
    const int level = DataTool::toolUnlockLevel[static_cast<std::size_t>(tool - 1)];
    UINotice::Show(kLockedNotice, kOpensAtLevel, kLockedNoticeTime,
                   [level](std::string_view label) { return Language::WithNumberAtMark(label, level); });
}
