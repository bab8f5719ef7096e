/*
 * Reads and advances the progress of the map's reward boxes, with isStarBonus choosing the
 * counter, index and table in each method. NextReward turns the table entry at the current index
 * into a reward vector, and Take moves that index on. A caller must therefore read the reward
 * before it calls Take, or it gets the contents of the following box.
 */
#include "game/map/BonusBox.h"

#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/economy/UIGold.h"

namespace {
constexpr int kGoldKind = 1;
}

int BonusBox::Threshold(bool isStarBonus) { return isStarBonus ? kStarThreshold : kLevelThreshold; }

int BonusBox::Count(bool isStarBonus) {
    const DataBonus& bonus = ManagerData::Instance()->dataBonus;
    return isStarBonus ? bonus.GetStarBonusStarCount() : bonus.GetLevelBonusLevelCount();
}

int BonusBox::Index(bool isStarBonus) {
    const DataBonus& bonus = ManagerData::Instance()->dataBonus;
    return isStarBonus ? bonus.GetStarBonusIndex() : bonus.GetLevelBonusIndex();
}

const DataBonus::BonusBox& BonusBox::Next(bool isStarBonus) {
    const auto& table = isStarBonus ? DataBonus::starBonus : DataBonus::levelBonus;
    return table[static_cast<std::size_t>(Index(isStarBonus))];
}

RewardVector BonusBox::NextReward(bool isStarBonus) {
    const DataBonus::BonusBox& box = Next(isStarBonus);
    RewardVector reward{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Kinds 2 to 8 are tools 1 to 7, which sit at FirstTool + tool - 1 = kind in a reward vector.
        const int kind = box[0][i];
        const int slot = kind == kGoldKind ? RewardIndex::Gold : kind;
        // Adding instead of assigning lets two entries of the same kind sum up, and a kind with no
        // slot in the vector is dropped.
        if (slot >= 0 && slot < static_cast<int>(reward.size())) reward[static_cast<std::size_t>(slot)] += box[1][i];
    }
    return reward;
}

void BonusBox::Take(bool isStarBonus) {
    DataBonus& bonus = ManagerData::Instance()->dataBonus;
    if (isStarBonus) {
        bonus.ChangeStarBonusIndex(1);
        // With 23 stars counted, 3 remain toward the next box.
        bonus.ChangeStarBonusStarCount(-kStarThreshold);
    } else {
        bonus.ChangeLevelBonusIndex(1);
        bonus.ChangeLevelBonusLevelCount(-kLevelThreshold);
    }
    // BoxBonusRate is set on the first pass, so later boxes skip this block, as does a nonzero
    // Rate.
    if (engine::Prefs::GetInt("Rate") == 0 && engine::Prefs::GetInt("BoxBonusRate") == 0) {
        engine::Prefs::SetInt("BoxBonusRate", 1);
        UIGold::isRate = true;
    }
}
