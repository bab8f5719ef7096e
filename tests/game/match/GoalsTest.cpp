/*
 * Checks how cleared pieces, moves and points travel from LevelRules to the goal icons, the move
 * counter, the score and the star slider. The rules change at once when CountCleared, ChangeMoves
 * or AddScore is called, while flying icons and stars reach the display only after game time has
 * passed. Tests therefore read the rules first, step the harness, and then read the display. In a
 * goal text such as 1*2*10 the second number is the piece's value and the third is how many are
 * wanted.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/board/ItemBase.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/match/TargetSlot.h"
#include "game/match/UIMove.h"
#include "game/match/UIScore.h"
#include "game/match/UIStarSlider.h"
#include "game/match/UITarget.h"
#include "game/types/ItemType.h"
#include "support/GoalLevel.h"

namespace {

struct KindCase {
    ItemType item;
    int value;
    TargetType kind;
};

class GoalKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(GoalKindTest, PiecesCountForTheGoalKindOfTheirTypeAndValue) {
    const KindCase& c = GetParam();
    EXPECT_EQ(LevelRules::GoalKind(c.item, c.value), c.kind);
}

// Values outside a type's range, such as 0 or 7 for ItemNormal and 9 for ItemBallColor, fall back
// to TargetItem01, and so do types without a goal kind of their own, such as ItemLock. An answer
// of TargetItem01 can thus mean a piece of value 1 or no match at all.
INSTANTIATE_TEST_SUITE_P(Table, GoalKindTest,
                         ::testing::Values(KindCase{ItemType::ItemNormal, 1, TargetType::TargetItem01},
                                           KindCase{ItemType::ItemNormal, 6, TargetType::TargetItem06},
                                           KindCase{ItemType::ItemNormal, 7, TargetType::TargetItem01},
                                           KindCase{ItemType::ItemNormal, 0, TargetType::TargetItem01},
                                           KindCase{ItemType::ItemBallNormal, 3, TargetType::TargetBallNormal},
                                           KindCase{ItemType::ItemBallColor, 4, TargetType::TargetBallColor4},
                                           KindCase{ItemType::ItemBallColor, 9, TargetType::TargetItem01},
                                           KindCase{ItemType::ItemBoxColor, 6, TargetType::TargetItemBoxColor6},
                                           KindCase{ItemType::ItemBoxColor, 0, TargetType::TargetItem01},
                                           KindCase{ItemType::ItemEgg, 3, TargetType::TargetItemEggNormal},
                                           KindCase{ItemType::ItemIceCream1X1, 0, TargetType::TargetItemIceCream},
                                           KindCase{ItemType::ItemIceCream2X2, 0, TargetType::TargetItemIceCream},
                                           KindCase{ItemType::ItemLight, 0, TargetType::TargetItemLight},
                                           KindCase{ItemType::SlotBubble, 0, TargetType::TargetSlotBubble},
                                           KindCase{ItemType::ItemLock, 0, TargetType::TargetItem01},
                                           KindCase{ItemType::ItemNull, 0, TargetType::TargetItem01}),
                         [](const ::testing::TestParamInfo<KindCase>& param) {
                             // The value is part of the name because several rows share a type,
                             // and gtest demands a unique name for each case.
                             return std::string(EnumName(param.param.item)) + "Value" +
                                    std::to_string(param.param.value);
                         });

class GoalsTest : public ::testing::Test {
protected:
    GameHarness game;

    // A sound counts as played once its clip is in the audio manager's table, so this tells
    // whether it was played, not how often.
    static bool Played(SoundName sound) { return ManagerAudio::Instance()->soundClips.count(sound) != 0; }
    static const TargetSlot& Icon(const UITarget& goals, std::size_t goal) { return *goals.targetSlot[goal]; }
    static bool NumberShown(const TargetSlot& icon) { return icon.numText->gameObject->ActiveSelf(); }
    // Dereferences the lookup unchecked, so a level must be open and T must be a component
    // somewhere under GameScene.
    template <class T>
    static const T& Display() {
        return *engine::GameObject::Find("/GameScene")->GetComponentInChildren<T>(true);
    }
};

TEST_F(GoalsTest, ClearedPiecesFlyToTheirGoalWhichCountsDownAndTicksWhenMet) {
    MatchController& controller = OpenGoalLevel(game, "1*2*10");
    UITarget& goals = *controller.uITarget.Get();
    LevelRules& rules = *controller.rules;
    const glm::vec3 piece = controller.itemList(4, 0)->transform().GetPosition();
    const glm::vec3 goal = goals.targetSlot[0]->transform().GetPosition();
    // An icon takes 0.125 seconds per unit of distance, and 0.1 is added as a margin. Over 4 units
    // that gives 0.125 * 4 + 0.1 = 0.6 seconds.
    const float flight = 0.125f * glm::distance(piece, goal) + 0.1f;

    // Nine of the ten wanted pieces, so the goal stays one short: the rules say 9 at once, and the
    // number drops from 10 to 1 only after the flight.
    for (int i = 0; i < 9; ++i) rules.CountCleared(ItemType::ItemNormal, 2, piece);
    EXPECT_EQ(rules.Goals()[0].done, 9) << "a goal counts a piece when it is sent, before its icon lands";
    EXPECT_EQ(Icon(goals, 0).numText->text, "10") << "the number follows the icons as they land";
    game.StepSeconds(flight + 0.05);
    EXPECT_EQ(Icon(goals, 0).numText->text, "1");
    EXPECT_TRUE(NumberShown(Icon(goals, 0)));
    EXPECT_FALSE(Icon(goals, 0).mark->ActiveSelf());
    EXPECT_FALSE(Played(SoundName::CollectDone));

    // The tenth piece meets the goal in the rules immediately, but the mark replaces the number
    // only when its icon lands.
    rules.CountCleared(ItemType::ItemNormal, 2, piece);
    EXPECT_TRUE(rules.GoalsMet());
    game.StepSeconds(flight + 0.05);
    EXPECT_TRUE(Icon(goals, 0).mark->ActiveSelf());
    EXPECT_FALSE(NumberShown(Icon(goals, 0)));
    EXPECT_TRUE(Played(SoundName::CollectDone));

    // Taken before the extra piece is counted: an unchanged idle count proves that no icon left
    // the pool, and -1 says that no goal took the piece.
    const std::size_t idle = ManagerPool::Instance()->poolTarget->IdleCount(TargetType::TargetItem02);
    EXPECT_EQ(rules.CountCleared(ItemType::ItemNormal, 2, piece), -1);
    EXPECT_EQ(rules.Goals()[0].done, 10) << "a met goal takes no more pieces";
    EXPECT_EQ(ManagerPool::Instance()->poolTarget->IdleCount(TargetType::TargetItem02), idle) << "and flies no icon";
}

TEST_F(GoalsTest, FlyingIconsGoBackToThePoolOnceTheyHaveLanded) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5");
    UITarget& goals = *controller.uITarget.Get();
    ObjectPool<TargetType>& pool = *ManagerPool::Instance()->poolTarget;
    controller.rules->CountCleared(ItemType::ItemNormal, 1, controller.itemList(4, 4)->transform().GetPosition());
    controller.rules->CountCleared(ItemType::ItemNormal, 1, controller.itemList(0, 0)->transform().GetPosition());
    // Both icons are in the air, so none is idle. After landing, the same two lie in the pool and
    // the number has gone from 5 to 3.
    EXPECT_EQ(pool.IdleCount(TargetType::TargetItem01), 0u);
    game.StepSeconds(2.0);
    EXPECT_EQ(pool.IdleCount(TargetType::TargetItem01), 2u);
    EXPECT_EQ(goals.targetSlot[0]->numText->text, "3");
}

TEST_F(GoalsTest, APieceCountsForTheFirstOpenGoalOfItsKind) {
    MatchController& controller = OpenGoalLevel(game, "1*3*2,1*1*4,1*3*3");
    LevelRules& rules = *controller.rules;
    std::vector<int> counted;
    // The first goal wants two pieces of value 3 and takes the first two. The second goal wants
    // value 1 and is passed over, so the next two go to index 2, which leaves 3 - 2 = 1 on its
    // icon. The position is irrelevant to the counting.
    for (int i = 0; i < 4; ++i) counted.push_back(rules.CountCleared(ItemType::ItemNormal, 3, glm::vec3(0.f)));
    EXPECT_EQ(counted, (std::vector<int>{0, 0, 2, 2}));
    std::vector<int> done;
    for (const LevelRules::Goal& goal : rules.Goals()) done.push_back(goal.done);
    EXPECT_EQ(done, (std::vector<int>{2, 0, 2}));
    game.StepSeconds(2.0);
    EXPECT_EQ(controller.uITarget->targetSlot[2]->numText->text, "1") << "the display shows what the rules counted";
    EXPECT_FALSE(rules.GoalsMet());
}

TEST_F(GoalsTest, GoalIconsAreLaidOutByHowManyThereAre) {
    struct Case {
        std::string goals;
        int columns;
        float spacingX;
    };
    // Two goals share one row with room to spare and three fill it with tighter spacing. Four
    // break into two rows of two, and five into rows of three and two.
    for (const Case& c : {Case{"1*1*5,1*2*5", 3, -10.f}, Case{"1*1*5,1*2*5,1*3*5", 3, -30.f},
                          Case{"1*1*5,1*2*5,1*3*5,1*4*5", 2, -10.f}, Case{"1*1*5,1*2*5,1*3*5,1*4*5,1*5*5", 3, -30.f}}) {
        // Every case opens a new level on the same harness, so the controller and the grid are
        // fetched again each time.
        MatchController& controller = OpenGoalLevel(game, c.goals);
        const engine::GridLayoutGroup& grid = *controller.uITarget->gridLayoutGroup;
        EXPECT_EQ(grid.columns, c.columns) << c.goals;
        EXPECT_EQ(grid.spacing, glm::vec2(c.spacingX, -30.f)) << c.goals;
    }
}

TEST_F(GoalsTest, MovesNeverFallBelowZero) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 3);
    UIMove& moves = *controller.uIMove.Get();
    LevelRules& rules = *controller.rules;
    EXPECT_EQ(moves.moveText->text, "3");
    // Taking 5 from 3 stops at 0 and the shortfall is forgotten: adding 5 afterwards gives 5, not
    // 3.
    rules.ChangeMoves(-5);
    EXPECT_EQ(rules.Moves(), 0);
    EXPECT_EQ(moves.moveText->text, "0");
    rules.ChangeMoves(5);
    EXPECT_EQ(rules.Moves(), 5);
    EXPECT_EQ(moves.moveText->text, "5");
}

struct StarCase {
    std::vector<int> scores;  // added one after another
    int stars;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one GoalsTest already has.
class StarScaleTest : public GoalsTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarScaleTest, StarsAreEarnedAtHalfOnceAndOneAndThreeQuarterTimesTheLevelScore) {
    // With a level score of 1000 the stars fall at 500, 1000 and 1750 points.
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 10, 1000);
    const UIScore& score = Display<UIScore>();
    int total = 0;
    for (int points : GetParam().scores) {
        controller.rules->AddScore(points);
        total += points;
        game.StepSeconds(0.3);
    }
    EXPECT_EQ(score.scoreText->text, UIScore::FiveDigits(total));
    EXPECT_EQ(controller.rules->Stars(), GetParam().stars);
    const UIStarSlider& slider = Display<UIStarSlider>();
    for (int star = 0; star < 3; ++star) EXPECT_EQ(slider.star[static_cast<std::size_t>(star)]->ActiveSelf(), star < GetParam().stars);
    // The bar is full at two and a half times the level score: 500 points fill 0.2 of it, 1750
    // fill 0.7, and 4000 are capped at 1.
    EXPECT_FLOAT_EQ(slider.slider->fillAmount, std::min(1.f, float(total) / 2500.f));
}

// The cases sit on both sides of the limits, such as 499 and 500, or 1749 and 1750. 300 then 699
// makes 999, which shows that the sum decides and that it is still one short of the second star.
INSTANTIATE_TEST_SUITE_P(Thresholds, StarScaleTest,
                         ::testing::Values(StarCase{{499}, 0}, StarCase{{500}, 1}, StarCase{{300, 699}, 1},
                                           StarCase{{1000}, 2}, StarCase{{1749}, 2}, StarCase{{1750}, 3},
                                           StarCase{{2000}, 3}, StarCase{{2000, 2000}, 3}),
                         [](const ::testing::TestParamInfo<StarCase>& param) {
                             // Joins the scores into names such as Score300Then699, since gtest
                             // allows no commas or spaces.
                             std::string name = "Score";
                             for (std::size_t i = 0; i < param.param.scores.size(); ++i)
                                 name += (i ? "Then" : "") + std::to_string(param.param.scores[i]);
                             return name;
                         });

TEST_F(GoalsTest, AStarLandsOnItsMarkTwoSecondsAfterTheFillPassesIt) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 10, 1000);
    const UIStarSlider& slider = Display<UIStarSlider>();
    // 600 points pass the first limit of 500 but not the second at 1000, so exactly one star sets
    // out.
    controller.rules->AddScore(600);
    game.StepSeconds(0.3);
    EXPECT_TRUE(slider.star[0]->ActiveSelf());
    EXPECT_FALSE(slider.star[0]->GetComponent<engine::Image>()->IsEnabled()) << "the star is still on its way";
    EXPECT_FALSE(slider.starEffect[0]->ActiveSelf());
    // The clock now stands at 1.7 seconds: the effect and its sound have started, ahead of the
    // star's own picture.
    game.StepSeconds(1.4);
    EXPECT_TRUE(slider.starEffect[0]->ActiveSelf());
    EXPECT_TRUE(Played(SoundName::SliderStar));
    game.StepSeconds(0.7);
    // At 2.4 seconds the slider's own star picture takes over, and the flying one is shrunk to
    // nothing so that the two are not seen together.
    EXPECT_TRUE(slider.star[0]->GetComponent<engine::Image>()->IsEnabled());
    EXPECT_EQ(slider.starAni[0]->gameObject->transform.localScale, glm::vec3(0.f));
    EXPECT_FALSE(slider.star[1]->ActiveSelf());
    EXPECT_FALSE(Played(SoundName::SliderStarMove)) << "only the third star announces itself";
}

}  // namespace
