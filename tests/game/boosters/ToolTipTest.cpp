/*
 * Checks the tips that teach the tools inside a level: when one shows, what it lifts above the
 * mask, how it is followed or closed, and how it waits behind a level's own tutorial. Stock and
 * taught flags are set before OpenLevel, because the opening decides whether a tip shows. The
 * bar's tipIndex carries the state: 0 without a tip, 1 during the first step, 2 once that step is
 * answered. Prefs remember under TipKey what was taught, and isTouchEffective tells whether the
 * board takes the player's taps.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/board/ItemBase.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/match/MatchController.h"
#include "game/match/UITipText.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/SortingLayer.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

constexpr int kTip = ToInt(SortingLayer::Tip);
constexpr int kDefault = ToInt(SortingLayer::Default);

DataTool& Tools() { return ManagerData::Instance()->dataTool; }
// Brings the stock to `count` from any earlier value: ChangeToolValue adds, so the present count
// is taken off first.
void Stock(int tool, bool unlocked, int count) {
    Tools().SetToolUnlock(tool, unlocked);
    Tools().ChangeToolValue(tool, count - Tools().GetToolCount(tool));
}
// This and the two helpers below reach into the level in play, so they are for use after the game
// scene has opened.
MatchController& Controller() { return *SceneLauncherBase::LevelInPlay(); }
UITool& Bar() { return *Controller().uITool.Get(); }
UITipText& Text() { return *Controller().uITipText.Get(); }
// The tip text shown, or "" when none is.
std::string ShownText() {
    // The parent is asked first, because ActiveSelf tells an object's own flag and a text can keep
    // its flag set under a hidden parent.
    if (!Text().tipGo->ActiveSelf()) return "";
    for (const engine::GameObject* text : Text().tipText)
        if (text->ActiveSelf()) return text->name;
    return "";
}
// One sprite of the piece, the first one found under it, speaks for the layer of the whole piece.
int LayerOf(const ItemBase& item) {
    return item.gameObject->GetComponentInChildren<engine::SpriteRenderer>()->sortingLayer;
}

// Plays shipped level `level` until its opening is over.
void OpenLevel(GameHarness& game, int level) {
    ManagerData::Instance()->dataLevel.currentLevelIndex = level;
    game.OpenScene(SceneName::Game);
    game.Step(1);
    // The opening can end in two ways: a tip takes over with the board still closed, or the board
    // is handed to the player. Waiting for touch alone would run into the time limit on a level
    // that starts with a tip.
    ASSERT_TRUE(game.RunUntil([] { return Bar().tipIndex == 1 || Controller().isTouchEffective; }, 15.0));
}

TEST(ToolTipTest, Level10TeachesTheHammerOnThePieceAtRow8Column4) {
    GameHarness game;
    Stock(1, true, 2);
    OpenLevel(game, 10);
    MatchController& controller = Controller();
    UITool& bar = Bar();
    ASSERT_EQ(bar.tipIndex, 1);
    // The flag is set as the tip appears, not when it has been followed.
    EXPECT_EQ(engine::Prefs::GetInt(UITool::TipKey(1)), 1) << "taught once";
    EXPECT_TRUE(bar.tipMask->ActiveSelf());
    // Canvases and slots are indexed by tool number less one, so index 0 is tool 1 and index 3 is
    // tool 4.
    EXPECT_EQ(bar.toolCanvas[0]->sortingLayer, kTip) << "the hammer shows above the mask";
    EXPECT_EQ(bar.toolCanvas[1]->sortingLayer, kDefault);
    EXPECT_EQ(ShownText(), "UseTool1Step1");
    EXPECT_TRUE(Text().handGo->ActiveSelf());

    // Nothing but the hammer answers: the board waits.
    const int moves = controller.rules->Moves();
    game.TapCell(0, 0);
    game.StepSeconds(1.0);
    EXPECT_EQ(controller.rules->Moves(), moves);
    EXPECT_FALSE(controller.isTouchEffective);

    // Choosing the tool swaps the masks: the bar's own goes at once, while the tool's mask starts
    // to fade in and holds back touch until it stands.
    game.TapObject(*bar.toolSlot[0]->gameObject);
    EXPECT_EQ(bar.tipIndex, 2);
    EXPECT_FALSE(bar.tipMask->ActiveSelf());
    EXPECT_EQ(ShownText(), "UseTool1Step2");
    ItemBase& target = *controller.itemList(UITool::kTipRow, UITool::kTipColumn);
    EXPECT_LT(glm::distance(Text().handGo->transform.GetPosition(), target.transform().GetPosition()), 0.6f)
        << "the hand points at row 8, column 4";
    EXPECT_EQ(LayerOf(target), kTip) << "that piece alone shows above the tool's mask";
    EXPECT_EQ(LayerOf(*controller.itemList(8, 3)), ToInt(SortingLayer::Item));
    EXPECT_FALSE(controller.isTouchEffective) << "not while the tool's mask fades in";

    // Lets the fade finish. After it useToolIndex names the chosen tool and the next tap on the
    // board uses it.
    game.StepSeconds(0.3);
    ASSERT_EQ(controller.useToolIndex, 1);
    ASSERT_TRUE(controller.isTouchEffective);
    game.TapCell(UITool::kTipRow, UITool::kTipColumn);
    // One hammer is spent, 2 to 1, and the tip is gone straight after the tap, before the board
    // has run to rest.
    EXPECT_EQ(Tools().GetToolCount(1), 1);
    EXPECT_EQ(ShownText(), "");
    EXPECT_EQ(bar.toolCanvas[0]->sortingLayer, kDefault);
    EXPECT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(controller.rules->Moves(), moves) << "the hammer costs no move";
}

// A tip that cannot be followed is not shown, and a tool not yet given keeps its tip for later.
TEST(ToolTipTest, OnlyAnUnlockedToolInStockIsTaughtAndOnlyOnceOnItsLevel) {
    struct Case {
        const char* name;
        int level;
        bool unlocked;
        int stock;
        int shownBefore;
    };
    const std::vector<Case> cases = {
        {"locked: the game died while the unlock was shown", 10, false, 0, 0},
        {"unlocked with none left", 10, true, 0, 0},
        {"taught before", 10, true, 2, 1},
        {"not its level", 13, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        Stock(1, c.unlocked, c.stock);
        // Compared again at the end: a tip that is held back must leave its flag alone, or a
        // player who gets the tool later would never be taught.
        engine::Prefs::SetInt(UITool::TipKey(1), c.shownBefore);
        OpenLevel(game, c.level);
        EXPECT_EQ(Bar().tipIndex, 0);
        EXPECT_FALSE(Bar().tipMask->ActiveSelf());
        // rfind from position 0 can match just at the start, so this says that the text does not
        // begin with UseTool. An empty text and a tutorial's own text both pass.
        EXPECT_NE(ShownText().rfind("UseTool", 0), 0u);
        EXPECT_TRUE(Controller().isTouchEffective);
        EXPECT_EQ(engine::Prefs::GetInt(UITool::TipKey(1)), c.shownBefore);
    }
}

// Tools 3 and 4 only explain: the exit button closes the tip, then serves the tutorial again.
TEST(ToolTipTest, TheShuffleTipClosesWithItsExitButtonAndGivesTheBoardBack) {
    GameHarness game;
    Stock(4, true, 2);
    OpenLevel(game, 20);
    UITool& bar = Bar();
    ASSERT_EQ(bar.tipIndex, 1);
    EXPECT_EQ(ShownText(), "UseTool4Step1");
    EXPECT_TRUE(Text().exitGo->ActiveSelf());
    EXPECT_FALSE(Text().handGo->ActiveSelf());
    EXPECT_EQ(bar.toolCanvas[3]->sortingLayer, kTip);

    game.TapObject(*Text().exitGo);
    EXPECT_EQ(bar.tipIndex, 2);
    EXPECT_FALSE(bar.tipMask->ActiveSelf());
    EXPECT_EQ(ShownText(), "");
    EXPECT_EQ(bar.toolCanvas[3]->sortingLayer, kDefault);
    // Touch returns at once here, since no second step and no tool mask follow the explanation.
    EXPECT_TRUE(Controller().isTouchEffective);
    EXPECT_EQ(Tools().GetToolCount(4), 2) << "explaining spends nothing";

    // The exit button is the tutorial's again: it ends the step, exit button and all.
    Text().ShowTipText("TipGoal", glm::vec3(0.f), glm::vec3(0.f, -200.f, 0.f), true);
    Text().exitGo->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(ShownText(), "");
    EXPECT_FALSE(Text().exitGo->ActiveSelf());
    EXPECT_EQ(bar.tipIndex, 2);
}

// A level with its own tutorial lets it speak first: the tool's tip waits for the tutorial's step to
// be played, then shows on the settled board.
TEST(ToolTipTest, ATipWaitsForTheLevelsTutorialStepToBePlayed) {
    GameHarness game;
    Stock(4, true, 2);
    // A written board takes the place of shipped level 20, so that the tutorial's tap has a known
    // group: the two 1s at 0,0 and 0,1.
    game.WriteLevel(20, BoardLevel({"11234", "34123", "12341", "34123"}));
    game.WriteTip(20,
                  "<TipData><TipTextName>TipTapGroup</TipTextName><TipItemPos>0,0|0,1</TipItemPos>"
                  "<TipSlotPosY>-545</TipSlotPosY><ShowExit>0</ShowExit><ShowTarget>0</ShowTarget>"
                  "<MarkMatchPos>0</MarkMatchPos><HandPos>0,0</HandPos></TipData>");
    OpenLevel(game, 20);
    game.StepSeconds(0.5);
    EXPECT_EQ(ShownText(), "TipTapGroup");
    EXPECT_EQ(Bar().tipIndex, 0);
    // Were the flag set while the tip still waits, leaving the level during the tutorial would
    // lose the tip for good.
    EXPECT_EQ(engine::Prefs::GetInt(UITool::TipKey(4)), 0) << "not yet shown";

    // Plays the group that the tutorial points at. The tool's tip follows once the board has
    // settled, and takes touch away again.
    game.TapCell(0, 0);
    ASSERT_TRUE(game.RunUntil([] { return Bar().tipIndex == 1; }, 10.0));
    EXPECT_EQ(ShownText(), "UseTool4Step1");
    EXPECT_FALSE(Controller().isTouchEffective);
}

}  // namespace
