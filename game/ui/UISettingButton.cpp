/*
 * Builds the settings icon with a count badge and opens PanelSetting when it is pressed. The count
 * comes from PanelSetting's static helpers, so no settings panel has to exist, and a change event
 * keeps the badge current.
 */
#include "game/ui/UISettingButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/PanelSetting.h"

void UISettingButton::Init() {
    ManagerPromotion::Instance()->dataADMoreGame.OnMoreGameCountChange.Subscribe(this, [this] { ShowCount(); });
    // Shows the present count at once, as the event reports later changes only. The badge pointers
    // are used here, so Create must have filled them in before Init runs.
    ShowCount();
}

void UISettingButton::ShowCount() {
    const int count = PanelSetting::MoreGameCount();
    // The badge needs both a count above zero and a more-games entry that can be shown.
    countSlot->SetActive(count > 0 && PanelSetting::CanShowMoreGame());
    countText->text = std::to_string(count);
}

void UISettingButton::ButtonSetting() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelSetting);
}

UISettingButton* UISettingButton::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* object =
        UiBuild::Image(canvas, "ButtonSetting", "IconSetting", position, {104.f, 104.f})->gameObject;
    auto* setting = object->AddComponent<UISettingButton>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.Subscribe(button, [setting] { setting->ButtonSetting(); });
    setting->countSlot = UiBuild::Image(object, "CountSlot", "CountBadge", {38.f, 38.f}, {44.f, 44.f})->gameObject;
    setting->countText =
        UiBuild::Text(setting->countSlot, "Count", "0", 24, {0.f, 1.f}, {44.f, 44.f}, UiBuild::kTextLight);
    setting->countText->bold = true;
    return setting;
}
