/*
 * Lists the languages, two to a row, and keeps a choice apart from the stored one until it is
 * confirmed. Opening the panel, or a change of the stored language, copies the stored value into
 * selectedIndex and redraws the tick. A tap on an entry moves selectedIndex and the tick alone;
 * ButtonDone writes selectedIndex back, so an unconfirmed choice is overwritten at the next
 * opening. mark, languageSlot, kNativeNames and the enum table share one order, so a new language
 * needs its row at the same place in kNativeNames.
 */
#include "game/ui/PanelLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"

void PanelLanguage::Init() {
    PanelBase::Init();
    ManagerData::Instance()->dataLanguage.OnLanguageChange.Subscribe(this, [this] { ShowStoredLanguage(); });
    scrollRect->SetEnabled(false);
}

void PanelLanguage::OnEnter() {
    ShowStoredLanguage();
    // The panel may be gone or hidden when the delay ends, so the call holds it weakly and checks
    // both before it turns scrolling on.
    Invoke(
        [self = engine::Weak<PanelLanguage>(this)] {
            if (PanelLanguage* panel = self.Get(); panel && panel->gameObject->ActiveSelf())
                panel->scrollRect->SetEnabled(true);
        },
        kScrollDelay);
}

void PanelLanguage::OnClose() {
    // Drops a scroll start still waiting from OnEnter. Without this, a panel closed within
    // kScrollDelay could have its list switched on again while it is leaving.
    CancelInvoke();
    scrollRect->SetEnabled(false);
}

void PanelLanguage::ShowStoredLanguage() {
    selectedIndex = ToInt(ManagerData::Instance()->dataLanguage.GetLanguage());
    ShowMark();
    // Moves the stored language's entry ahead of its siblings. Earlier moves are not undone: after
    // storing index 4 and then 6, the entries run 6, 4, 0, 1, 2 and so on. languageSlot itself
    // keeps its order, so lookups by language still hold.
    languageSlot[selectedIndex]->SetSiblingIndex(0);
    // Back to the top. Placed directly: while the panel grows in from nothing, the scroll rect
    // cannot measure itself.
    if (engine::RectTransform* content = scrollRect->content.Get()) content->SetAnchoredPosition({0.f, 0.f});
}

void PanelLanguage::ShowMark() {
    for (std::size_t i = 0; i < mark.size(); ++i) mark[i]->SetActive(static_cast<int>(i) == selectedIndex);
}

void PanelLanguage::SetLanguage(int index) {
    // Entries count from 1: index 1 gives selectedIndex 0. Zero, negative and too large values are
    // dropped before the sound, so selectedIndex stays a valid place in the arrays.
    if (index < 1 || index > static_cast<int>(kLanguages)) return;
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    selectedIndex = index - 1;
    ShowMark();
}

void PanelLanguage::ButtonDone() {
    // The choice is stored before the panel exits; this is the one place here that writes the
    // language.
    ManagerData::Instance()->dataLanguage.SetLanguage(static_cast<LanguageType>(selectedIndex));
    ButtonExit();
}

namespace {
constexpr glm::vec2 kBodySize{660.f, 1100.f};
constexpr glm::vec2 kEntrySize{278.f, 72.f};
constexpr float kListWidth = 580.f;

struct NativeName {
    const char* name;
    const char* hint;   // where the script alone does not settle the face or direction
    int fontSize = 27;  // smaller for a name that needs two lines
};

// Each language by its own name, the way its speakers look for it in a list.
constexpr std::array<NativeName, PanelLanguage::kLanguages> kNativeNames{{
    {"English", ""},
    {"Español", ""},
    {"Português", ""},
    {"العربية", "Arabic"},
    {"Français", ""},
    {"日本語", "Japanese"},
    {"Deutsch", ""},
    {"한국어", "Korean"},
    {"中文", "Chinese"},
    {"हिन्दी", "Hindi"},
    {"Русский", ""},
    {"Italiano", ""},
    {"Bahasa Indonesia", "", 23},
    {"Türkçe", ""},
    {"Nederlands", ""},
    {"Svenska", ""},
    {"Română", ""},
    {"Polski", ""},
    {"Ελληνικά", ""},
    {"Magyar", ""},
}};

}  // namespace

void PanelLanguage::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelLanguage>();
    engine::Weak<PanelLanguage> owner(panel);
    const PanelFrame frame = PanelFrame::Build(root, *panel, "Language", kBodySize);
    Language::Attach(*frame.title, "Language");

    engine::GameObject* viewport = UiBuild::Element(frame.slot, "List", {0.f, 50.f}, {kListWidth, 810.f});
    panel->scrollRect = viewport->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = UiBuild::Element(viewport, "Content", {0.f, 0.f}, {kListWidth, 810.f});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // Anchors and pivot sit at the top centre, so a position of {0, 0} means the top of the list,
    // which ShowStoredLanguage relies on.
    contentRect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    contentRect->pivot = {0.5f, 1.f};
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // Two cells, the gap and the padding take 2 * 278 + 10 + 2 * 6 = 578, just inside kListWidth
    // of 580.
    grid->columns = 2;
    grid->cellSize = kEntrySize;
    grid->spacing = {10.f, 8.f};
    grid->padding = {6.f, 6.f, 6.f, 6.f};
    contentRect->SetSizeDelta({kListWidth, grid->PreferredHeight()});
    panel->scrollRect->content = contentRect;

    for (std::size_t i = 0; i < PanelLanguage::kLanguages; ++i) {
        // The enum's own name serves as the button's name and, after "Flag", as the sprite name,
        // so renaming a language means renaming its flag too.
        const std::string member(EnumTable<LanguageType>::entries[i].second);
        const int index = static_cast<int>(i) + 1;
        engine::Button* entry = UiBuild::Button(content, member, "ListEntry", {0.f, 0.f}, kEntrySize, [owner, index] {
            if (PanelLanguage* p = owner.Get()) p->SetLanguage(index);
        });
        panel->languageSlot[i] = entry->gameObject;
        UiBuild::Image(entry->gameObject, "Flag", "Flag" + member, {-95.f, 1.f}, {60.f, 44.f})->raycastTarget = false;
        // No Language is attached here: the name stays in its own script whatever language is
        // chosen.
        engine::Text* name = UiBuild::Text(entry->gameObject, "Name", kNativeNames[i].name, kNativeNames[i].fontSize,
                                           {12.f, 2.f}, {164.f, 64.f}, UiBuild::kTextDark);
        name->SetLanguageHint(kNativeNames[i].hint);
        name->bold = true;
        panel->mark[i] = UiBuild::Image(entry->gameObject, "Mark", "Check", {110.f, 4.f}, {46.f, 46.f})->gameObject;
        panel->mark[i]->GetComponent<engine::Image>()->raycastTarget = false;
    }

    engine::Button* done = UiBuild::Button(frame.slot, "ButtonDone", "ButtonGreen", {0.f, -kBodySize.y * 0.5f + 110.f},
                                           {300.f, 110.f}, [owner] {
                                               if (PanelLanguage* p = owner.Get()) p->ButtonDone();
                                           });
    engine::Text* label =
        UiBuild::Text(done->gameObject, "Label", "Done", 40, {0.f, 4.f}, {270.f, 90.f}, UiBuild::kTextLight);
    label->bold = true;
    Language::Attach(*label, "Done");
}
