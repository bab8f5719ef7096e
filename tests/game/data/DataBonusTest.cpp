/*
 * Tests the two chains of bonus boxes, one for stars and one for levels, which keep a box index
 * and a progress count each. Changing a count raises an event and changing an index does not. The
 * reward tables are checked as well, since a wrong entry there would go straight to the player.
 */
#include "game/data/DataBonus.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {
using engine::Prefs;

class DataBonusTest : public testing::Test {
protected:
    GameHarness harness;
    DataBonus bonus;
};

TEST_F(DataBonusTest, BoxIndicesWrapPastTheLastBoxWithoutAnEvent) {
    struct Case {
        int stored, change, expected;
    };
    // Boxes run from 0 to 42. Going past the end leads to box 0 and not to the remainder: 40 plus
    // 5 gives 0, not 2.
    const Case cases[] = {{42, 1, 0}, {41, 1, 42}, {0, 1, 1}, {40, 5, 0}};
    int raised = 0;
    bonus.OnStarBonusStarCountChange.Subscribe([&](int) { ++raised; });
    bonus.OnLevelBonusLevelCountChange.Subscribe([&](int) { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.stored << " change " << c.change);
        Prefs::SetInt("StarBonusIndex", c.stored);
        Prefs::SetInt("LevelBonusIndex", c.stored);
        bonus.ChangeStarBonusIndex(c.change);
        bonus.ChangeLevelBonusIndex(c.change);
        EXPECT_EQ(bonus.GetStarBonusIndex(), c.expected);
        EXPECT_EQ(bonus.GetLevelBonusIndex(), c.expected);
    }
    EXPECT_EQ(raised, 0);
}

TEST_F(DataBonusTest, CountsStopAtZeroAndAnnounceTheRequestedChange) {
    std::vector<int> starChanges, levelChanges;
    bonus.OnStarBonusStarCountChange.Subscribe([&](int value) { starChanges.push_back(value); });
    bonus.OnLevelBonusLevelCountChange.Subscribe([&](int value) { levelChanges.push_back(value); });

    bonus.ChangeStarBonusStarCount(3);
    bonus.ChangeStarBonusStarCount(-5);
    bonus.ChangeLevelBonusLevelCount(2);
    bonus.ChangeLevelBonusLevelCount(-1);

    EXPECT_EQ(bonus.GetStarBonusStarCount(), 0);
    EXPECT_EQ(bonus.GetLevelBonusLevelCount(), 1);
    // The stored count stops at 0 when 5 is taken from 3, but listeners still receive -5, so they
    // cannot add up the events to get the count.
    EXPECT_EQ(starChanges, (std::vector<int>{3, -5}));
    EXPECT_EQ(levelChanges, (std::vector<int>{2, -1}));
}

TEST_F(DataBonusTest, EveryBoxGivesGoldAndTwoSingleTools) {
    for (const auto* table : {&DataBonus::starBonus, &DataBonus::levelBonus}) {
        // The first row of a box holds reward numbers and the second their amounts: {1, 3, 2} over
        // {20, 1, 1} is 20 gold and one each of rewards 3 and 2.
        for (const DataBonus::BonusBox& box : *table) {
            EXPECT_EQ(box[0][0], 1);
            EXPECT_GT(box[1][0], 0);
            for (int reward : {1, 2}) {
                EXPECT_GE(box[0][reward], 2);
                EXPECT_LE(box[0][reward], 8);
                EXPECT_EQ(box[1][reward], 1);
            }
        }
    }
    EXPECT_EQ(DataBonus::starBonus[0], (DataBonus::BonusBox{{{1, 3, 2}, {20, 1, 1}}}));
    EXPECT_EQ(DataBonus::levelBonus[42], (DataBonus::BonusBox{{{1, 3, 7}, {30, 1, 1}}}));
}

}  // namespace
