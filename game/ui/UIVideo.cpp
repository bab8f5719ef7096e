/*
 * Builds the video icon, whose press plays a click and opens PanelVideo; the video itself is
 * requested from that panel, not from here.
 */
#include "game/ui/UIVideo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/platform/SystemNotify.h"

void UIVideo::WatchVideo() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelVideo);
}

UIVideo* UIVideo::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* object = UiBuild::Image(canvas, "UIVideo", "IconVideo", position, {104.f, 104.f})->gameObject;
    auto* video = object->AddComponent<UIVideo>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.Subscribe(button, [video] { video->WatchVideo(); });
    // Handed over last, when the image, the component and the press handler are all in place.
    SystemNotify::AddGift(object);
    return video;
}
