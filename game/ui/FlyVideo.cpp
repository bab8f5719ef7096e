/*
 * Runs the video icon through one timed pass for each showing: a random wait, the flight in, a
 * stay and the flight out. OnEnable starts the chain, and each step schedules the next with
 * Invoke. The component sits on a fixed place, while flyAni, its child, is what moves and takes
 * the tap.
 */
#include "game/ui/FlyVideo.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/platform/SystemNotify.h"

void FlyVideo::OnEnable() {
    // Drops timers left from an earlier showing, which would otherwise run beside the new ones and
    // send the icon off early.
    CancelInvoke();
    if (!flyAni) return;
    engine::Tweens::Kill(*flyAni);
    flyAni->SetActive(false);
    // The upper bound of the integer Range is exclusive, hence the + 1: waits run from 60 to 119
    // seconds.
    const int wait = engine::Random::Range(kFirstFlyInSeconds, kLastFlyInSeconds + 1);
    Invoke([this] { FlyIn(); }, static_cast<float>(wait));
}

void FlyVideo::FlyIn() {
    flyAni->SetActive(true);
    flyAni->transform.localPosition = kAbove;
    engine::Tweens::MoveLocal(*flyAni, glm::vec3(0.f), kFlyTime).Decorative();
    // The stay is counted from the start of the flight in, so of the 30 seconds the icon rests in
    // place for about 28.
    Invoke([this] { FlyOut(); }, kStaySeconds);
}

// It stays active above the screen; only a new showing brings it back.
void FlyVideo::FlyOut() { engine::Tweens::MoveLocal(*flyAni, kAbove, kFlyTime).Decorative(); }

void FlyVideo::WatchVideo() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelVideo);
}

FlyVideo* FlyVideo::Create(engine::GameObject* canvas, glm::vec2 position) {
    engine::GameObject* place = UiBuild::Element(canvas, "FlyVideo", position, {110.f, 110.f});
    // Built inactive, so that its timers first start when the scene's offers show it.
    place->SetActive(false);
    auto* fly = place->AddComponent<FlyVideo>();
    fly->flyAni = UiBuild::Image(place, "FlyAni", "IconVideo", {0.f, 0.f}, {110.f, 110.f})->gameObject;
    auto* button = fly->flyAni->AddComponent<engine::Button>();
    button->onClick.Subscribe(button, [fly] { fly->WatchVideo(); });
    SystemNotify::AddGift(place);
    return fly;
}
