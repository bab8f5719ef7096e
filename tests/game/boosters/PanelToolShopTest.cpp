/*
 * Buys tools for gold in the shop panel and checks stock, balance and open panels, first on the
 * map and then inside a running level. Have and Stock set exact starting amounts, and OpenShop
 * names the tool before entering the panel and waits for it to stand. The level tests open the
 * shop through the tool bar instead, to check that the board gets its touches back at the right
 * time. Tools count from 1, while slots and price rows count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/PanelToolShop.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {

ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
DataTool& Tools() { return ManagerData::Instance()->dataTool; }
int Gold() { return ManagerData::Instance()->dataGold.GetGoldValue(); }
void Have(int gold) { ManagerData::Instance()->dataGold.ChangeGoldValue(gold - Gold()); }
// Both this and Have pass the difference to the wanted amount, so the result does not depend on
// what the player had.
void Stock(int tool, bool unlocked, int count) {
    Tools().SetToolUnlock(tool, unlocked);
    Tools().ChangeToolValue(tool, count - Tools().GetToolCount(tool));
}
PanelToolShop& Shop() {
    return *Panels().panelResourcesDictionary.at(PanelType::PanelToolShop)->GetComponent<PanelToolShop>();
}
PanelToolShop& OpenShop(GameHarness& game, int tool) {
    // The index is static and says which tool the shop sells, so it is set before the panel is
    // entered.
    PanelToolShop::toolIndex = tool;
    Panels().EnterPanel(PanelType::PanelToolShop);
    game.StepSeconds(0.6);
    return Shop();
}

TEST(PanelToolShopTable, GoldBuysAQuantityOnlyWhenItIsThereAndTheToolCanTakeIt) {
    struct Case {
        const char* name;
        int tool;
        bool unlocked;
        int stock, gold, offer;
        int stockAfter, goldAfter;
        // The panel on top afterwards; none when the shop has closed.
        std::vector<PanelType> open;
    };
    // The three hammers cost 190 of 200 gold. The column sweeps would reach 95 + 18 = 113 but stop
    // at 99, and the full 2380 is still paid. The colour bombs spend the last of 660 gold. With
    // 289 gold the purchase is one short of 290, so the gold shop opens above this one.
    const std::vector<Case> cases = {
        {"three hammers", 1, true, 0, 200, 0, 3, 10, {}},
        {"eighteen column sweeps stop at the limit", 3, true, 95, 3000, 2, 99, 620, {}},
        {"nine pre-level colour bombs", 7, true, 4, 660, 1, 13, 0, {}},
        {"too little gold opens the gold shop",
         2,
         true,
         0,
         289,
         0,
         0,
         289,
         {PanelType::PanelToolShop, PanelType::PanelGoldShop}},
        {"a full stock sells nothing", 4, true, 99, 3000, 0, 99, 3000, {PanelType::PanelToolShop}},
        {"a locked tool sells nothing", 5, false, 0, 500, 0, 0, 500, {PanelType::PanelToolShop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A harness for each row keeps panels and amounts from passing to the next.
        GameHarness game;
        game.OpenScene(SceneName::Level);
        game.Step(2);
        Stock(c.tool, c.unlocked, c.stock);
        Have(c.gold);
        OpenShop(game, c.tool).BuyTool(c.offer);
        game.StepSeconds(0.6);
        EXPECT_EQ(Tools().GetToolCount(c.tool), c.stockAfter);
        EXPECT_EQ(Gold(), c.goldAfter);
        // Checked before the loop, which indexes the open panels by the expected list, from the
        // bottom one up.
        ASSERT_EQ(Panels().OpenCount(), c.open.size());
        for (std::size_t i = 0; i < c.open.size(); ++i)
            EXPECT_EQ(Panels().openedPanelList[i]->gameObject, Panels().panelResourcesDictionary.at(c.open[i]).Get());
    }
}

TEST(PanelToolShopTable, ShowsTheToolAndThePricesOfItsThreeQuantities) {
    GameHarness game;
    game.OpenScene(SceneName::Level);
    game.Step(2);
    PanelToolShop& shop = OpenShop(game, 3);
    EXPECT_EQ(shop.toolName->text, "Column sweep");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shop.toolImage[i]->sprite, "ToolColumn");
        // Tool 3 has its prices in row 2.
        EXPECT_EQ(shop.priceText[i]->text, std::to_string(DataTool::toolPrice[2][i]));
        EXPECT_EQ(shop.countText[i]->text, "x" + std::to_string(DataTool::toolCount[i]));
    }
}

TEST(PanelToolShopTable, AGameKilledJustAfterThePurchaseKeepsTheToolsAndThePrice) {
    GameHarness game;
    game.OpenScene(SceneName::Level);
    game.Step(2);
    Stock(2, true, 1);
    Have(1000);
    // SIGKILL cannot be caught and follows the purchase with no frame between, so BuyTool itself
    // must have stored both tools and price. Nine more make 1 + 9 = 10 tools, and 1000 - 730
    // leaves 270 gold.
    ASSERT_TRUE(KilledInChild(game.DataDir(), [&game] {
        OpenShop(game, 2).BuyTool(1);
        raise(SIGKILL);
    }));
    EXPECT_EQ(Tools().GetToolCount(2), 10);
    EXPECT_EQ(Gold(), 270);
}

// In the level: a tool with none left opens the shop for that tool; what is bought shows on the bar
// and the board, idle when the shop opened, takes touches again.
TEST(PanelToolShopTable, TheToolsBarOpensTheShopForAnEmptyStockAndTheBoardComesBack) {
    GameHarness game;
    Stock(2, true, 0);
    Have(1000);
    MatchController& controller = OpenBoard(game, {"121", "212", "112"});
    ASSERT_TRUE(game.RunUntilIdle());
    UITool& bar = *controller.uITool.Get();
    // Slot 1 of the bar is tool 2, whose stock is empty.
    game.TapObject(*bar.toolSlot[1]->gameObject);
    ASSERT_TRUE(Panels().IsTop(PanelType::PanelToolShop));
    EXPECT_EQ(PanelToolShop::toolIndex, 2);
    EXPECT_FALSE(controller.isTouchEffective);
    EXPECT_EQ(controller.toolPending, 0) << "no tool is chosen";
    game.StepSeconds(0.6);
    game.TapObject(*Shop().buyButton[0]->gameObject);
    EXPECT_EQ(Tools().GetToolCount(2), 3);
    EXPECT_EQ(Gold(), 710);
    EXPECT_EQ(bar.toolCountText[1]->text, "3");
    EXPECT_TRUE(bar.toolCountText[1]->gameObject->ActiveSelf());
    EXPECT_FALSE(bar.toolCountAdd[1]->ActiveSelf());
    // No time is stepped after the tap on the buy button, so tools, gold, bar and touches must all
    // be updated within it.
    EXPECT_TRUE(controller.isTouchEffective);
}

// The shop opened in the middle of a move: closing it does not give the board back before the move
// has settled.
TEST(PanelToolShopTable, TheShopOpenedMidMoveLeavesTheBoardToTheMove) {
    GameHarness game;
    Stock(1, true, 0);
    MatchController& controller = OpenBoard(game, {"121", "212", "112"});
    ASSERT_TRUE(game.RunUntilIdle());
    // This tap starts a move, which shuts the board before the shop opens; the shop must not treat
    // that as its own doing when it closes.
    game.TapCell(2, 0);
    ASSERT_FALSE(controller.isTouchEffective);
    game.TapObject(*controller.uITool->toolSlot[0]->gameObject);
    ASSERT_TRUE(Panels().IsTop(PanelType::PanelToolShop));
    Shop().ButtonExit();
    EXPECT_FALSE(controller.isTouchEffective) << "the move still runs";
    EXPECT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(Panels().OpenCount(), 0u);
}

}  // namespace
