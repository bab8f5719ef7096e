#pragma once
#include <set>
#include <string>
#include <utility>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "game/board/ItemBase.h"
#include "game/match/MatchController.h"
#include "game/match/UITipText.h"

// What a player sees of a tutorial step: which pieces take a touch, and which texts are shown.
using Cells = std::set<std::pair<int, int>>;

inline Cells Touchable(const MatchController& controller) {
    Cells cells;
    for (const ItemBase* item : controller.itemList)
        if (item->GetComponent<engine::BoxCollider>()->IsEnabled()) cells.insert({item->X, item->Y});
    return cells;
}

// The names of the texts in the box, joined by commas; empty while the box is hidden.
inline std::string ShownText(const UITipText& tip) {
    std::string shown;
    for (const engine::GameObject* text : tip.tipText)
        if (text->ActiveSelf()) shown += (shown.empty() ? "" : ",") + text->name;
    return tip.tipGo->ActiveInHierarchy() ? shown : "";
}
