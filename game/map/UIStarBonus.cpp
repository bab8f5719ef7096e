/*
 * Shows the star count against the star box threshold, as in "7/20", and passes the forced tip on
 * to the base counter only while the static forceTip is true, which each Init sets again.
 */
#include "game/map/UIStarBonus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/frame/UiBuild.h"
#include "game/map/BonusBox.h"

void UIStarBonus::Init() {
    forceTip = true;
    UIBonusCounter::Init();
}

void UIStarBonus::ForceTip() {
    if (forceTip) UIBonusCounter::ForceTip();
}

std::string UIStarBonus::CountLabel() const {
    return std::to_string(ShownCount()) + "/" + std::to_string(BonusBox::kStarThreshold);
}

UIStarBonus* UIStarBonus::Create(engine::GameObject* parent, glm::vec2 position) {
    auto* counter = UiBuild::Element(parent, "UIStarBonus", position, kCounterSize)->AddComponent<UIStarBonus>();
    counter->Build(true);
    return counter;
}
