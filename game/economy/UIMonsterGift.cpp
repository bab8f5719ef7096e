/*
 * Puts a tappable icon on the given canvas that opens the monster gift's panel. Create builds the
 * picture, the button and the tap effect as components of one object.
 */
#include "game/economy/UIMonsterGift.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"

void UIMonsterGift::EnterGift() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelMonsterGift);
}

UIMonsterGift* UIMonsterGift::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* object =
        UiBuild::Image(canvas, "UIMonsterGift", "IconMonsterGift", position, {110.f, 110.f})->gameObject;
    auto* icon = object->AddComponent<UIMonsterGift>();
    auto* button = object->AddComponent<engine::Button>();
    // The handler holds a raw pointer to icon, which works because the button that calls it sits
    // on the same object.
    button->onClick.Subscribe(button, [icon] { icon->EnterGift(); });
    object->AddComponent<UIButtonAni>();
    return icon;
}
