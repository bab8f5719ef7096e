/*
 * Plays tutorial steps in a headless game and checks what each step shows, which pieces take
 * touches, when the next step comes and what draws on top. The TutorialTest cases write their own
 * board and tip data, then open the game scene; the parameterised suites only choose a level
 * number and play the data the game has for it. Either way the level must be chosen or written
 * before the scene opens, and the board must come to rest before a step is inspected, because the
 * next step appears only on a settled board.
 */
#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Random.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ItemBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchTip.h"
#include "game/match/TargetSlot.h"
#include "game/match/UITarget.h"
#include "game/match/UITipText.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"
#include "support/TutorialView.h"

namespace {

// Builds tip data for exactly three steps: the slot heights and ShowTarget are fixed at three
// entries, so the arguments must describe three steps too. In items, % parts the steps and | the
// cells of one step, so "5,0|5,1 % 5,3 %" lights two cells, then one, then none. In hands, | parts
// the steps. ShowTarget 0,1,0 means that only the second step lifts the goals.
std::string Tip(const std::string& names, const std::string& items, const std::string& exits, const std::string& marks,
                const std::string& hands) {
    return "<TipData><TipTextName>" + names + "</TipTextName><TipItemPos>" + items +
           "</TipItemPos><TipSlotPosY>-545,-545,-545</TipSlotPosY><ShowExit>" + exits +
           "</ShowExit><ShowTarget>0,1,0</ShowTarget><MarkMatchPos>" + marks + "</MarkMatchPos><HandPos>" + hands +
           "</HandPos></TipData>";
}

// gtest builds a new fixture for each test, so no level, tip or scene state passes from one test
// to another through the harness.
class TutorialTest : public ::testing::Test {
protected:
    // Both files are written before the scene opens, since the level reads them as it loads. The
    // check is EXPECT because ASSERT needs a void function. The returned controller belongs to the
    // open scene and is valid only as long as that scene is.
    MatchController& Open(const std::vector<std::string>& rows, const std::string& tip) {
        game.WriteLevel(1, BoardLevel(rows));
        game.WriteTip(1, tip);
        game.OpenScene(SceneName::Game);
        EXPECT_TRUE(game.RunUntilIdle());
        return *SceneLauncherBase::LevelInPlay();
    }

    GameHarness game;
};

// No two touching pieces of one colour but the groups of 5 and 6 in the bottom row.
const std::vector<std::string> kBoard = {"12341", "34123", "12341", "34123", "12341", "55566"};

TEST_F(TutorialTest, EachSettledBoardShowsTheNextStepAndOnlyItsPiecesReact) {
    // The third step lists no cells and shows the exit button instead, so it can only be closed,
    // not played.
    MatchController& controller = Open(
        kBoard, Tip("TipTapGroup,TipGoal,TipFireBomb", "5,0|5,1|5,2 % 5,3|5,4 %", "0,0,1", "0,0,0", "5,1|5,3|5,3"));
    const UITipText& text = *controller.uITipText.Get();
    // Taken before any tap, as the base for telling a refused tap from one that costs a move.
    const int moves = controller.rules->Moves();

    // The index already points past the step on show: 1 during the first step, 2 during the
    // second, 3 during the last.
    EXPECT_EQ(controller.matchTip->tipIndex, 1);
    EXPECT_EQ(ShownText(text), "TipTapGroup");
    EXPECT_TRUE(text.handGo->ActiveSelf());
    EXPECT_FALSE(text.exitGo->ActiveSelf());
    EXPECT_EQ(Touchable(controller), (Cells{{5, 0}, {5, 1}, {5, 2}}));
    EXPECT_TRUE(controller.tipList.empty()) << "no idle hint while the tutorial has steps to show";
    const auto* mask = controller.matchTip->tipMask.Get();
    ASSERT_NE(mask, nullptr);
    // The mask fades in, so its alpha is read only after the fade has had time to end.
    game.StepSeconds(0.3);
    EXPECT_NEAR(mask->GetComponent<engine::SpriteRenderer>()->color.a, 0.75f, 1e-3f);

    game.TapCell(5, 3);  // a group, but not this step's
    game.Step(5);
    EXPECT_EQ(controller.rules->Moves(), moves);

    game.TapCell(5, 1);
    // Read before the board is left to settle, because settling brings up the next step's text.
    EXPECT_EQ(ShownText(text), "") << "a move hides the step";
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(controller.rules->Moves(), moves - 1);
    EXPECT_EQ(ShownText(text), "TipGoal");
    // The 6s in columns 3 and 4 stay where they were, as the first move cleared cells only in
    // columns 0 to 2.
    EXPECT_EQ(Touchable(controller), (Cells{{5, 3}, {5, 4}}));

    game.TapCell(5, 4);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(ShownText(text), "TipFireBomb");
    EXPECT_TRUE(text.exitGo->ActiveInHierarchy());
    EXPECT_FALSE(text.handGo->ActiveSelf());
    EXPECT_TRUE(Touchable(controller).empty());

    controller.uITipText->ExitTip();
    EXPECT_EQ(ShownText(text), "");
    // With the tutorial over, the whole board of 6 rows by 5 columns takes touches again, 30
    // cells.
    EXPECT_EQ(Touchable(controller).size(), 30u);
    // The mask outlives the step's text for a moment and is switched off only once it has faded.
    game.StepSeconds(0.3);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_EQ(controller.matchTip->tipIndex, 3);
}

TEST_F(TutorialTest, AMarkedStepLiftsTheBombThePreviousStepMade) {
    // Step two is the marked one. Its item and hand cells are both given as 0,0, so if the marking
    // were ignored, the corner piece would be lit instead of the bomb.
    MatchController& controller = Open(
        {"12341", "34123", "12341", "34123", "12341", "55555"},
        Tip("TipMakeBomb,TipFireBomb,TipGoal", "5,0|5,1|5,2|5,3|5,4 % 0,0 % 0,0", "0,0,0", "0,1,0", "5,2|0,0|0,0"));
    game.TapCell(5, 2);
    ASSERT_TRUE(game.RunUntilIdle());

    // The match of five leaves its bomb on the tapped cell, (5, 2). The checks below depend on it,
    // so the test stops here if there is none.
    ASSERT_EQ(controller.itemList(5, 2)->ItemType, ItemType::ItemBomb);
    EXPECT_EQ(Touchable(controller), (Cells{{5, 2}}));
    const glm::vec3 bomb = controller.itemList(5, 2)->transform().GetPosition();
    const glm::vec3 hand = controller.uITipText->handGo->transform.GetPosition();
    // The hand stands 0.35 to the right of the bomb's centre and 0.35 below it.
    EXPECT_NEAR(hand.x, bomb.x + 0.35f, 1e-3f);
    EXPECT_NEAR(hand.y, bomb.y - 0.35f, 1e-3f);
}

TEST_F(TutorialTest, AStepPointingOffTheBoardEndsTheTutorialInsteadOfTheGame) {
    // Capturing starts before the scene opens, so messages logged while the level loads are caught
    // as well.
    const engine::LogCapture log;
    MatchController& controller =
        Open(kBoard, Tip("TipTapGroup,TipGoal,TipFireBomb", "5,0 % 9,9 % 0,0", "0,0,0", "0,0,0", "5,0|9,9|0,0"));
    EXPECT_EQ(controller.matchTip->tipIndex, 1);
    // Cell 9,9 of the second step lies off this 6 by 5 board, but it matters only when that step
    // is due, after this move.
    game.TapCell(5, 0);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_TRUE(log.Contains("outside the board")) << log.Text();
    // The index jumps to the total, so the third step is dropped too, although its own cell 0,0 is
    // on the board.
    EXPECT_EQ(controller.matchTip->tipIndex, controller.matchTip->tipTotalCount);
    EXPECT_EQ(Touchable(controller).size(), 30u);
}

// The press that closes a step goes to its exit button alone, even over pieces the step lets the
// player touch.
TEST_F(TutorialTest, APressOnTheExitButtonNeverReachesTheBoardUnderIt) {
    const std::vector<std::string> rows(9, "121212121");  // columns of nine, short of the goal
    // Lights all 81 cells as "0,0|0,1|...|8,8", so a press that slipped past the button would land
    // on a touchable piece and start a move.
    std::string everyCell;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            everyCell += (everyCell.empty() ? "" : "|") + std::to_string(x) + "," + std::to_string(y);
    // Written out by hand because Tip always describes three steps and this tutorial has one.
    MatchController& controller =
        Open(rows, "<TipData><TipTextName>TipGoal</TipTextName><TipItemPos>" + everyCell +
                       "</TipItemPos><TipSlotPosY>-100</TipSlotPosY><ShowExit>1</ShowExit><ShowTarget>0</ShowTarget>"
                       "<MarkMatchPos>0</MarkMatchPos><HandPos>4,4</HandPos></TipData>");
    const UITipText& text = *controller.uITipText.Get();
    ASSERT_TRUE(text.exitGo->ActiveInHierarchy());
    // Guards the setup: without a piece under the button, the test would pass without proving
    // anything.
    ASSERT_NE(engine::Physics::Raycast(text.exitGo->transform.GetPosition()), nullptr)
        << "the exit button lies over a piece that takes touches";
    const int moves = controller.rules->Moves();

    game.TapObject(*text.exitGo);
    game.StepSeconds(0.5);
    EXPECT_EQ(ShownText(text), "") << "the step is closed";
    EXPECT_EQ(controller.rules->Moves(), moves);
    EXPECT_TRUE(controller.isTouchEffective) << "no move started";

    game.TapCell(4, 4);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(controller.rules->Moves(), moves - 1) << "the board still takes a press of its own";
}

// The parameter is a level number. No level or tip is written here, so these tests see the data
// the game itself loads.
class ShippedTutorialTest : public ::testing::TestWithParam<int> {};

// The pieces around a tutorial's lit cells come from the dice; they must never join the taught group.
// Lit cells whose pieces cannot be tapped show the obstacle the step teaches.
TEST_P(ShippedTutorialTest, TheTaughtGroupIsExactlyTheLitCellsWhateverTheSeed) {
    const int level = GetParam();
    for (int seed = 1; seed <= 60; ++seed) {
        GameHarness game;
        // The seed is set before the scene opens, because the random pieces are chosen while the
        // board is filled.
        engine::Random::Seed(static_cast<unsigned>(seed));
        ManagerData::Instance()->dataLevel.currentLevelIndex = level;
        game.OpenScene(SceneName::Game);
        ASSERT_TRUE(game.RunUntilIdle());
        MatchController& controller = *SceneLauncherBase::LevelInPlay();
        Cells lit;
        for (const glm::ivec2 cell : controller.matchTip->tipItemPos.front()) lit.insert({cell.x, cell.y});
        ASSERT_EQ(Touchable(controller), lit) << "level " << level << ", seed " << seed;
        const glm::ivec2 hand = controller.matchTip->handPos.front();
        // CanMatchItem also fills matchList with the group around the hand's cell, so this call
        // must come before the list is read below.
        ASSERT_TRUE(controller.CanMatchItem(controller.itemList(hand.x, hand.y)));
        Cells group;
        for (const ItemBase* item : controller.matchList) group.insert({item->X, item->Y});
        Cells litPieces;
        for (const auto& cell : lit)
            if (controller.itemList(cell.first, cell.second)->CanMatch) litPieces.insert(cell);
        // Equality catches both failures: a random neighbour of the same colour that joins the
        // group, and a lit piece that is not part of it.
        ASSERT_EQ(group, litPieces) << "level " << level << ", seed " << seed;
    }
}

// The tip box lies wholly inside the view, with a little room to spare at the edges.
TEST_P(ShippedTutorialTest, TheTipBoxIsWhollyOnScreen) {
    GameHarness game;
    ManagerData::Instance()->dataLevel.currentLevelIndex = GetParam();
    game.OpenScene(SceneName::Game);
    ASSERT_TRUE(game.RunUntilIdle());
    const UITipText& tip = *SceneLauncherBase::LevelInPlay()->uITipText.Get();
    ASSERT_TRUE(tip.tipGo->ActiveInHierarchy());
    // Heights are halved because the box's y is measured from the middle of the view. In a view
    // 1000 high, a box 200 high may stand anywhere from -392 to 392, which keeps 8 units free at
    // each edge.
    const float viewHalfHeight = tip.GetComponent<engine::RectTransform>()->Size().y * 0.5f;
    const float boxHalfHeight = tip.tipGo->GetComponent<engine::RectTransform>()->Size().y * 0.5f;
    const float y = tip.tipGo->transform.localPosition.y;
    EXPECT_GE(y - boxHalfHeight, -viewHalfHeight + 8.f);
    EXPECT_LE(y + boxHalfHeight, viewHalfHeight - 8.f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedTutorialTest,
                         ::testing::Values(1, 3, 4, 7, 11, 12, 14, 16, 17, 18, 19, 21, 22, 23, 24, 26, 27, 28, 29, 31,
                                           33, 44, 47),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Level" + std::to_string(param.param);
                         });

// Walks up the parents until it meets root or runs out. An object counts as under itself, and a
// null object is under nothing.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

class PanelOverTutorialTest : public ::testing::TestWithParam<PanelType> {};

// A panel opened during a tutorial step hides the whole step: the mask, the lit pieces, the hand and
// the tip box all draw beneath the panel's own dimming.
TEST_P(PanelOverTutorialTest, ThePanelDrawsAboveEveryPartOfTheStep) {
    GameHarness game;
    ManagerData::Instance()->dataLevel.currentLevelIndex = 1;
    game.OpenScene(SceneName::Game);
    ASSERT_TRUE(game.RunUntilIdle());
    MatchController& controller = *SceneLauncherBase::LevelInPlay();
    ManagerPanel::Instance()->EnterPanel(GetParam());
    game.StepSeconds(1.0);

    const engine::GameObject* panels = ManagerPanel::Instance()->gameObject;
    // A step is spread over separate objects: the tip UI, the mask, and the lit pieces, which
    // remain board objects. Each has to be followed by itself.
    std::vector<const engine::GameObject*> step{controller.uITipText->gameObject, controller.matchTip->tipMask.Get()};
    for (const glm::ivec2 cell : controller.matchTip->tipItemPos.front())
        step.push_back(controller.itemList(cell.x, cell.y)->gameObject);
    std::ptrdiff_t firstPanel = -1;
    std::ptrdiff_t lastStep = -1;
    // The list is in drawing order, so a later index covers an earlier one.
    const std::vector<engine::DrawItem> drawn = engine::DrawList::Collect();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const engine::GameObject* object = dynamic_cast<const engine::Component*>(drawn[i].drawable)->gameObject;
        // Keeps the lowest index of any panel part, while lastStep below is overwritten up to the
        // highest index of any step part. With step parts at 3 and 7 and panel parts at 9 and 12,
        // the test compares 7 with 9.
        if (IsUnder(object, panels) && firstPanel < 0) firstPanel = static_cast<std::ptrdiff_t>(i);
        for (const engine::GameObject* part : step)
            if (IsUnder(object, part)) lastStep = static_cast<std::ptrdiff_t>(i);
    }
    // Both must have been found; a lastStep still at -1 would pass the comparison below with
    // nothing drawn.
    ASSERT_GE(firstPanel, 0);
    ASSERT_GE(lastStep, 0);
    EXPECT_LT(lastStep, firstPanel);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelOverTutorialTest,
                         ::testing::Values(PanelType::PanelSetting, PanelType::PanelQuitLevel),
                         [](const ::testing::TestParamInfo<PanelType>& param) {
                             return std::string(EnumName(param.param));
                         });

TEST_F(TutorialTest, TheGoalCountsReadLightWhileAStepLiftsThemAboveTheMask) {
    MatchController& controller = Open(
        kBoard, Tip("TipTapGroup,TipGoal,TipFireBomb", "5,0|5,1|5,2 % 5,3|5,4 %", "0,0,1", "0,0,0", "5,1|5,3|5,3"));
    // An ASSERT in here leaves only the lambda, not the test. The check for an empty list keeps
    // the loop from passing without looking at a single count.
    auto expectCounts = [&controller](glm::vec4 colour, const char* step) {
        const auto slots = controller.uITarget.Get()->gameObject->GetComponentsInChildren<TargetSlot>(true);
        ASSERT_FALSE(slots.empty());
        for (const TargetSlot* slot : slots) EXPECT_EQ(slot->numText->color, colour) << step;
    };
    expectCounts(UiBuild::kTextDark, "the first step leaves the goals under the mask");
    game.TapCell(5, 1);
    ASSERT_TRUE(game.RunUntilIdle());
    // Makes sure the second step, the one whose ShowTarget is 1, is on show before the light
    // colour is expected.
    ASSERT_EQ(controller.matchTip->tipIndex, 2);
    expectCounts(UiBuild::kTextLight, "the second step lifts the goals");
    game.TapCell(5, 3);
    ASSERT_TRUE(game.RunUntilIdle());
    expectCounts(UiBuild::kTextDark, "the third step leaves them under the mask again");
}

}  // namespace
