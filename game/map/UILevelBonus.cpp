/*
 * Supplies the level counter's label and builds the counter without a fill bar.
 */
#include "game/map/UILevelBonus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "game/frame/UiBuild.h"
#include "game/map/BonusBox.h"
#include "game/ui/Language.h"

std::string UILevelBonus::CountLabel() const {
    // ShowLabel stores the numbered label back in this same Text, so SetLanguage runs before the
    // text is read again.
    if (auto* language = countText->GetComponent<Language>()) language->SetLanguage();
    // Index 0 names one threshold, index 1 two.
    return Language::WithNumber(countText->text, BonusBox::kLevelThreshold * (BonusBox::Index(false) + 1));
}

UILevelBonus* UILevelBonus::Create(engine::GameObject* parent, glm::vec2 position) {
    auto* counter = UiBuild::Element(parent, "UILevelBonus", position, kCounterSize)->AddComponent<UILevelBonus>();
    counter->Build(false);
    return counter;
}
