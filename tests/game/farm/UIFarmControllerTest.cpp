/*
 * Tests the farm scene's controller: building the herd from the store, feeding, collecting,
 * buying, selling and the walking of the animals. A test first writes animals with Keep, then
 * calls OpenFarm, because the scene makes its objects from what is stored when it opens. From
 * there it calls the controller's button handlers and compares the stored state with what each
 * animal shows. Stored animals are numbered from 1 within their kind, while the controller's lists
 * count from 0, so chicken 2 is animalGo[0][1]. A parameterised suite at the end covers stores
 * with more animals than the meadow holds.
 */
#include "game/farm/UIFarmController.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/farm/AnimalBase.h"
#include "game/frame/ManagerPanel.h"
#include "support/GameHarness.h"

namespace {
using engine::Prefs;
constexpr AnimalType kChicken = AnimalType::Animal01Chicken;
constexpr AnimalType kCow = AnimalType::Animal03Cow;

class UIFarmControllerTest : public testing::Test {
protected:
    DataFarm& farm() { return ManagerData::Instance()->dataFarm; }
    DataGold& gold() { return ManagerData::Instance()->dataGold; }
    // Animals as the store would hold them: kind, number, and hungry or fed so many seconds ago.
    void Keep(AnimalType type, int index, int fedSecondsAgo) {
        // Raises the stored count to the index but never lowers it, so keeping animal 1 after
        // animal 3 does not lose the others.
        Prefs::SetInt("AnimalCount" + std::to_string(ToInt(type)), std::max(index, farm().GetAnimalCount(type)));
        farm().SetAnimalHungry(type, index, fedSecondsAgo < 0);
        // Only a fed animal has a running timer. It is set back by the given seconds, so the
        // animal is already that far into its production.
        if (fedSecondsAgo >= 0) farm().ResetAnimalTimer(type, index, fedSecondsAgo);
    }
    UIFarmController& OpenFarm() {
        game.OpenScene(SceneName::Farm);
        game.Step(3);
        return *UIFarmController::Instance.Get();
    }
    // Keep takes any negative time as hungry. An animal fed exactly one producing interval ago
    // counts as ready.
    static constexpr int kHungry = -1;
    static constexpr int kReady = DataFarm::producingInterval;

    GameHarness game;
};

TEST_F(UIFarmControllerTest, TheFarmShowsEveryStoredAnimalInItsState) {
    // One animal for each state. The cow is of the third kind and so appears in list 2, and list 1
    // stays unused.
    Keep(kChicken, 1, kHungry);
    Keep(kChicken, 2, 100);
    Keep(kCow, 1, kReady);
    UIFarmController& screen = OpenFarm();
    ASSERT_EQ(screen.animalGo[0].size(), 2u);
    ASSERT_EQ(screen.animalGo[2].size(), 1u);
    const AnimalBase& hungry = *screen.animalGo[0][0];
    const AnimalBase& producing = *screen.animalGo[0][1];
    const AnimalBase& ready = *screen.animalGo[2][0];
    EXPECT_TRUE(hungry.hungryTip->ActiveSelf());
    EXPECT_FALSE(hungry.hungrySlider->ActiveSelf());
    EXPECT_EQ(hungry.animalSG->CurrentAnimation(0), "chicken_hangry2");
    EXPECT_TRUE(producing.hungrySlider->ActiveSelf());
    // Fed 100 s ago, the chicken has 8900 of its 9000 s left. The bar shows the time remaining, so
    // it runs from full to empty.
    EXPECT_NEAR(producing.hungrySliderImage->fillAmount, 8900.f / 9000.f, 1e-3f);
    EXPECT_EQ(producing.animalSG->CurrentAnimation(0), "chicken_walk");
    EXPECT_TRUE(ready.collectTip->ActiveSelf());
    EXPECT_FALSE(ready.hungryTip->ActiveSelf());
    EXPECT_TRUE(screen.buttonCollect->ActiveSelf());
}

TEST_F(UIFarmControllerTest, FoodFeedsTheFirstHungryAnimalOfItsKindAndNothingWhenNoneIsHungry) {
    Keep(kChicken, 1, 100);
    Keep(kChicken, 2, kHungry);
    Keep(kChicken, 3, kHungry);
    // Food costs 500 sliver and gold is broken to pay for it: 3 gold are 3000 sliver, and 2500
    // remain as 2 gold and 500 sliver. Chicken 1 is already producing, so the food must go to
    // number 2.
    Prefs::SetInt("GoldValue", 3);
    UIFarmController& screen = OpenFarm();
    screen.ButtonBuyFood(0);
    EXPECT_FALSE(farm().GetAnimalHungry(kChicken, 2));
    EXPECT_TRUE(farm().GetAnimalHungry(kChicken, 3));
    EXPECT_EQ(gold().GetGoldValue(), 2);
    EXPECT_EQ(gold().GetSliverValue(), 500);
    EXPECT_TRUE(screen.animalGo[0][1]->feedAni->ActiveSelf());
    EXPECT_EQ(screen.animalGo[0][1]->animalSG->CurrentAnimation(0), "chicken_eat");
    // After its meal it walks off producing.
    game.StepSeconds(AnimalBase::ClipsOf(kChicken).eatTime + 0.1);
    EXPECT_EQ(screen.animalGo[0][1]->animalSG->CurrentAnimation(0), "chicken_walk");
    EXPECT_TRUE(screen.animalGo[0][1]->hungrySlider->ActiveSelf());

    screen.ButtonBuyFood(0);
    screen.ButtonBuyFood(0);
    EXPECT_FALSE(farm().GetAnimalHungry(kChicken, 3));
    EXPECT_EQ(gold().GetGoldValue(), 2);
    EXPECT_EQ(gold().GetSliverValue(), 0) << "no hungry chicken left: the last tap took nothing";

    // The cow's food is locked until level 30 opens.
    Keep(kCow, 1, kHungry);
    // The cow was stored after the scene had built its herd, so the controller has to read the
    // store again before the tap can concern it.
    screen.InitAnimal();
    screen.ButtonBuyFood(2);
    EXPECT_TRUE(farm().GetAnimalHungry(kCow, 1));
}

TEST_F(UIFarmControllerTest, CollectAllTakesOnlyTheReadyAnimalsAndHidesItself) {
    Keep(kChicken, 1, kReady);
    Keep(kChicken, 2, 4000);
    Keep(kChicken, 3, kHungry);
    // This cow has been ready for a further 60000 s, so the test also covers an animal left
    // waiting long past its time.
    Keep(kCow, 1, kReady + 60000);
    Prefs::SetInt("SliverValue", 400);
    UIFarmController& screen = OpenFarm();
    ASSERT_TRUE(screen.buttonCollect->ActiveSelf());
    screen.ButtonCollect();
    EXPECT_FALSE(screen.buttonCollect->ActiveSelf());
    // The chicken yields 1000 sliver and the cow 3000, which makes 4 gold. The 400 sliver held
    // before are left as they were.
    EXPECT_EQ(gold().GetGoldValue(), 4);
    EXPECT_EQ(gold().GetSliverValue(), 400);
    EXPECT_EQ(farm().GetAnimalState(kChicken, 1), AnimalState::Hungry);
    EXPECT_EQ(farm().GetAnimalState(kChicken, 2), AnimalState::Producing);
    EXPECT_EQ(farm().GetAnimalState(kCow, 1), AnimalState::Hungry);
    // The stored state turns hungry at the press, but the animal on screen shows its hungry tip
    // only a little later.
    game.StepSeconds(1.5);
    EXPECT_TRUE(screen.animalGo[0][0]->hungryTip->ActiveSelf());
    screen.ButtonCollect();
    EXPECT_EQ(gold().GetGoldValue(), 4) << "nothing is collected twice";
}

TEST_F(UIFarmControllerTest, AProducingAnimalTurnsReadyAtTheEndOfAWalkOnceItsTimeIsUp) {
    // One second short of ready, so the scene opens with the chicken still producing and the
    // change has to happen while it runs.
    Keep(kChicken, 1, kReady - 1);
    UIFarmController& screen = OpenFarm();
    AnimalBase& chicken = *screen.animalGo[0][0];
    ASSERT_EQ(chicken.animalState, AnimalState::Producing);
    game.Clock().AdvanceSeconds(1);
    // Reaching the time is not enough by itself: the animal looks at it when a walk ends. The test
    // therefore runs frames until the state changes, with 120 s as the limit.
    EXPECT_TRUE(game.RunUntil([&] { return chicken.animalState == AnimalState::Collect; }, 120.0));
    EXPECT_TRUE(chicken.collectTip->ActiveSelf());
    // The collect-all button looks again within its interval.
    EXPECT_TRUE(game.RunUntil([&] { return screen.buttonCollect->ActiveSelf(); },
                              UIFarmController::kCollectCheckInterval + 1.0));
}

TEST_F(UIFarmControllerTest, BuyingNeedsRoomAndSellingTakesTheHighestNumber) {
    Keep(kChicken, 1, kHungry);
    Prefs::SetInt("GoldValue", 200);
    UIFarmController& screen = OpenFarm();
    // A new farm has one place and chicken 1 fills it. Buying then opens the capacity panel
    // instead and leaves both the gold and the herd alone.
    screen.BuyAnimal(kChicken);
    game.StepSeconds(1.0);
    EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelFarmCapacity));
    EXPECT_EQ(gold().GetGoldValue(), 200);
    EXPECT_EQ(screen.animalGo[0].size(), 1u);

    // Expands through the data and not through the panel, so the second purchase depends only on
    // the room in the store.
    ASSERT_EQ(farm().ExpandCapacity(gold()), DataFarm::Outcome::Done);
    EXPECT_EQ(gold().GetGoldValue(), 200) << "the second place is free";
    screen.BuyAnimal(kChicken);
    ASSERT_EQ(screen.animalGo[0].size(), 2u);
    EXPECT_EQ(screen.animalGo[0][1]->animalIndex, 2);
    EXPECT_EQ(gold().GetGoldValue(), 150);

    // Taken before the sale, because the list entry is gone afterwards. The object itself is only
    // marked for destruction, and no frame runs before the check, so the pointer can still be
    // read.
    const engine::GameObject* second = screen.animalGo[0][1]->gameObject;
    screen.SellAnimal(kChicken);
    EXPECT_EQ(screen.animalGo[0].size(), 1u);
    EXPECT_TRUE(second->IsMarkedForDestroy());
    EXPECT_EQ(gold().GetGoldValue(), 166);
    // One chicken is left for two sales. The first brings 166 + 16 = 182, and the second finds
    // nothing to sell and must not pay.
    screen.SellAnimal(kChicken);
    screen.SellAnimal(kChicken);
    EXPECT_EQ(gold().GetGoldValue(), 182);
    EXPECT_TRUE(screen.animalGo[0].empty());
}

TEST_F(UIFarmControllerTest, AnimalsWalkInsideTheMeadowAndSpreadOut) {
    // Fed 10 s ago, all eight stay in production for the two minutes watched, so they keep
    // walking. Keep writes the store directly, so the farm's capacity does not limit them.
    for (int index = 1; index <= 8; ++index) Keep(kChicken, index, 10);
    UIFarmController& screen = OpenFarm();
    // The area is centred on the local origin, so the absolute value of each coordinate is
    // compared with half the size. Half a unit is allowed beyond it.
    const glm::vec2 half = screen.animalGo[0][0]->WalkAreaHalfSize();
    for (int second = 0; second < 120; ++second) {
        game.StepSeconds(1.0);
        for (const AnimalBase* animal : screen.animalGo[0]) {
            const glm::vec3 at = animal->gameObject->transform.localPosition;
            ASSERT_LE(std::abs(at.x), half.x + 0.5f) << "second " << second;
            ASSERT_LE(std::abs(at.y), half.y + 0.5f) << "second " << second;
        }
    }
    // No two stand on one spot.
    for (std::size_t a = 0; a < screen.animalGo[0].size(); ++a)
        for (std::size_t b = a + 1; b < screen.animalGo[0].size(); ++b)
            EXPECT_GT(glm::distance(screen.animalGo[0][a]->gameObject->transform.localPosition,
                                    screen.animalGo[0][b]->gameObject->transform.localPosition),
                      20.f);
}

// One store to open the farm with, and what must come of it: a count per kind as stored, a count
// per kind as shown, and the text to look for in the log.
struct HerdCase {
    const char* name;
    std::array<int, DataFarm::kindCount> stored;
    std::array<std::size_t, DataFarm::kindCount> shown;
    const char* told;  // the one log line, empty for none
};

class UIFarmHerdTest : public UIFarmControllerTest, public testing::WithParamInterface<HerdCase> {};

// A store may claim any number of animals; the meadow holds what twice a full farm could, in kind
// order, and says in one line what it leaves out.
TEST_P(UIFarmHerdTest, TheMeadowHoldsAtMostTwiceAFullFarm) {
    const HerdCase& c = GetParam();
    for (int kind = 0; kind < DataFarm::kindCount; ++kind)
        Prefs::SetInt("AnimalCount" + std::to_string(kind), c.stored[static_cast<std::size_t>(kind)]);
    // Starts before the scene opens, since the line is logged while the herd is built. Exactly one
    // line is allowed, so reporting each left-out animal by itself would fail.
    const engine::LogCapture log;
    UIFarmController& screen = OpenFarm();
    for (std::size_t kind = 0; kind < screen.animalGo.size(); ++kind)
        EXPECT_EQ(screen.animalGo[kind].size(), c.shown[kind]) << "kind " << kind;
    if (*c.told) {
        ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
        EXPECT_NE(log.Lines()[0].find(c.told), std::string::npos) << log.Lines()[0];
    } else {
        EXPECT_TRUE(log.Lines().empty()) << log.Text();
    }
}

// A full farm has 10 places, so the bound is 20. Rewards may overfill it to 15 and all are still
// shown. With 15, 15 and 1 stored, the first kind takes 15 places, the second gets the last 5 and
// the seventh none, which leaves 11 out.
INSTANTIATE_TEST_SUITE_P(
    Herds, UIFarmHerdTest,
    testing::Values(HerdCase{"AFewAnimals", {3, 0, 2, 0, 0, 0, 0}, {3, 0, 2, 0, 0, 0, 0}, ""},
                    HerdCase{"OverfilledByRewards", {12, 3, 0, 0, 0, 0, 0}, {12, 3, 0, 0, 0, 0, 0}, ""},
                    HerdCase{"PastTheBound", {15, 15, 0, 0, 0, 0, 1}, {15, 5, 0, 0, 0, 0, 0},
                             "farm: 11 stored animals beyond the 20 the meadow holds are not shown"},
                    HerdCase{"AHugeCount", {200000, 0, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0, 0},
                             "farm: 99980 stored animals beyond the 20 the meadow holds are not shown"}),
    [](const testing::TestParamInfo<HerdCase>& param) { return param.param.name; });

}  // namespace
