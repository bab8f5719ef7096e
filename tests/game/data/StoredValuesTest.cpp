/*
 * Puts extreme integers into the preference store and checks that the data classes read them back
 * within the game's ranges. Values that fit an int go in through Prefs, wider ones through a
 * separate SQLite connection to the same file. The data objects are then asked to read, change or
 * run a step on what is there, so the clamping on read and the arithmetic on change are both
 * exercised. The store is the one thing that the writers and the data objects share, which is why
 * a value has to be stored before the call that uses it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/Clock.h"
#include "engine/services/Prefs.h"
#include "game/data/DataBonus.h"
#include "game/data/DataDaily.h"
#include "game/data/DataGold.h"
#include "game/data/DataLife.h"
#include "game/data/DataMagicWandGift.h"
#include "game/data/DataTool.h"
#include "support/GameHarness.h"

// Values written into the store by hand or by another program: whatever they hold, the game reads
// numbers it can work with and its arithmetic on them never overflows.
namespace {
using engine::Prefs;

class StoredValuesTest : public testing::Test {
protected:
    // Stores an integer as wide as SQLite holds, beyond what the game itself could write.
    void StoreWide(const std::string& key, std::int64_t value) {
        // This connection is independent of the one behind Prefs, so the value skips the int
        // parameter of Prefs::SetInt. It is closed again before the game reads the key.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((harness.DataDir() + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, 1, ?2)", -1, &insert, nullptr),
                  SQLITE_OK);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key's text.
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, value);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }

    // Fills the four fields of one stamp with the same number: prefix "Life" writes LifeDay,
    // LifeHour, LifeMinute and LifeSecond. No year is written.
    void StoreStamp(const std::string& prefix, int value) {
        for (const char* field : {"Day", "Hour", "Minute", "Second"}) Prefs::SetInt(prefix + field, value);
    }

    GameHarness harness;
};

TEST_F(StoredValuesTest, NumbersBeyondTheirRangeReadAsTheNearestTheGameUses) {
    DataGold gold;
    DataTool tools;
    DataLife lives;
    DataBonus bonus;

    // Cut down to 32 bits this value would be 5, a plausible amount of gold. Expecting the maximum
    // proves that the range is checked before the number is narrowed.
    StoreWide("GoldValue", (std::int64_t{1} << 32) + 5);
    EXPECT_EQ(gold.GetGoldValue(), DataGold::goldMaxValue);
    // The change starts from the clamped value, not from the stored one, so taking 1 away gives
    // the maximum less 1.
    gold.ChangeGoldValue(-1);
    EXPECT_EQ(gold.GetGoldValue(), DataGold::goldMaxValue - 1);

    struct Case {
        const char* key;
        int stored, change;
        std::function<int()> read;
        int expected;
    };
    // Stored value and change push the same way, so a plain int addition would overflow in most
    // rows; in the row with -7 and INT_MIN the sum lies below INT_MIN. The star bonus index goes
    // back to 0, while the other values stop at a limit.
    const Case cases[] = {
        {"GoldValue", INT_MAX, INT_MAX, [&] { return gold.GetGoldValue(); }, DataGold::goldMaxValue},
        {"GoldValue", INT_MIN, INT_MIN, [&] { return gold.GetGoldValue(); }, 0},
        {"SliverValue", INT_MAX, INT_MAX, [&] { return gold.GetSliverValue(); }, 646},
        {"PiggyBankGoldValue", INT_MAX, 1, [&] { return gold.GetPiggyBankGoldValue(); }, 600},
        {"ToolValue3", INT_MAX, 1, [&] { return tools.GetToolCount(3); }, DataTool::toolMaxValue},
        {"LifeValue", INT_MAX, 1, [&] { return lives.GetLifeValue(); }, 5},
        {"LifeValue", -7, INT_MIN, [&] { return lives.GetLifeValue(); }, 0},
        {"LevelBonusLevelCount", INT_MAX, INT_MAX, [&] { return bonus.GetLevelBonusLevelCount(); }, INT_MAX},
        {"StarBonusIndex", INT_MAX, 1, [&] { return bonus.GetStarBonusIndex(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.stored << " change " << c.change);
        // Gold is reset before the case's own key is written. In the other order the two GoldValue
        // rows would lose their stored extreme.
        Prefs::SetInt("GoldValue", 0);
        Prefs::SetInt(c.key, c.stored);
        const std::string key = c.key;
        // A key without a branch of its own ends up in the last else and changes the star bonus
        // index, so a new row with another key needs a branch too.
        if (key == "GoldValue") gold.ChangeGoldValue(c.change);
        else if (key == "SliverValue") gold.ChangeSliverValue(c.change);
        else if (key == "PiggyBankGoldValue") gold.ChangePiggyBankGoldValue(c.change);
        else if (key == "ToolValue3") tools.ChangeToolValue(3, c.change);
        else if (key == "LifeValue") lives.ChangeLifeValue(c.change);
        else if (key == "LevelBonusLevelCount") bonus.ChangeLevelBonusLevelCount(c.change);
        else bonus.ChangeStarBonusIndex(c.change);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(StoredValuesTest, ClockStampsAtTheEdgesOfAnIntGiveSaneClocks) {
    DataLife lives;
    DataMagicWandGift gift;
    DataDaily daily;
    // The neighbours of the two limits are tried as well, since a calculation may cope with the
    // limit itself and still overflow one step beside it.
    for (const int edge : {INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1}) {
        SCOPED_TRACE(edge);
        Prefs::SetInt("LifeValue", 2);
        Prefs::SetInt("LifeTimerLeftTime", edge);
        StoreStamp("Life", edge);
        StoreStamp("ULimitedLife", edge);
        StoreStamp("JokerPackTime", edge);
        Prefs::SetInt("DailyTimeDay", edge);
        // The year is the current one, which leaves the day as the extreme part of this stamp.
        Prefs::SetInt("DailyTimeYear", engine::Clock::Now().year);
        Prefs::SetInt("DailyDay", edge);

        // There is no lower bound here: a timer below zero passes.
        EXPECT_LE(lives.GetULimitedTimer(), DataLife::unlimitedLifeTime);
        EXPECT_GE(gift.GetMagicWandGiftTime(), 0);
        EXPECT_LE(gift.GetMagicWandGiftTime(), 20 * 60);
        // The step runs on the extreme timer and stamp first; the checks below then look at what
        // it left in the store. From 2 lives it may add some, up to 5, but must not take one.
        const DataLife::TimerText shown = lives.RunRegenerationStep();
        EXPECT_FALSE(shown.text.empty());
        EXPECT_GE(lives.GetLifeValue(), 2);
        EXPECT_LE(lives.GetLifeValue(), 5);
        EXPECT_GE(lives.GetLifeTimerLeftTime(), 1);
        EXPECT_LE(lives.GetLifeTimerLeftTime(), DataLife::lifeRecoverInterval);
        const int day = daily.GetDailyDay();
        EXPECT_GE(day, 1);
        EXPECT_LE(day, DataDaily::cycleDays);
    }
}

}  // namespace
