#include "game/data/RewardCredit.h"

#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"

int RewardCredit::Credit(const RewardVector& reward) {
    ManagerData& data = *ManagerData::Instance();
    // The whole reward or, should the game die here, none of it.
    engine::Prefs::Transaction whole;
    const int goldBefore = data.dataGold.GetGoldValue();
    data.dataGold.ChangeGoldValue(reward[RewardIndex::Gold]);
    const int goldTaken = data.dataGold.GetGoldValue() - goldBefore;
    data.dataLife.ChangeLifeValue(reward[RewardIndex::Life]);
    for (int tool = 1; tool <= 7; ++tool)
        data.dataTool.ChangeToolValue(tool, reward[RewardIndex::FirstTool + tool - 1]);
    // Rewarded animals come even to a full farm: the capacity bounds only what the player buys.
    data.dataFarm.ChangeAnimalCount(AnimalType::Animal01Chicken, reward[RewardIndex::Chicken]);
    data.dataFarm.ChangeAnimalCount(AnimalType::Animal02Sheep, reward[RewardIndex::Sheep]);
    return goldTaken;
}
