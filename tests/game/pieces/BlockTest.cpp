#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/pieces/ItemBlock.h"
#include "game/pieces/ItemSodaBox.h"
#include "game/types/EnumNames.h"
#include "support/PieceBoard.h"

namespace {

class BlockTest : public PieceBoardTest {
protected:
    // The block at (1, 1), or nullptr once it has gone and its cells are refilled.
    ItemBlock* Block() {
        auto* main = PieceAt<ItemBlock>(1, 1);
        return main && main->blockIndex == 1 ? main : nullptr;
    }
    std::vector<int> Bottles() {
        std::vector<int> colours;
        const auto& shown = dynamic_cast<ItemSodaBox&>(*Block()).isShowSodaBottle;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i]) colours.push_back(static_cast<int>(i) + 1);
        return colours;
    }
    void StepSeconds(float seconds) { game.Step(static_cast<int>(seconds * 60.f) + 1); }
};

struct HitCase {
    const char* name;
    const char* kind;  // the block's level code without its part: "16*2" a bear of strength 2
    const char* goal;
    const char* hitter;  // at (1, 0) above a piece of colour 1 at (2, 0); tapped
    int valueAfter;      // the block's value once the move has settled; -1 when it has gone
    int counted;
    int bottlesAfter = -1;  // soda boxes: bottles left
};

class BlockHitTest : public BlockTest, public ::testing::WithParamInterface<HitCase> {};

// The block stands on (1, 1) to (2, 2). A hitter "1" or "5" makes a pair with the piece below it
// that touches the block's parts 1 and 3; "L1" is a line bomb through parts 1 and 2; "CC" two circle
// bombs on the bottom row, whose joint blast covers the whole board.
TEST_P(BlockHitTest, TakesItsHitsByItsOwnRules) {
    const HitCase& c = GetParam();
    const std::string kind = c.kind;
    const auto part = [&](int p) {
        const std::size_t star = kind.find('*');
        return kind.substr(0, star + 1) + std::to_string(p) + kind.substr(star + 1);
    };
    const std::string hitter = c.hitter;
    const bool circles = hitter == "CC";
    Open({"4 3 4 3", (circles ? "4" : hitter) + " " + part(1) + " " + part(2) + " 4",
          (hitter == "5" ? "5 " : "1 ") + part(3) + " " + part(4) + " 3", circles ? "C1 C1 3 4" : "3 4 3 4"},
         c.goal);
    Tap(circles ? 3 : 1, 0);
    if (c.valueAfter < 0) {
        EXPECT_EQ(Block(), nullptr);
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}})
            EXPECT_EQ(At(x, y)->ItemType, ItemType::ItemNormal) << "the block's cells are refilled";
    } else {
        ASSERT_NE(Block(), nullptr);
        EXPECT_EQ(Block()->BlockValue(), c.valueAfter);
        EXPECT_FALSE(Block()->IsBusy);
    }
    if (c.bottlesAfter >= 0 && Block()) {
        EXPECT_EQ(static_cast<int>(Bottles().size()), c.bottlesAfter);
    }
    EXPECT_EQ(GoalDone(), c.counted);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndHits, BlockHitTest,
    ::testing::Values(HitCase{"BearSleepsThroughAMatch", "16*2", "16*0*1", "1", 2, 0},
                      HitCase{"BearLosesOneStrengthToALineOverTwoOfItsCells", "16*2", "16*0*1", "L1", 1, 0},
                      HitCase{"BearGoesWithItsLastStrengthAndCountsOnce", "16*1", "16*0*3", "L1", -1, 1},
                      HitCase{"BearLosesOneStrengthToABlastOverAllItsCells", "16*3", "16*0*1", "CC", 2, 0},
                      HitCase{"WatermelonLosesASliceForEachCellAMatchTouches", "17*3", "17*0*9", "1", 1, 2},
                      HitCase{"WatermelonLosesASliceForEachCellALineCrosses", "17*4", "17*0*9", "L1", 2, 2},
                      HitCase{"WatermelonOfThreeGoesToABlastOverItsFourCellsCountingThree", "17*3", "17*0*9", "CC", -1,
                              3},
                      HitCase{"SodaBoxLosesTheBottleOfTheMatchsColourOnce", "18*1", "18*0*9", "1", 1, 1, 3},
                      HitCase{"SodaBoxKeepsItsBottlesAgainstAColourItHasNot", "18*1", "18*0*9", "5", 1, 0, 4},
                      HitCase{"SodaBoxLosesOneBottleToABlastOverTwoCells", "18*0", "18*0*9", "L1", 0, 1, 4}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.name); });

TEST_F(BlockTest, AMatchOfColourOneKnocksOutBottleOne) {
    Open({"4 3 4 3", "1 18*11 18*21 4", "1 18*31 18*41 3", "3 4 3 4"}, "18*0*9");
    Tap(1, 0);
    EXPECT_EQ(Bottles(), (std::vector<int>{2, 3, 4}));
}

TEST_F(BlockTest, SodaBoxGoesWithItsLastBottle) {
    Open({"4 3 4 3", "4 18*11 18*21 4", "3 18*31 18*41 3", "3 4 3 4"}, "18*0*9");
    for (int colour = 1; colour <= 4; ++colour) {
        ASSERT_NE(Block(), nullptr);
        At(2, 2)->Trigger(colour, true);
        StepSeconds(0.3f);
    }
    Resolve();
    EXPECT_EQ(Block(), nullptr);
    EXPECT_EQ(GoalDone(), 4);
}

// Once a block has gone, its parts wait in the grid for the refill; a later blast on one of them
// must not remove the block a second time.
struct GoneCase {
    const char* name;
    const char* rows[2];
    const char* goal;
};

class GoneBlockTest : public BlockTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneBlockTest, TakesNoFurtherHitThroughItsOtherParts) {
    const GoneCase& c = GetParam();
    Open({"4 3 4 3", c.rows[0], c.rows[1], "3 4 3 4"}, c.goal);
    ItemBase* lastPart = At(2, 2);
    At(1, 1)->Bomb(true);
    StepSeconds(0.5f);
    lastPart->Bomb(true);
    At(1, 2)->Trigger(1, true);
    StepSeconds(0.5f);
    Resolve();
    EXPECT_EQ(GoalDone(), 1);
    EXPECT_EQ(Block(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoneBlockTest,
                         ::testing::Values(GoneCase{"Bear", {"4 16*11 16*21 4", "3 16*31 16*41 3"}, "16*0*3"},
                                           GoneCase{"Watermelon", {"4 17*11 17*21 4", "3 17*31 17*41 3"}, "17*0*3"}),
                         [](const ::testing::TestParamInfo<GoneCase>& param) { return std::string(param.param.name); });

// The effect of a block's going stands in the middle of its four cells, not on its main part's.
struct GoingCase {
    const char* name;
    const char* kind;  // level code without the part
    const char* goal;
    EffectType effect;
};

class GoingEffectTest : public BlockTest, public ::testing::WithParamInterface<GoingCase> {};

TEST_P(GoingEffectTest, StandsAtTheCentreOfTheBlock) {
    const std::string kind = GetParam().kind;
    const auto part = [&](int p) { return kind.substr(0, 3) + std::to_string(p) + kind.substr(3); };
    Open({"4 3 4 3", "4 " + part(1) + " " + part(2) + " 4", "3 " + part(3) + " " + part(4) + " 3", "3 4 3 4"},
         GetParam().goal);
    const glm::vec3 centre = 0.5f * (At(1, 1)->transform().GetPosition() + At(2, 2)->transform().GetPosition());
    // The crate holds four bottles, each blast knocks out one; the melon goes with its one slice.
    for (int hit = 0; hit < 4; ++hit) {
        At(2, 2)->Bomb(true);
        StepSeconds(0.3f);
    }
    const engine::GameObject* pool = engine::GameObject::Find("/ManagerPool");
    const engine::GameObject* shown = nullptr;
    for (std::size_t i = 0; i < pool->ChildCount(); ++i)
        if (pool->Child(i)->ActiveSelf() && pool->Child(i)->name == EnumName(GetParam().effect)) shown = pool->Child(i);
    ASSERT_NE(shown, nullptr) << "the effect of its going shows";
    EXPECT_NEAR(shown->transform.GetPosition().x, centre.x, 1e-4f);
    EXPECT_NEAR(shown->transform.GetPosition().y, centre.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoingEffectTest,
                         ::testing::Values(GoingCase{"Watermelon", "17*1", "17*0*1", EffectType::DesWatermelonPlate},
                                           GoingCase{"SodaBox", "18*1", "18*0*4", EffectType::DesBottleBox}),
                         [](const ::testing::TestParamInfo<GoingCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(BlockTest, NeverFalls) {
    Open({"4 16*12 16*22 4", "4 16*32 16*42 4", "1 1 3 4", "3 4 3 4"}, "16*0*1");
    ItemBase* parts[] = {At(0, 1), At(0, 2), At(1, 1), At(1, 2)};
    // Clearing the pair below leaves the bear standing where it was, whole.
    Tap(2, 0);
    EXPECT_EQ(At(0, 1), parts[0]);
    EXPECT_EQ(At(0, 2), parts[1]);
    EXPECT_EQ(At(1, 1), parts[2]);
    EXPECT_EQ(At(1, 2), parts[3]);
    EXPECT_EQ(At(2, 0)->ItemType, ItemType::ItemNormal);
}

}  // namespace
