/*
 * Builds the map icon that leads to the farm scene and greys it while the farm is locked. Create
 * wires up image, button and hint, and Init has ShowIcon choose the look. ShowIcon and the tap
 * handler both ask FarmOpen, so look and behaviour follow one condition.
 */
#include "game/map/UIIconFarm.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"

namespace {
// The hint's pill is laid out from this size: its centre lies at y = -124 / 2 + 4 = -58, close to
// the icon's bottom edge.
constexpr glm::vec2 kIconSize{124.f, 124.f};
}  // namespace

void UIIconFarm::Init() { ShowIcon(); }

bool UIIconFarm::FarmOpen() { return ManagerData::Instance()->dataLevel.GetLevelUnlock(kFarmLevel); }

void UIIconFarm::ShowIcon() {
    const bool open = FarmOpen();
    icon->color = open ? glm::vec4(1.f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.f);
    text->SetActive(!open);
}

void UIIconFarm::ButtonEnterFarm() {
    // The button stays active while the farm is locked, so the tap is dropped here, before the
    // click sound.
    if (!FarmOpen()) return;
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene::Instance()->LoadScene(SceneName::Farm);
}

UIIconFarm* UIIconFarm::Create(engine::GameObject* parent, glm::vec2 position) {
    engine::Image* icon = UiBuild::Image(parent, "UIIconFarm", "IconFarm", position, kIconSize);
    auto* farm = icon->gameObject->AddComponent<UIIconFarm>();
    farm->icon = icon;
    icon->gameObject->AddComponent<engine::Button>()->onClick.Subscribe(farm, [farm] { farm->ButtonEnterFarm(); });
    // A dark pill under the hint, so it reads on the meadow and on the grey icon alike; no wider than
    // the icon, which keeps clear of the road.
    engine::Image* pill =
        UiBuild::Image(icon->gameObject, "Text", "CurrencyBar", {0.f, -kIconSize.y / 2 + 4.f}, {kIconSize.x, 60.f});
    pill->raycastTarget = false;
    engine::Text* hint =
        UiBuild::Text(pill->gameObject, "Label", "", 20, {0.f, 0.f}, {kIconSize.x - 12.f, 54.f}, UiBuild::kTextLight);
    hint->bestFit = true;
    hint->bold = true;
    hint->raycastTarget = false;
    Language::Attach(*hint, "Opens at level 26");
    // ShowIcon toggles the pill, which takes its child label along.
    farm->text = pill->gameObject;
    return farm;
}
