/*
 * Opens a small board with twelve goals and checks that the tray lists one icon for each, in the
 * order of the goal string, then breaks a box to follow its goal from count to tick.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/match/TargetSlot.h"
#include "game/match/UITarget.h"
#include "support/PieceBoard.h"

namespace {

// Every goal kind an obstacle or collectable reports has its icon in the tray, showing the piece.
TEST_F(PieceBoardTest, GoalTrayShowsTheIconOfEveryObstacleGoal) {
    Open({"3 4 3", "4 5*1 4"}, "3*0*1,5*0*1,7*0*1,8*0*1,9*0*1,10*0*1,11*0*1,13*0*1,14*0*1,24*0*1,23*0*1,25*0*1");
    const UITarget& goals = *Controller().uITarget.Get();
    const std::vector<std::string> pictures{"ItemBallNormal", "ItemBoxNormal1", "ItemBoxIron",     "ItemCake3",
                                            "ItemEgg0",       "ItemSheep",      "ItemCorn1",       "ItemFlower2",
                                            "ItemMonster",    "ItemHoney",      "ItemGemUnlocked", "ItemLight2"};
    ASSERT_EQ(goals.targetSlot.size(), pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_NE(goals.targetSlot[i], nullptr) << pictures[i];
        EXPECT_EQ(goals.targetSlot[i]->Icon()->sprite, pictures[i]);
    }
    // The box has one layer and its goal, at index 1, asks for one, so this single blast meets it.
    // The count is read before any time passes, the tick only after two seconds.
    At(1, 1)->Bomb(true);
    EXPECT_EQ(Controller().rules->Goals()[1].done, 1) << "the box counts as it breaks";
    game.StepSeconds(2.0);
    EXPECT_TRUE(goals.targetSlot[1]->mark->ActiveSelf()) << "its icon has landed and ticked the goal";
}

}  // namespace
