/*
 * Stacks a coin picture on a pig picture of the same size and reveals the coins from the bottom by
 * a vertical fill. Build leaves the bank empty; later calls to Show set the level.
 */
#include "game/economy/PiggyBankArt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/DataGold.h"
#include "game/frame/UiBuild.h"

PiggyBankArt PiggyBankArt::Build(engine::GameObject* parent, glm::vec2 position, glm::vec2 size) {
    PiggyBankArt art;
    art.pig = UiBuild::Image(parent, "PiggyBank", "PiggyBank", position, size);
    art.pig->raycastTarget = false;
    art.coins = UiBuild::Image(art.pig->gameObject, "Coins", "PiggyBankCoins", {0.f, 0.f}, size);
    art.coins->raycastTarget = false;
    art.coins->fill = engine::Image::Fill::Vertical;
    art.coins->fillOrigin = 0;
    art.Show(0);
    return art;
}

void PiggyBankArt::Show(int gold) const {
    // The pig's body spans this part of its picture's height, from the bottom.
    constexpr float kBodyBottom = 0.08f, kBodyTop = 0.8f;
    const float full =
        std::clamp(static_cast<float>(gold) / static_cast<float>(DataGold::piggyBankGoldMaxValue), 0.f, 1.f);
    // Half the maximum gives 0.08 + 0.72 * 0.5 = 0.44; without gold the offset is dropped too, so
    // no coins show.
    coins->fillAmount = gold > 0 ? kBodyBottom + (kBodyTop - kBodyBottom) * full : 0.f;
}
