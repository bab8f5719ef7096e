/*
 * Shows the life count and the countdown beside it. The count is redrawn from the store's change
 * event, while a coroutine refreshes the countdown at a fixed interval. That refresh is also what
 * calls the store's regeneration step, so the two belong together. BuildTemplate sets both text
 * pointers, which the other methods use without a check.
 */
#include "game/economy/UILife.h"

#include <string>

#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/CurrencyDisplay.h"
#include "game/frame/UiBuild.h"
#include "game/types/EnumNames.h"
#include "game/ui/LocalizationTable.h"

namespace {
constexpr const char* kFull = "Full";
}

// The event tells only of later changes, so the present count is drawn first.
void UILife::Init() {
    ShowLifeValue();
    ManagerData::Instance()->dataLife.OnChangeLife.Subscribe(this, [this] { ShowLifeValue(); });
    StartCoroutine(RunTimer());
}

engine::Task UILife::RunTimer() {
    for (;;) {
        // Comes before the wait, so the countdown has its text from the first pass and not one
        // interval later.
        ShowLifeTimer();
        co_await engine::Wait(kTimerInterval);
    }
}

void UILife::ShowLifeValue() { lifeValue->text = std::to_string(ManagerData::Instance()->dataLife.GetLifeValue()); }

void UILife::ShowLifeTimer() {
    DataLife::TimerText shown = ManagerData::Instance()->dataLife.RunRegenerationStep();
    lifeTimer->fontSize = shown.textSize;
    if (shown.text != kFull) {
        lifeTimer->text = std::move(shown.text);
        return;
    }
    // "Full" is the one word among the countdown's figures; it speaks the player's language.
    const LanguageType language = ManagerData::Instance()->dataLanguage.GetLanguage();
    // The same word is the store's marker and the table's key; the language's number picks the
    // entry in its row.
    lifeTimer->text = LocalizationTable::Labels().Texts(kFull)[static_cast<std::size_t>(ToInt(language))];
    lifeTimer->SetLanguageHint(EnumName(language));
}

void UILife::ButtonAddLife() { CurrencyDisplay::OpenShop(PanelType::PanelLifeShop); }

void UILife::BuildTemplate(engine::GameObject& root) {
    CurrencyDisplay parts = CurrencyDisplay::Build(root, "IconLife", 0, 0);
    auto* display = root.AddComponent<UILife>();
    display->lifeTimer = parts.value;
    // The count sits on the heart, the countdown in the bar.
    display->lifeValue =
        UiBuild::Text(parts.icon->gameObject, "Value", "", 38, {0.f, 2.f}, {80.f, 60.f}, UiBuild::kTextLight);
    display->lifeValue->bold = true;
    parts.button->onClick.Subscribe(display, [display] { display->ButtonAddLife(); });
}
