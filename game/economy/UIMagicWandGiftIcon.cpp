/*
 * Polls the time left of the magic wand offer once per tick and shows or hides the icon to match.
 * Create builds a holder that carries the component and its coroutine, and under it the slot with
 * the picture, button and time bar. Only the slot is switched, so an offer that opens later brings
 * the icon back without outside help.
 */
#include "game/economy/UIMagicWandGiftIcon.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ClockText.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"

void UIMagicWandGiftIcon::Init() { StartCoroutine(Tick()); }

engine::Task UIMagicWandGiftIcon::Tick() {
    for (;;) {
        ShowIcon();
        co_await engine::Wait(kTickInterval);
    }
}

void UIMagicWandGiftIcon::ShowIcon() {
    const int left = ManagerData::Instance()->dataMagicWandGift.GetMagicWandGiftTime();
    timeText->text = HoursMinutesSeconds(left);
    // At 0 the whole slot goes, its button with it, so an ended offer cannot be tapped.
    slot->SetActive(left > 0);
}

void UIMagicWandGiftIcon::Enter() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelMagicWandGift);
}

UIMagicWandGiftIcon* UIMagicWandGiftIcon::Create(engine::GameObject* canvas, glm::vec2 position) {
    // The clock runs on a holder that stays on while the icon itself comes and goes.
    engine::GameObject* holder = UiBuild::Element(canvas, "UIMagicWandGiftIcon", position, {130.f, 140.f});
    auto* display = holder->AddComponent<UIMagicWandGiftIcon>();
    engine::Image* icon = UiBuild::Image(holder, "Slot", "IconMagicWand", {0.f, 10.f}, {110.f, 110.f});
    display->slot = icon->gameObject;
    auto* button = icon->gameObject->AddComponent<engine::Button>();
    button->onClick.Subscribe(button, [display] { display->Enter(); });
    icon->gameObject->AddComponent<UIButtonAni>();
    engine::Image* bar = UiBuild::Image(icon->gameObject, "Bar", "CurrencyBar", {0.f, -62.f}, {136.f, 42.f});
    // The bar hangs below the picture and is left out of the hit test, so it takes no taps itself.
    bar->raycastTarget = false;
    display->timeText = UiBuild::Text(bar->gameObject, "Time", "", 26, {0.f, 1.f}, {124.f, 38.f}, UiBuild::kTextLight);
    display->timeText->bold = true;
    return display;
}
