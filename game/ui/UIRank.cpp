/*
 * Builds the leaderboard icon as a pressable image; a press plays the click and calls
 * SystemPorting::OpenRank.
 */
#include "game/ui/UIRank.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/UiBuild.h"
#include "game/platform/SystemPorting.h"

void UIRank::Rank() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    SystemPorting::OpenRank();
}

UIRank* UIRank::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* object = UiBuild::Image(canvas, "UIRank", "IconRank", position, {104.f, 104.f})->gameObject;
    auto* rank = object->AddComponent<UIRank>();
    auto* button = object->AddComponent<engine::Button>();
    // The raw pointer is enough, because the button and the UIRank sit on the same object.
    button->onClick.Subscribe(button, [rank] { rank->Rank(); });
    return rank;
}
