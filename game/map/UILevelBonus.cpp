/*
 * Writes the level that opens the next level box into the counter's translated label, and builds
 * that counter without a fill bar.
 */
#include "game/map/UILevelBonus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "game/frame/UiBuild.h"
#include "game/map/BonusBox.h"
#include "game/ui/Language.h"

std::string UILevelBonus::CountLabel() const {
    // The added one makes index 0 name the first box: with a threshold of 10, index 0 gives 10 and
    // index 3 gives 40.
    const int levels = BonusBox::kLevelThreshold * (BonusBox::Index(false) + 1);
    Language::ShowComposed(*countText,
                           [levels](std::string_view label) { return Language::WithNumber(label, levels); });
    return countText->text;
}

UILevelBonus* UILevelBonus::Create(engine::GameObject* parent, glm::vec2 position) {
    auto* counter = UiBuild::Element(parent, "UILevelBonus", position, kCounterSize)->AddComponent<UILevelBonus>();
    counter->Build(false);
    return counter;
}
