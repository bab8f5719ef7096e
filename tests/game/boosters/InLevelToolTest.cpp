/*
 * Uses the in-level tools on a running board and checks what they strike, what they cost and when
 * they are refused. Play fills the stock, opens a board and waits until it rests; Choose takes up
 * a tool, and a tap on a cell makes tools 1 to 3 act, while tool 4 shuffles without a target. In
 * the controller a chosen tool shows first in toolPending, then in useToolIndex once it waits for
 * its target. The stock is kept apart from this, in ManagerData, and goes down when the tool acts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "game/boosters/PanelToolShop.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "support/BombBoard.h"

namespace {

class InLevelToolTest : public BombBoardTest {
protected:
    DataTool& Tools() { return ManagerData::Instance()->dataTool; }

    // The board must rest before a tool is tried, since a busy one refuses it. With the default
    // stock of 3, one use leaves the 2 that the tests look for.
    MatchController& Play(const std::vector<std::string>& rows, int stock = 3) {
        for (int tool = 1; tool <= UITool::kToolCount; ++tool) {
            Tools().SetToolUnlock(tool, true);
            Tools().ChangeToolValue(tool, stock);
        }
        MatchController& controller = Open(rows);
        game.RunUntilIdle();
        return controller;
    }
    // The tool is up and waits for its target once the mask has faded in.
    void Choose(int tool) {
        // A failed ASSERT_TRUE leaves just this helper, hence the void return; the calling test
        // runs on with the failure recorded.
        ASSERT_TRUE(Controller().UseTool(tool));
        game.StepSeconds(0.3);
    }
    int Moves() { return Controller().rules->Moves(); }
    // Each piece's cell and time as it is first struck; pieces reused by the refill are not
    // counted again where they land.
    std::map<Cell, double> FirstStrikes(double seconds) {
        std::map<Cell, double> times;
        std::set<const ItemBase*> seen;
        // Adding 0.5 makes the cast round to the nearest frame; a quotient of 89.999 would
        // otherwise lose one.
        const int frames = static_cast<int>(seconds / GameHarness::kFrame + 0.5);
        for (int frame = 0; frame <= frames; ++frame) {
            // Frame 0 is read before any step, so a piece struck by the tap itself gets time 0.
            if (frame > 0) game.Step();
            for (const ItemBase* item : Controller().bombList)
                if (seen.insert(item).second) times[{item->X, item->Y}] = frame * GameHarness::kFrame;
        }
        return times;
    }
    static Cells CellsOf(const std::map<Cell, double>& times) {
        Cells cells;
        for (const auto& [cell, time] : times) cells.insert(cell);
        return cells;
    }
};

// The gaps at (1, 1) and (3, 0) and the empty cell at (1, 3) lie in the way of the sweeps through
// row 1 and columns 0 and 1, which must strike them like other cells.
const std::vector<std::string> kBoard{
    "1 2 3 4 1",
    "2 . 4 _ 2",
    "3 4 1 2 3",
    ". 1 2 3 4",
};

struct AreaCase {
    const char* name;
    int tool;
    Cell target;
    Cells struck;
    // The first and last cells of a sweep, in the order they are struck.
    Cell first;
    Cell last;
};

class ToolAreaTest : public InLevelToolTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ToolAreaTest, StrikesItsAreaInOrderAndCostsOneToolAndNoMove) {
    const AreaCase& c = GetParam();
    Play(kBoard);
    const int moves = Moves();
    Choose(c.tool);
    game.TapCell(c.target.first, c.target.second);
    const auto times = FirstStrikes(1.5);
    EXPECT_EQ(CellsOf(times), c.struck);
    // Equal first and last cells mark the hammer, which strikes a single cell and has no order to
    // compare.
    if (c.first != c.last) {
        // One cell after the other, the whole line within the sweep's 0.6 s.
        EXPECT_LT(times.at(c.first), times.at(c.last));
        EXPECT_LE(times.at(c.last) - times.at(c.first), 0.6);
    }
    EXPECT_EQ(Tools().GetToolCount(c.tool), 2);
    EXPECT_EQ(Moves(), moves);
    EXPECT_TRUE(game.RunUntilIdle());
}

// Sweeps start at a fixed end, wherever the target lies: rows run from the last column to column
// 0, columns from the bottom row up. A tap at (1, 0) therefore still strikes (1, 4) first and the
// tapped cell last.
INSTANTIATE_TEST_SUITE_P(
    Areas, ToolAreaTest,
    ::testing::Values(
        AreaCase{"HammerOnOnePiece", 1, {2, 2}, {{2, 2}}, {2, 2}, {2, 2}},
        AreaCase{"HammerInACorner", 1, {0, 0}, {{0, 0}}, {0, 0}, {0, 0}},
        AreaCase{"RowWithAGapAndAnEmptyCell", 2, {1, 0}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}, {1, 4}, {1, 0}},
        AreaCase{"BottomRowFromItsRightEdge", 2, {3, 4}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}, {3, 4}, {3, 0}},
        AreaCase{"ColumnThroughAGap", 3, {0, 1}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {3, 1}, {0, 1}},
        AreaCase{"EdgeColumnFromTheBottom", 3, {2, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {3, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<AreaCase>& param) { return std::string(param.param.name); });

// A bomb in the swept row fires: its own column goes too, each cell struck once.
TEST_F(InLevelToolTest, SweptBombFiresItsOwnBlast) {
    // The sweep comes from the right and meets R3 as its second cell. Its column, (0, 1) and (2,
    // 1), goes only after the bomb's own 0.3 s squash, which the 2 s window covers.
    Play({"1 2 3", "2 R3 4", "3 4 1"});
    Choose(2);
    game.TapCell(1, 0);
    EXPECT_EQ(CellsOf(FirstStrikes(2.0)), (Cells{{1, 0}, {1, 1}, {1, 2}, {0, 1}, {2, 1}}));
}

// Nothing is spent until the tool acts; a refused press changes nothing.
TEST_F(InLevelToolTest, ToolIsSpentOnlyWhenItActs) {
    MatchController& controller = Play(kBoard);
    Choose(1);
    EXPECT_EQ(Tools().GetToolCount(1), 3) << "aiming costs nothing";
    EXPECT_FALSE(controller.AimTool(At(1, 1))) << "a gap is no target";
    EXPECT_FALSE(controller.AimTool(At(1, 3))) << "an empty cell is no target";
    EXPECT_EQ(controller.useToolIndex, 1) << "the tool keeps waiting";
    EXPECT_EQ(Tools().GetToolCount(1), 3);

    controller.CancelTool();
    game.StepSeconds(0.3);
    EXPECT_EQ(controller.useToolIndex, 0);
    EXPECT_TRUE(controller.isTouchEffective) << "the board is the player's again";
    EXPECT_EQ(Tools().GetToolCount(1), 3);
    EXPECT_TRUE(controller.UseTool(2)) << "another tool can be chosen";
}

struct BusyCase {
    const char* name;
    std::function<void(GameHarness&, MatchController&)> makeBusy;
};

class ToolRefusedTest : public InLevelToolTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(ToolRefusedTest, BusyBoardOrDecidedLevelTakesNoTool) {
    MatchController& controller = Play(kBoard);
    GetParam().makeBusy(game, controller);
    for (int tool = 1; tool <= UITool::kToolCount; ++tool) EXPECT_FALSE(controller.UseTool(tool)) << tool;
    game.StepSeconds(3.0);
    // Adds up what is missing from each stock of 3. The running shuffle has rightly spent its own
    // tool, 3 - 2 = 1; a sum of 2 would mean that a refused tool was paid for too.
    int spent = 0;
    for (int tool = 1; tool <= UITool::kToolCount; ++tool) spent += 3 - Tools().GetToolCount(tool);
    EXPECT_LE(spent, 1) << "at most the tool already chosen is spent";
}

// A tool that needs a target waits in two states, and both must refuse another: fading in straight
// after UseTool, and aimed 0.3 s later. For the shuffle, 0.4 s reaches past the fade. The lost and
// won cases set just a flag on a resting board, so that flag alone has to cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    States, ToolRefusedTest,
    ::testing::Values(BusyCase{"AnotherToolFadingIn", [](GameHarness&, MatchController& c) { c.UseTool(1); }},
                      BusyCase{"AnotherToolAimed",
                               [](GameHarness& g, MatchController& c) {
                                   c.UseTool(3);
                                   g.StepSeconds(0.3);
                               }},
                      BusyCase{"ShuffleRunning",
                               [](GameHarness& g, MatchController& c) {
                                   c.UseTool(4);
                                   g.StepSeconds(0.4);
                               }},
                      BusyCase{"MoveUnderWay", [](GameHarness& g, MatchController&) { g.TapCell(0, 0); }},
                      BusyCase{"LevelLost", [](GameHarness&, MatchController& c) { c.isGameOver = true; }},
                      BusyCase{"LevelWon", [](GameHarness&, MatchController& c) { c.isCompleted = true; }}),
    [](const ::testing::TestParamInfo<BusyCase>& param) { return std::string(param.param.name); });

TEST_F(InLevelToolTest, ShuffleMixesTheBoardAndGivesItBack) {
    MatchController& controller = Play(kBoard);
    const int moves = Moves();
    // No tap follows: the shuffle starts by itself after the fade, so its tool is already spent
    // when Choose returns.
    Choose(4);
    EXPECT_EQ(Tools().GetToolCount(4), 2);
    EXPECT_TRUE(game.RunUntilIdle(3.0));
    EXPECT_EQ(controller.toolPending, 0);
    EXPECT_EQ(Moves(), moves);
    EXPECT_TRUE(controller.UseTool(1)) << "the next tool is taken";
}

// The buttons: a locked tool and an empty stock never enter tool mode.
TEST_F(InLevelToolTest, ButtonsTakeOnlyUnlockedToolsInStock) {
    MatchController& controller = Play(kBoard, 0);
    Tools().ChangeToolValue(2, 1);
    Tools().SetToolUnlock(3, false);
    UITool& bar = *controller.uITool.Get();
    // Tools count from 1 but these arrays from 0, so index 0 is tool 1, unlocked with no stock;
    // index 1 is tool 2 with one left, and index 2 the locked tool 3.
    EXPECT_FALSE(bar.toolCountText[0]->gameObject->ActiveSelf());
    EXPECT_TRUE(bar.toolCountAdd[0]->ActiveSelf()) << "an empty stock shows the buy badge";
    EXPECT_TRUE(bar.toolCountText[1]->gameObject->ActiveSelf());
    EXPECT_FALSE(bar.toolCountAdd[2]->ActiveSelf()) << "a locked tool offers nothing to buy";

    bar.UseTool(3);
    EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 0u) << "a locked tool opens nothing";
    bar.UseTool(1);
    EXPECT_EQ(controller.toolPending, 0);
    ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelToolShop)) << "an empty stock opens the shop";
    EXPECT_EQ(PanelToolShop::toolIndex, 1);
    ManagerPanel::Instance()->ExitPanel();
    bar.UseTool(2);
    EXPECT_EQ(controller.toolPending, 2);
    game.StepSeconds(0.3);
    // The same button now has the opposite effect: the first press made the tool pending, and this
    // one, after the fade, puts it down. It never acted, so the stock stays at 1.
    bar.UseTool(2);
    EXPECT_EQ(controller.useToolIndex, 0) << "pressing the aimed tool puts it down";
    EXPECT_EQ(Tools().GetToolCount(2), 1);
}

// A panel over the board holds its touches; closing it gives them back only if the level wants them
// then, so a move or a tool that was under way keeps the board until it ends.
TEST_F(InLevelToolTest, ClosingAPanelGivesTheBoardBackOnlyWhenTheLevelWantsIt) {
    struct Case {
        const char* name;
        std::function<void(GameHarness&, MatchController&)> beforeOpening;
        // Decides whether the move or the fade ends beneath the panel: the move is still running
        // after 0.1 s and over after 3 s, and the 0.3 s fade is over after 0.5 s.
        double openFor;
        bool touchAfterClosing;
    };
    const std::vector<Case> cases = {
        {"closed in the middle of a move", [](GameHarness& g, MatchController&) { g.TapCell(0, 0); }, 0.1, false},
        {"open while the move ended", [](GameHarness& g, MatchController&) { g.TapCell(0, 0); }, 3.0, true},
        {"open while a tool's mask faded in", [](GameHarness&, MatchController& c) { c.UseTool(2); }, 0.5, true},
        {"open over the idle board", [](GameHarness&, MatchController&) {}, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two 1s side by side give the tap at (0, 0) a group to move.
        MatchController& controller = Play({"1 1 2", "2 3 4", "3 4 1"});
        c.beforeOpening(game, controller);
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelSetting);
        game.StepSeconds(c.openFor);
        EXPECT_FALSE(controller.isTouchEffective) << "nothing beneath a panel takes touches";
        ManagerPanel::Instance()->ExitPanel();
        // Read directly after the panel closes, with no frame in between, so closing itself has to
        // settle who gets the touches.
        EXPECT_EQ(controller.isTouchEffective, c.touchAfterClosing);
        EXPECT_TRUE(game.RunUntilIdle());
        // Tool 2 is the one tool chosen in these cases, so the index may be 0 or 2; a 1 would be
        // compared with 2 and fail.
        EXPECT_EQ(controller.useToolIndex == 0 ? 0 : 2, controller.useToolIndex) << "a tool chosen still waits";
    }
}

TEST_F(InLevelToolTest, ALockedToolInStockSaysOnATapWhichLevelUnlocksIt) {
    MatchController& controller = Play(kBoard);
    // Three are still in stock, so the lock alone has to stop the press.
    Tools().SetToolUnlock(2, false);
    controller.uITool.Get()->UseTool(2);
    game.Step(2);
    const engine::GameObject* notice = engine::GameObject::Find("/UIToolLocked/Card/Text");
    ASSERT_NE(notice, nullptr) << "a tap on the locked tool says nothing";
    EXPECT_EQ(notice->GetComponent<engine::Text>()->text, "Opens at level 12");
    EXPECT_EQ(controller.useToolIndex, 0) << "a locked tool is not taken up";
    EXPECT_EQ(Tools().GetToolCount(2), 3);
}

}  // namespace
