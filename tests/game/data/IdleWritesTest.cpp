#include <gtest/gtest.h>

#include <memory>

#include "game/data/ManagerData.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"
#include "support/GoalLevel.h"
#include "support/StoreDisk.h"

// A scene left alone changes nothing the player owns, so nothing may reach the disk: every write
// of an unchanged value grows the store's log for no one.
namespace {

struct Idle {
    const char* name;
    SceneName scene;
    int lives;
};

class IdleWritesTest : public testing::TestWithParam<Idle> {
protected:
    StoreDisk disk;
    GameHarness game;
};

TEST_P(IdleWritesTest, ASceneLeftAloneWritesNothing) {
    ManagerData::Instance()->dataLife.ChangeLifeValue(GetParam().lives - 5);
    // The farm's animals are there, one in each state.
    DataFarm& farm = ManagerData::Instance()->dataFarm;
    farm.ChangeAnimalCount(AnimalType::Animal01Chicken, 3);
    farm.SetAnimalHungry(AnimalType::Animal01Chicken, 2, false);
    farm.ResetAnimalTimer(AnimalType::Animal01Chicken, 2);
    farm.SetAnimalHungry(AnimalType::Animal01Chicken, 3, false);
    farm.ResetAnimalTimer(AnimalType::Animal01Chicken, 3, DataFarm::producingInterval);
    if (GetParam().scene == SceneName::Game) OpenGoalLevel(game, "1*1*5");
    else game.OpenScene(GetParam().scene);
    game.StepSeconds(3.0);

    // The wall clock runs with the frames, as it does for a player.
    disk.ResetCount();
    for (int second = 0; second < 20; ++second) {
        game.Clock().AdvanceSeconds(1);
        game.StepSeconds(1.0);
    }
    EXPECT_EQ(disk.LogWrites(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, IdleWritesTest,
                         testing::Values(Idle{"Title", SceneName::Main, 5}, Idle{"LevelList", SceneName::Level, 5},
                                         Idle{"Level", SceneName::Game, 5}, Idle{"Farm", SceneName::Farm, 5}),
                         [](const testing::TestParamInfo<Idle>& param) { return param.param.name; });

}  // namespace
