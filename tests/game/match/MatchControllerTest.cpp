/*
 * Checks how the match controller opens a board and how it gives one back. Opening is measured by
 * the moment touches are accepted and by the tools taken from stock; recycling is measured by what
 * the item and slot pools hold afterwards. The controller is used again after RecycleItemAndSlot
 * by writing a new level file and calling Init, in that order, so the second board is built from
 * what the first one returned.
 */
#include "game/match/MatchController.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/BoxCollider.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPool.h"
#include "game/match/MatchTip.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

class MatchControllerTest : public ::testing::Test {
protected:
    ManagerPool& Pools() { return *ManagerPool::Instance(); }

    GameHarness game;
};

TEST_F(MatchControllerTest, TheOpeningTakesThreeSecondsAndThreeMoreForEachChosenTool) {
    struct Case {
        // Index 0 stands for tool 5, 1 for tool 6 and 2 for tool 7: {false, true, false} leaves
        // tool 6 with one and the others with two.
        std::array<bool, 3> tools;
        double seconds;
        std::array<int, 3> stockAfter;  // tools 5, 6 and 7, from 2 each
    };
    const Case cases[] = {
        {{false, false, false}, 3, {2, 2, 2}},
        {{false, true, false}, 6, {2, 1, 2}},
        {{true, true, true}, 12, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        DataTool& tools = ManagerData::Instance()->dataTool;
        // ChangeToolValue takes a difference, so adding 2 minus the present count sets the stock
        // to 2 whatever the previous case used up.
        for (int tool = 5; tool <= 7; ++tool) tools.ChangeToolValue(tool, 2 - tools.GetToolCount(tool));
        // The chosen tools have to be asked for before the board is opened, since the opening is
        // what spends them.
        game.AskNext({.preLevelTools = c.tools});
        MatchController& controller = OpenBoard(game, {"11", "34"});
        // The two checks bracket the moment: for one tool, touches are still refused at 5.95
        // seconds and accepted at 6.05.
        game.StepSeconds(c.seconds - 0.05);
        EXPECT_FALSE(controller.isTouchEffective) << c.seconds;
        game.StepSeconds(0.1);
        EXPECT_TRUE(controller.isTouchEffective) << c.seconds;
        EXPECT_EQ((std::array<int, 3>{tools.GetToolCount(5), tools.GetToolCount(6), tools.GetToolCount(7)}),
                  c.stockAfter)
            << c.seconds;
    }
}

TEST_F(MatchControllerTest, RecyclingHandsEveryCellAndPieceBackAndTheNextLevelReusesThem) {
    // Nine cells: '.' is a gap without slot or piece, '_' a normal slot without a piece, and 'b' a
    // bubble slot holding a piece. That gives 7 normal and 2 null items, and 7 normal, 1 null and
    // 1 bubble slot.
    MatchController& controller = OpenBoard(game, {"o.o", "b_o", "ooo"});
    std::set<engine::GameObject*> board;
    for (ItemBase* item : controller.itemList) board.insert(item->gameObject);
    for (SlotBase* slot : controller.slotList) board.insert(slot->gameObject);
    ItemBase* lifted = controller.itemList(0, 0);
    // Leaves the piece lit, without its collider and with a hint index set, so that the checks
    // below show recycling puts each of these back.
    lifted->ShowTip(true);
    lifted->ShowCollider(false);
    controller.matchTip->tipIndex = 3;

    controller.RecycleItemAndSlot();
    EXPECT_EQ(Pools().poolItem->IdleCount(ItemType::ItemNormal), 7u);
    EXPECT_EQ(Pools().poolItem->IdleCount(ItemType::ItemNull), 2u);
    EXPECT_EQ(Pools().poolSlot->IdleCount(SlotType::SlotNormal), 7u);
    EXPECT_EQ(Pools().poolSlot->IdleCount(SlotType::SlotNull), 1u);
    EXPECT_EQ(Pools().poolSlot->IdleCount(SlotType::SlotBubble), 1u);
    for (engine::GameObject* object : board) {
        EXPECT_FALSE(object->ActiveSelf()) << object->name;
        EXPECT_EQ(object->Parent(), Pools().gameObject) << object->name;
    }
    EXPECT_EQ(controller.matchTip->tipIndex, 0);
    EXPECT_EQ(lifted->GetComponent<engine::BoxCollider>()->IsEnabled(), true);
    EXPECT_EQ(dynamic_cast<ItemNormal*>(lifted)->picture->sortingLayer, ToInt(SortingLayer::Item));

    // Another layout of the same kinds: built from the idle objects alone.
    game.WriteLevel(1, BoardLevel({"oo.", "o_b", "ooo"}));
    controller.Init();
    for (ItemBase* item : controller.itemList) EXPECT_TRUE(board.contains(item->gameObject)) << item->gameObject->name;
    for (SlotBase* slot : controller.slotList) EXPECT_TRUE(board.contains(slot->gameObject)) << slot->gameObject->name;
    // Both layouts need the same number of each kind, so the pools must end up exactly empty; a
    // leftover would mean a new object was made in its place.
    for (const auto& [kind, idle] : Pools().poolItem->objectPool) EXPECT_TRUE(idle.empty()) << EnumName(kind);
    for (const auto& [kind, idle] : Pools().poolSlot->objectPool) EXPECT_TRUE(idle.empty()) << EnumName(kind);
}

TEST_F(MatchControllerTest, ABoardRecycledInTheMiddleOfAMoveLeavesTheNextBoardWhole) {
    MatchController& controller = OpenBoard(game, {"11"});
    controller.itemList(0, 0)->Match(true);
    // Three frames leave the clearing under way when the board is recycled.
    game.Step(3);
    controller.RecycleItemAndSlot();
    game.WriteLevel(1, BoardLevel({"22"}));
    controller.Init();
    // Gives anything still running from the old move time to act. If it did, a reused piece could
    // end up hidden, under the wrong parent or at the wrong scale.
    game.StepSeconds(0.5);
    for (ItemBase* item : controller.itemList) {
        EXPECT_TRUE(item->gameObject->ActiveSelf());
        EXPECT_EQ(item->gameObject->Parent(), controller.slotList(item->X, item->Y)->gameObject);
        EXPECT_EQ(item->transform().localScale, glm::vec3(1.f));
    }
}

}  // namespace
