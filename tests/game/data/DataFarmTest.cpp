/*
 * Exercises the farm's economy: buying, feeding, collecting, selling and expanding, each paid from
 * or into the gold and sliver held by DataGold. The tests write counts, money and capacity
 * straight into Prefs, act through DataFarm and read both stores back. An animal goes from hungry
 * to producing to ready by comparing the clock with the time it was fed, so tests move the harness
 * clock instead of waiting. The last test kills a child process in the middle of each action to
 * show that money and farm are stored together.
 */
#include "game/data/DataFarm.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {
using engine::LocalTime;
using engine::Prefs;
constexpr AnimalType kChicken = AnimalType::Animal01Chicken;

class DataFarmTest : public testing::Test {
protected:
    // Looked up at each use rather than kept in a member, because tests restart the game between
    // two calls.
    DataFarm& farm() { return ManagerData::Instance()->dataFarm; }
    DataGold& gold() { return ManagerData::Instance()->dataGold; }
    void SetMoney(int goldValue, int sliver) {
        Prefs::SetInt("GoldValue", goldValue);
        Prefs::SetInt("SliverValue", sliver);
    }
    // One fed chicken, fed at `fedAt`.
    void FeedChickenAt(LocalTime fedAt) {
        harness.Clock().Set(fedAt);
        // The digit in the key is the value of the animal's type, 0 for the chicken, while single
        // animals of a type are numbered from 1.
        Prefs::SetInt("AnimalCount0", 1);
        SetMoney(10, 0);
        // Feeding is refused unless the animal is hungry, so a test that calls this repeatedly has
        // to collect in between.
        ASSERT_EQ(farm().FeedAnimal(kChicken, 1, gold()), DataFarm::Outcome::Done);
    }

    GameHarness harness;
};

TEST_F(DataFarmTest, AnAnimalProducesOnRealTimeAcrossRestartsAndIsHungryAfterCollection) {
    FeedChickenAt({2026, 100, 10, 0, 0});
    EXPECT_EQ(farm().GetAnimalTimer(kChicken, 1), DataFarm::producingInterval);
    harness.Restart();

    // One second before the end: fed at 10:00, a chicken needs 9000 seconds and is ready at 12:30.
    harness.Clock().Set({2026, 100, 12, 29, 59});
    EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Producing);
    EXPECT_EQ(farm().GetAnimalTimer(kChicken, 1), 1);
    EXPECT_EQ(farm().CollectAnimal(kChicken, 1, gold()), 0) << "not ready yet";
    harness.Clock().Set({2026, 100, 12, 30, 0});
    EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Collect);
    harness.Restart();

    EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Collect);
    // Collecting returns the sliver earned, and 0 when there is nothing to collect. It also makes
    // the animal hungry, which is why the second call gives nothing.
    EXPECT_EQ(farm().CollectAnimal(kChicken, 1, gold()), 1000);
    EXPECT_EQ(farm().CollectAnimal(kChicken, 1, gold()), 0) << "collected once";
    harness.Restart();
    EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Hungry);
    EXPECT_EQ(gold().GetGoldValue(), 10);
    // Food took 500 sliver, so 10 gold became 9 gold and 500 sliver. The 1000 sliver collected
    // carry over into one gold and leave 500.
    EXPECT_EQ(gold().GetSliverValue(), 500);
}

TEST_F(DataFarmTest, ElapsedTimeAcrossTheYearOrAClockSetBackNeverFreezesNorHurriesAnAnimal) {
    struct Case {
        const char* name;
        LocalTime fed, seen;
        int left;
        // Seconds after `seen` at which the animal must be ready, if it was not at once.
        int readyAfter;
    };
    const Case cases[] = {
        {"over midnight", {2026, 100, 23, 0, 0}, {2026, 101, 0, 30, 0}, 3600, 3600},
        {"over new year", {2025, 365, 23, 0, 0}, {2026, 1, 0, 30, 0}, 3600, 3600},
        {"over a leap new year", {2024, 366, 23, 0, 0}, {2025, 1, 0, 30, 0}, 3600, 3600},
        {"fed last winter", {2025, 340, 12, 0, 0}, {2026, 10, 8, 0, 0}, 0, 0},
        {"years later", {2019, 20, 12, 0, 0}, {2026, 10, 8, 0, 0}, 0, 0},
        {"clock set far forward", {2026, 100, 10, 0, 0}, {2030, 1, 0, 0, 0}, 0, 0},
        {"clock set back an hour", {2026, 100, 10, 0, 0}, {2026, 100, 9, 0, 0}, 9000, 9000},
        {"clock set back a month", {2026, 100, 10, 0, 0}, {2026, 70, 10, 0, 0}, 9000, 9000},
        {"clock set back a year", {2026, 100, 10, 0, 0}, {2025, 200, 10, 0, 0}, 9000, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedChickenAt(c.fed);
        harness.Clock().Set(c.seen);
        // Fed at 23:00 and seen at 00:30, 5400 of 9000 seconds are gone and 3600 are left. When
        // the clock stands before the feeding, the full 9000 are left, counted from the moment it
        // was seen: fed at 10:00 and seen at 9:00, the chicken is ready at 11:30.
        EXPECT_EQ(farm().GetAnimalTimer(kChicken, 1), c.left);
        if (c.readyAfter > 0) {
            // Stopping one second short and then adding it proves the exact moment, not merely
            // that the animal is ready in the end.
            harness.Clock().AdvanceSeconds(c.readyAfter - 1);
            EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Producing);
            harness.Clock().AdvanceSeconds(1);
        }
        EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Collect);
        EXPECT_EQ(farm().CollectAnimal(kChicken, 1, gold()), 1000) << "one cycle's sliver, however long it waited";
        // Being hungry again is also what lets the next case feed the same chicken.
        EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Hungry);
    }
}

TEST_F(DataFarmTest, BuyingNeedsGoldAndRoomAndTakesNothingWhenRefused) {
    struct Case {
        const char* name;
        AnimalType type;
        int goldValue, capacity, chickens;
        DataFarm::Outcome outcome;
        int goldAfter, countAfter;
    };
    const Case cases[] = {
        {"chicken", kChicken, 50, 1, 0, DataFarm::Outcome::Done, 0, 1},
        {"panda", AnimalType::Animal07Panda, 4100, 2, 1, DataFarm::Outcome::Done, 100, 1},
        {"one gold short", AnimalType::Animal02Sheep, 119, 5, 0, DataFarm::Outcome::MoneyShort, 119, 0},
        {"farm full", kChicken, 500, 1, 1, DataFarm::Outcome::FarmFull, 500, 1},
        {"overfilled by rewards", AnimalType::Animal03Cow, 500, 2, 6, DataFarm::Outcome::FarmFull, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one harness, so the store is emptied before each to keep earlier
        // purchases out.
        Prefs::DeleteAll();
        Prefs::SetInt("GoldValue", c.goldValue);
        Prefs::SetInt("FarmCapacity", c.capacity);
        Prefs::SetInt("AnimalCount0", c.chickens);
        int raised = 0;
        farm().OnAnimalCountChange.Subscribe([&] { ++raised; });
        EXPECT_EQ(farm().BuyAnimal(c.type, gold()), c.outcome);
        // The listener holds a reference to raised, which ends with this pass of the loop, so it
        // is removed before the next case can raise the event.
        farm().OnAnimalCountChange.Clear();
        EXPECT_EQ(gold().GetGoldValue(), c.goldAfter);
        EXPECT_EQ(farm().GetAnimalCount(c.type), c.countAfter);
        EXPECT_EQ(raised, c.outcome == DataFarm::Outcome::Done ? 1 : 0);
    }
}

TEST_F(DataFarmTest, TheFarmGrowsStepByStepAtItsPricesUpToTen) {
    SetMoney(20000, 0);
    int paid = 0;
    for (int capacity = 1; capacity < DataFarm::farmCapacityMax; ++capacity) {
        EXPECT_EQ(farm().ExpandCapacity(gold()), DataFarm::Outcome::Done);
        // The price for going from capacity 1 to 2 is entry 0, so the current capacity less one
        // picks the step being paid.
        paid += DataFarm::addCapacityPrice[capacity - 1];
        EXPECT_EQ(farm().GetFarmCapacity(), capacity + 1);
    }
    EXPECT_EQ(paid, 13370);
    EXPECT_EQ(gold().GetGoldValue(), 20000 - paid);
    // At the limit the answer is NotPossible and not MoneyShort, and the 6630 gold left over stay
    // untouched.
    EXPECT_EQ(farm().ExpandCapacity(gold()), DataFarm::Outcome::NotPossible);
    EXPECT_EQ(farm().GetFarmCapacity(), 10);
    EXPECT_EQ(gold().GetGoldValue(), 20000 - paid);

    Prefs::SetInt("FarmCapacity", 9);
    Prefs::SetInt("GoldValue", 4999);
    EXPECT_EQ(farm().ExpandCapacity(gold()), DataFarm::Outcome::MoneyShort);
    EXPECT_EQ(farm().GetFarmCapacity(), 9);
    EXPECT_EQ(gold().GetGoldValue(), 4999);

    // A hand-edited store cannot take the farm outside its steps.
    for (int stored : {0, -4, 11, 1000}) {
        Prefs::SetInt("FarmCapacity", stored);
        // The limits apply when the value is read: 0 and -4 give 1, while 11 and 1000 give 10.
        EXPECT_EQ(farm().GetFarmCapacity(), stored < 1 ? 1 : 10);
    }
}

TEST_F(DataFarmTest, FoodIsPaidInSliverBorrowingGoldAndProduceIsPaidInSliverCarriedIntoGold) {
    struct Case {
        const char* name;
        AnimalType type;
        int goldValue, sliver;
        DataFarm::Outcome outcome;
        int goldAfter, sliverAfter;
    };
    // One gold is worth 1000 sliver. A chicken's food costs 500, so with no sliver one of 3 gold
    // is changed and 500 come back. A panda's costs 800: 1 gold and 300 sliver are 1300, which
    // leaves 500. When both together fall short, neither is touched.
    const Case feeds[] = {
        {"chicken from gold", kChicken, 3, 0, DataFarm::Outcome::Done, 2, 500},
        {"chicken from sliver", kChicken, 3, 700, DataFarm::Outcome::Done, 3, 200},
        {"panda from both", AnimalType::Animal07Panda, 1, 300, DataFarm::Outcome::Done, 0, 500},
        {"one sliver short", AnimalType::Animal02Sheep, 0, 549, DataFarm::Outcome::MoneyShort, 0, 549},
    };
    for (const Case& c : feeds) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Prefs::SetInt("AnimalCount" + std::to_string(ToInt(c.type)), 1);
        SetMoney(c.goldValue, c.sliver);
        EXPECT_EQ(farm().FeedAnimal(c.type, 1, gold()), c.outcome);
        EXPECT_EQ(gold().GetGoldValue(), c.goldAfter);
        EXPECT_EQ(gold().GetSliverValue(), c.sliverAfter);
        // A refused feeding leaves the animal hungry, so the player can try again with more money.
        EXPECT_EQ(farm().GetAnimalHungry(c.type, 1), c.outcome != DataFarm::Outcome::Done);
    }

    // Only a hungry animal that lives on the farm eats.
    Prefs::DeleteAll();
    SetMoney(10, 0);
    Prefs::SetInt("AnimalCount0", 1);
    // One chicken lives on the farm, so number 2 does not exist. The money checked below shows
    // that of the three attempts just one was charged.
    EXPECT_EQ(farm().FeedAnimal(kChicken, 2, gold()), DataFarm::Outcome::NotPossible);
    EXPECT_EQ(farm().FeedAnimal(kChicken, 1, gold()), DataFarm::Outcome::Done);
    EXPECT_EQ(farm().FeedAnimal(kChicken, 1, gold()), DataFarm::Outcome::NotPossible);
    EXPECT_EQ(gold().GetGoldValue(), 9);
    EXPECT_EQ(gold().GetSliverValue(), 500);

    // A cow collected with 400 sliver in hand: 3400 sliver is 3 gold more and 400 sliver.
    Prefs::SetInt("AnimalCount2", 1);
    SetMoney(7, 0);
    ASSERT_EQ(farm().FeedAnimal(AnimalType::Animal03Cow, 1, gold()), DataFarm::Outcome::Done);
    // Money is set again after the feeding so that the cost of the food does not enter the sum
    // that follows.
    SetMoney(7, 400);
    harness.Clock().AdvanceSeconds(DataFarm::producingInterval);
    EXPECT_EQ(farm().CollectAnimal(AnimalType::Animal03Cow, 1, gold()), 3000);
    EXPECT_EQ(gold().GetGoldValue(), 10);
    EXPECT_EQ(gold().GetSliverValue(), 400);
}

TEST_F(DataFarmTest, SellingReturnsAThirdAndTheNextAnimalOfThatNumberTakesOverItsState) {
    // A third is rounded down: the chicken bought for 50 returns 16 and the panda bought for 4000
    // returns 1333.
    const int sellPrices[] = {16, 40, 83, 166, 333, 666, 1333};
    for (const auto& [type, name] : EnumTable<AnimalType>::entries)
        EXPECT_EQ(DataFarm::SellPrice(type), sellPrices[ToInt(type)]) << name;

    SetMoney(0, 0);
    EXPECT_EQ(farm().SellAnimal(AnimalType::Animal07Panda, gold()), DataFarm::Outcome::NotPossible);
    EXPECT_EQ(gold().GetGoldValue(), 0);

    Prefs::SetInt("AnimalCount6", 1);
    ASSERT_EQ(farm().FeedAnimal(AnimalType::Animal07Panda, 1, gold()), DataFarm::Outcome::MoneyShort);
    // One gold covers the 800 sliver of food and leaves 0 gold, so the 1333 found after the sale
    // come from the sale alone.
    SetMoney(1, 0);
    ASSERT_EQ(farm().FeedAnimal(AnimalType::Animal07Panda, 1, gold()), DataFarm::Outcome::Done);
    EXPECT_EQ(farm().SellAnimal(AnimalType::Animal07Panda, gold()), DataFarm::Outcome::Done);
    EXPECT_EQ(gold().GetGoldValue(), 1333);
    EXPECT_EQ(farm().GetAnimalCount(AnimalType::Animal07Panda), 0);

    Prefs::SetInt("GoldValue", 4000);
    ASSERT_EQ(farm().BuyAnimal(AnimalType::Animal07Panda, gold()), DataFarm::Outcome::Done);
    // The state belongs to the type and number, not to the animal. The new panda is number 1 again
    // and goes on producing although it was not fed itself.
    EXPECT_EQ(farm().GetAnimalState(AnimalType::Animal07Panda, 1), AnimalState::Producing);
}

TEST_F(DataFarmTest, RewardsMayFillTheFarmBeyondItsCapacityButCountsNeverGoNegative) {
    Prefs::SetInt("FarmCapacity", 2);
    farm().ChangeAnimalCount(kChicken, 3);
    // ChangeAnimalCount does not look at the capacity, unlike BuyAnimal: 3 + 3 chickens and a
    // sheep make 7 on a farm for 2.
    farm().ChangeAnimalCount(kChicken, 3);
    farm().ChangeAnimalCount(AnimalType::Animal02Sheep, 1);
    EXPECT_EQ(farm().GetAnimalCount(kChicken), 6);
    EXPECT_EQ(farm().GetAllAnimalCount(), 7);
    farm().ChangeAnimalCount(AnimalType::Animal02Sheep, -5);
    EXPECT_EQ(farm().GetAnimalCount(AnimalType::Animal02Sheep), 0);
    Prefs::SetInt("AnimalCount3", -9);
    // A negative number in the store counts as none, so the 6 chickens are not reduced by the -9
    // beside them.
    EXPECT_EQ(farm().GetAllAnimalCount(), 6);
}

TEST_F(DataFarmTest, AGameKilledDuringAFarmActionKeepsBothTheMoneyAndTheAnimalOrNeither) {
    struct Action {
        const char* name;
        std::function<void(DataFarm&, DataGold&)> run;
    };
    // The order matters, since the actions run one after another on the same farm: the purchase
    // and the sale cancel out for the sheep, the chicken is still hungry when fed, and the cow was
    // fed beforehand so that it can be collected.
    const Action actions[] = {
        {"buy", [](DataFarm& f, DataGold& g) { f.BuyAnimal(AnimalType::Animal02Sheep, g); }},
        {"sell", [](DataFarm& f, DataGold& g) { f.SellAnimal(AnimalType::Animal02Sheep, g); }},
        {"feed", [](DataFarm& f, DataGold& g) { f.FeedAnimal(kChicken, 1, g); }},
        {"collect", [](DataFarm& f, DataGold& g) { f.CollectAnimal(AnimalType::Animal03Cow, 1, g); }},
        {"expand", [](DataFarm& f, DataGold& g) { f.ExpandCapacity(g); }},
    };
    // Everything an action may touch, as the store holds it.
    const auto holdings = [this] {
        // Money, capacity, counts and hunger go into one list so that a single comparison notices
        // any half of an action that was stored without the other.
        std::vector<int> values{gold().GetGoldValue(), gold().GetSliverValue(), farm().GetFarmCapacity()};
        for (const auto& [type, name] : EnumTable<AnimalType>::entries) values.push_back(farm().GetAnimalCount(type));
        values.push_back(farm().GetAnimalHungry(kChicken, 1));
        values.push_back(farm().GetAnimalHungry(AnimalType::Animal03Cow, 1));
        return values;
    };
    SetMoney(3000, 300);
    Prefs::SetInt("FarmCapacity", 5);
    Prefs::SetInt("AnimalCount0", 1);
    Prefs::SetInt("AnimalCount1", 1);
    Prefs::SetInt("AnimalCount2", 1);
    ASSERT_EQ(farm().FeedAnimal(AnimalType::Animal03Cow, 1, gold()), DataFarm::Outcome::Done);
    // The cow's produce has to be ready before the loop, or collecting would change nothing and
    // the last check would fail.
    harness.Clock().AdvanceSeconds(DataFarm::producingInterval);

    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        const std::vector<int> before = holdings();
        // Whichever of the two is stored first announces itself: the game dies there.
        ASSERT_TRUE(KilledInChild(harness.DataDir(), [&] {
            // SIGKILL cannot be caught, so the process ends inside the event without any cleanup
            // that might still write. The listeners are added in the child and do not reach the
            // parent's game.
            farm().OnAnimalCountChange.Subscribe([] { raise(SIGKILL); });
            farm().OnCapacityChange.Subscribe([] { raise(SIGKILL); });
            gold().OnChangeGold.Subscribe([] { raise(SIGKILL); });
            action.run(farm(), gold());
        }));
        // An action cut off at its first event has to leave everything as it was. Repeating it
        // here without a kill shows that it does change something, so the equality above is not
        // met by an action that was simply refused.
        EXPECT_EQ(holdings(), before);
        action.run(farm(), gold());
        EXPECT_NE(holdings(), before);
    }
}

}  // namespace
