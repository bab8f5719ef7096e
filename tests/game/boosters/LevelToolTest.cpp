#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "game/boosters/PanelLevelTool.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/match/MatchTip.h"
#include "game/types/BombType.h"
#include "support/BombBoard.h"

namespace {

class LevelToolTest : public BombBoardTest {
protected:
    static DataTool& Tools() { return ManagerData::Instance()->dataTool; }

    void Begin(const std::vector<std::string>& rows, std::array<bool, 3> chosen) {
        for (int tool = 5; tool <= 7; ++tool) Tools().ChangeToolValue(tool, 1);
        game.AskNext({.preLevelTools = chosen});
        Open(rows);
    }
    void Start(const std::vector<std::string>& rows, std::array<bool, 3> chosen) {
        Begin(rows, chosen);
        ASSERT_TRUE(game.RunUntilIdle(15.0));
    }
    // Opens a 3 x 3 board whose `steps` tutorial steps light the cells of `lit` ("0,0|0,1 % 1,1").
    void OpenWithTutorial(const std::string& lit, int steps, std::array<bool, 3> chosen) {
        game.AskNext({.preLevelTools = chosen});
        game.WriteLevel(1, BombLevel({"1 2 3", "2 3 1", "3 1 2"}));
        auto each = [steps](const std::string& value, const char* separator = ",") {
            std::string list;
            for (int i = 0; i < steps; ++i) list += (list.empty() ? "" : separator) + value;
            return list;
        };
        game.WriteTip(1, "<TipData><TipTextName>" + each("TipTapGroup") + "</TipTextName><TipItemPos>" + lit +
                             "</TipItemPos><TipSlotPosY>" + each("-545") + "</TipSlotPosY><ShowExit>" + each("0") +
                             "</ShowExit><ShowTarget>" + each("0") + "</ShowTarget><MarkMatchPos>" + each("0") +
                             "</MarkMatchPos><HandPos>" + each("0,0", "|") + "</HandPos></TipData>");
        game.OpenScene(SceneName::Game);
        ASSERT_TRUE(game.RunUntilIdle(15.0));
    }
    // The picture of the pre-level tool panel while it is the panel on top; empty otherwise.
    static std::string PanelShows() {
        ManagerPanel& panels = *ManagerPanel::Instance();
        if (!panels.IsTop(PanelType::PanelLevelTool)) return "";
        return panels.panelResourcesDictionary.at(PanelType::PanelLevelTool)
            ->GetComponent<PanelLevelTool>()
            ->toolImage->sprite;
    }
    int Bombs(std::initializer_list<BombType> kinds) {
        int count = 0;
        for (const ItemBase* item : Controller().itemList)
            if (const auto* bomb = dynamic_cast<const ItemBomb*>(item))
                for (BombType kind : kinds) count += bomb->bombType == ToInt(kind) ? 1 : 0;
        return count;
    }
};

// The chosen tools are spent at the start and their bombs land on the plain pieces alone.
TEST_F(LevelToolTest, ChosenToolsDropTheirBombsOnPlainPieces) {
    Start({"5*1 5*1 5*1", "5*1 2 2", "5*1 5*1 3"}, {true, false, true});
    EXPECT_EQ(Tools().GetToolCount(5), 0);
    EXPECT_EQ(Tools().GetToolCount(6), 1) << "a tool not chosen is kept";
    EXPECT_EQ(Tools().GetToolCount(7), 0);
    EXPECT_EQ(Bombs({BombType::BombLine, BombType::BombRow}), 1);
    EXPECT_EQ(Bombs({BombType::BombColor}), 1);
    int bombsOnPlainCells = 0;
    for (const Cell& cell : {Cell{1, 1}, Cell{1, 2}, Cell{2, 2}})
        bombsOnPlainCells += At(cell.first, cell.second)->ItemType == ItemType::ItemBomb ? 1 : 0;
    EXPECT_EQ(bombsOnPlainCells, 2);
    EXPECT_TRUE(Controller().isTouchEffective);
}

// A board without plain pieces has nowhere to put a bomb: the tool is kept for another level.
TEST_F(LevelToolTest, ToolIsKeptWhenNoPlainPieceIsLeftForItsBomb) {
    Start({"L1 R2", "R1 L2"}, {true, true, true});
    for (int tool = 5; tool <= 7; ++tool) EXPECT_EQ(Tools().GetToolCount(tool), 1) << tool;
    EXPECT_EQ(Bombs({BombType::BombCircle, BombType::BombColor}), 0);
}

// Each chosen tool is shown on its panel for two seconds, then its bomb flies for one and the tool is
// spent as it lands; the next tool follows three seconds after the first, and the board stays shut.
TEST_F(LevelToolTest, ThePanelShowsEachChosenToolAndItsBombLandsThreeSecondsApart) {
    Begin({"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 2 3"}, {true, false, true});
    struct Moment {
        double at;
        std::string panel;
        std::array<int, 3> stock;  // tools 5, 6 and 7
        int lineBombs;
        int colourBombs;
    };
    const Moment moments[] = {
        {0.1, "LevelToolRocket", {1, 1, 1}, 0, 0},
        {1.9, "LevelToolRocket", {1, 1, 1}, 0, 0},
        {2.1, "", {1, 1, 1}, 0, 0},  // the bomb is on its way
        {3.1, "LevelToolOrb", {0, 1, 1}, 1, 0},
        {5.1, "", {0, 1, 1}, 1, 0},
        {6.1, "", {0, 1, 0}, 1, 1},
    };
    double now = 0.;
    for (const Moment& m : moments) {
        game.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(PanelShows(), m.panel) << m.at;
        EXPECT_EQ((std::array<int, 3>{Tools().GetToolCount(5), Tools().GetToolCount(6), Tools().GetToolCount(7)}),
                  m.stock)
            << m.at;
        EXPECT_EQ(Bombs({BombType::BombLine, BombType::BombRow}), m.lineBombs) << m.at;
        EXPECT_EQ(Bombs({BombType::BombColor}), m.colourBombs) << m.at;
        EXPECT_FALSE(Controller().isTouchEffective) << "no touches during the opening, at " << m.at;
    }
    ASSERT_TRUE(game.RunUntilIdle(5.0));
    EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 0u);
}

// The settings opened over the panel hold it until they close; the opening then ends as usual.
TEST_F(LevelToolTest, APanelOpenedOverTheToolPanelDelaysItWithoutLosingATool) {
    Begin({"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 2 3"}, {true, false, true});
    game.StepSeconds(1.0);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelSetting);
    game.StepSeconds(4.0);
    ManagerPanel::Instance()->ExitPanel();
    ASSERT_TRUE(game.RunUntilIdle(15.0));
    EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 0u);
    EXPECT_TRUE(Controller().isTouchEffective);
    EXPECT_EQ(Tools().GetToolCount(5), 0);
    EXPECT_EQ(Tools().GetToolCount(7), 0);
    EXPECT_EQ(Bombs({BombType::BombLine, BombType::BombRow}), 1);
    EXPECT_EQ(Bombs({BombType::BombColor}), 1) << "the second bomb found a piece of its own";
}

// A bomb landing on the pieces the tutorial is about to light would spoil its lesson; with nothing
// else plain on the board, the tool is kept.
TEST_F(LevelToolTest, TheBombsLeaveTheTutorialsPiecesAlone) {
    auto open = [this](const std::string& lit) {
        Tools().ChangeToolValue(6, 1 - Tools().GetToolCount(6));
        OpenWithTutorial(lit, 1, {false, true, false});
    };
    const std::string allButTheCorner = "0,0|0,1|0,2|1,0|1,1|1,2|2,0|2,1";
    for (unsigned seed = 1; seed <= 6; ++seed) {
        engine::Random::Seed(seed);
        open(allButTheCorner);
        EXPECT_EQ(At(2, 2)->ItemType, ItemType::ItemBomb) << seed;
        EXPECT_EQ(Tools().GetToolCount(6), 0) << seed;
    }
    open(allButTheCorner + "|2,2");
    EXPECT_EQ(Bombs({BombType::BombCircle}), 0);
    EXPECT_EQ(Tools().GetToolCount(6), 1);
}

// The opening settles the board once, after the last bomb: the tutorial shows its first step, not its
// second.
TEST_F(LevelToolTest, TheOpeningShowsTheFirstTutorialStepOnceWhateverBombsLanded) {
    for (int tool = 5; tool <= 7; ++tool) Tools().ChangeToolValue(tool, 1);
    OpenWithTutorial("0,0 % 0,1", 2, {true, true, true});
    EXPECT_EQ(Bombs({BombType::BombLine, BombType::BombRow, BombType::BombCircle, BombType::BombColor}), 3);
    EXPECT_EQ(Controller().matchTip->tipIndex, 1);
}

// A game killed while the panel shows or while the bomb flies has spent nothing.
TEST_F(LevelToolTest, AGameKilledBeforeTheBombLandsKeepsTheTool) {
    for (const double killedAt : {1.0, 2.5}) {
        Begin({"1 2 3", "2 3 1", "3 1 2"}, {false, true, false});
        const int before = Tools().GetToolCount(6);
        game.StepSeconds(killedAt);
        game.Restart();
        game.OpenScene(SceneName::Main);
        game.Step(1);
        EXPECT_EQ(Tools().GetToolCount(6), before) << killedAt;
    }
}

}  // namespace
