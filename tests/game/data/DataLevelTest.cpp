/*
 * Checks the per-level records: best score, best star count, unlock flags and collected stars.
 * Scores and stars only move upwards through their setters, whereas the flags can be set and
 * cleared again. Each record lives under a key built from its numbers, so the tests also read
 * neighbouring numbers to catch keys that run together.
 */
#include "game/data/DataLevel.h"

#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {

class DataLevelTest : public testing::Test {
protected:
    GameHarness harness;
    DataLevel level;
};

TEST_F(DataLevelTest, ScoreAndStarsKeepTheBest) {
    struct Case {
        int stored, offered, expected;
    };
    const Case scoreCases[] = {{0, 1500, 1500}, {2000, 1500, 2000}, {2000, 2000, 2000}, {2000, 2001, 2001}};
    for (const Case& c : scoreCases) {
        SCOPED_TRACE(testing::Message() << "score " << c.stored << " offered " << c.offered);
        // The starting value is written straight to the store because the setter refuses to lower
        // a score left by the previous case.
        engine::Prefs::SetInt("LevelScore12", c.stored);
        level.SetLevelScore(12, c.offered);
        EXPECT_EQ(level.GetLevelScore(12), c.expected);
    }
    const Case starCases[] = {{0, 2, 2}, {3, 1, 3}, {1, 3, 3}, {2, 2, 2}};
    for (const Case& c : starCases) {
        SCOPED_TRACE(testing::Message() << "stars " << c.stored << " offered " << c.offered);
        engine::Prefs::SetInt("LevelStar12", c.stored);
        level.SetLevelStarCount(12, c.offered);
        EXPECT_EQ(level.GetLevelStarCount(12), c.expected);
    }
    // Nothing was stored for level 13, so it reads 0 and shows that level 12's records stay its
    // own.
    EXPECT_EQ(level.GetLevelScore(13), 0);
    EXPECT_EQ(level.GetLevelStarCount(13), 0);
}

TEST_F(DataLevelTest, UnlockAndCollectedStarsAreFlagsUnderTheirOwnKeys) {
    level.SetLevelUnlock(37, true);
    level.SetStarCollectState(1, 2, true);
    EXPECT_EQ(engine::Prefs::GetInt("LevelUnlock37"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("CollectStar1Star2"), 1);
    EXPECT_TRUE(level.GetLevelUnlock(37));
    EXPECT_FALSE(level.GetLevelUnlock(38));
    EXPECT_TRUE(level.GetStarCollectState(1, 2));
    EXPECT_FALSE(level.GetStarCollectState(1, 1));
    // The pair 12 and 2 must not be mistaken for 1 and 2; the key has to keep both numbers whole.
    EXPECT_FALSE(level.GetStarCollectState(12, 2));

    // Clearing must really store the lower value, unlike scores and stars, which keep the best.
    level.SetLevelUnlock(37, false);
    level.SetStarCollectState(1, 2, false);
    EXPECT_FALSE(level.GetLevelUnlock(37));
    EXPECT_FALSE(level.GetStarCollectState(1, 2));
}

}  // namespace
