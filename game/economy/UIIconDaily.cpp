/*
 * Builds a tappable icon that plays the click sound and opens the daily panel. Create puts the
 * picture, the handler component, the button and UIButtonAni on one object.
 */
#include "game/economy/UIIconDaily.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/fx/UIButtonAni.h"

void UIIconDaily::ButtonEnterDaily() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelDaily);
}

UIIconDaily* UIIconDaily::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* object =
        UiBuild::Image(canvas, "UIIconDaily", "IconDaily", position, {104.f, 104.f})->gameObject;
    auto* icon = object->AddComponent<UIIconDaily>();
    auto* button = object->AddComponent<engine::Button>();
    // The captured icon component lives on the same object as the button that calls it.
    button->onClick.Subscribe(button, [icon] { icon->ButtonEnterDaily(); });
    object->AddComponent<UIButtonAni>();
    return icon;
}
