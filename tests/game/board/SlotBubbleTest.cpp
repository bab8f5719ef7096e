/*
 * Runs the game scene on tiny boards and follows a bubble cell through its life: a match breaks
 * the bubble, which fades while a pooled pop effect plays, and a reused cell shows it whole again.
 * Boards are written as text, with b for a bubble cell and o for a plain one. The tests step the
 * game by chosen times, so they can look just before and just after a fade or an effect ends.
 */
#include <gtest/gtest.h>

#include "game/board/ItemBase.h"
#include "game/board/SlotBubble.h"
#include "game/frame/ManagerPool.h"
#include "support/BoardTest.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

class SlotBubbleTest : public BoardTest {
protected:
    // Use it only for places where the board has a bubble cell: for another kind the cast gives
    // null, which is dereferenced at once.
    SlotBubble& Bubble(int x, int y) { return *dynamic_cast<SlotBubble*>(Controller().slotList(x, y)); }
    // Pop effects made so far, idle or on the screen.
    std::size_t PopsIdle() { return ManagerPool::Instance()->poolEffect->IdleCount(EffectType::DesBubble); }
};

TEST_F(SlotBubbleTest, ClearingAPlainPieceBreaksTheBubbleOnce) {
    OpenBoard(game, {"bo"});
    SlotBubble& cell = Bubble(0, 0);
    EXPECT_EQ(cell.SlotType, SlotType::SlotBubble);
    EXPECT_FALSE(cell.isBubbleBroken);
    EXPECT_EQ(cell.bubble->color.a, 1.f);

    cell.OnItemMatch();
    EXPECT_TRUE(cell.IsEmpty);
    EXPECT_TRUE(cell.isBubbleBroken);
    EXPECT_EQ(PopsIdle(), 0u) << "the pop is on the screen";
    game.StepSeconds(0.25);
    EXPECT_EQ(cell.bubble->color.a, 0.f) << "faded out in 0.2 s";
    EXPECT_EQ(cell.SlotType, SlotType::SlotBubble) << "the cell stays a bubble cell";

    // The cell is empty and its bubble broken by now, so this match must not start another pop. A
    // second one would also be back in the pool after the wait and make the count 2.
    cell.OnItemMatch();
    game.StepSeconds(3);
    EXPECT_EQ(PopsIdle(), 1u) << "one pop, handed back after 3 s";
}

TEST_F(SlotBubbleTest, ThePopRisesFromTheCell) {
    OpenBoard(game, {"ob"});
    SlotBubble& cell = Bubble(0, 1);
    cell.BreakBubble();
    engine::GameObject* pop = nullptr;
    // BreakBubble hands out no effect, so the pop is found among the pool's children as the active
    // one with its name.
    for (std::size_t i = 0; i < ManagerPool::Instance()->gameObject->ChildCount(); ++i) {
        engine::GameObject* child = ManagerPool::Instance()->gameObject->Child(i);
        if (child->ActiveSelf() && child->name.find("DesBubble") != std::string::npos) pop = child;
    }
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->transform.localEulerAngles, glm::vec3(-90.f, 0.f, 0.f));
    const glm::vec3 at = pop->transform.GetPosition() - cell.transform().GetPosition();
    EXPECT_LT(glm::length(at), 1e-4f);
    // 2.9 s and then 3.1 s in total lie on either side of the effect's 3 s.
    game.StepSeconds(2.9);
    EXPECT_TRUE(pop->ActiveSelf());
    game.StepSeconds(0.2);
    EXPECT_FALSE(pop->ActiveSelf());
}

TEST_F(SlotBubbleTest, AnEmptyPlaceDoesNotBreakTheBubble) {
    // Written by hand to get a bubble cell without a piece: the first cell, 2*0-0*0, pairs a
    // bubble slot with an empty place.
    game.WriteLevel(1,
                    "<LevelData><Move>5</Move><NormalItemColor>1</NormalItemColor><ResetItem>1*0</ResetItem>"
                    "<Goal>50*0*1</Goal><MapSize>1,2</MapSize><Map>2*0-0*0,1*0-1*1</Map></LevelData>");
    game.OpenScene(SceneName::Game);
    game.Step(1);
    SlotBubble& cell = Bubble(0, 0);
    cell.OnItemMatch();
    EXPECT_TRUE(cell.IsEmpty);
    EXPECT_FALSE(cell.isBubbleBroken);
    EXPECT_EQ(cell.bubble->color.a, 1.f);
}

TEST_F(SlotBubbleTest, AReusedBubbleCellShowsItsBubbleAgainEvenWhenRecycledMidFade) {
    MatchController& controller = OpenBoard(game, {"b"});
    SlotBubble* first = &Bubble(0, 0);
    first->OnItemMatch();
    game.Step(3);
    controller.RecycleItemAndSlot();
    game.WriteLevel(1, BoardLevel({"b"}));
    controller.Init();
    // Longer than the 0.2 s fade, so a fade still running from before the recycling would have
    // dimmed the bubble by now.
    game.StepSeconds(0.5);
    SlotBubble& reused = Bubble(0, 0);
    // Makes sure that the pool returned the same cell; a newly made one would say nothing about
    // reuse.
    EXPECT_EQ(&reused, first);
    EXPECT_FALSE(reused.isBubbleBroken);
    EXPECT_EQ(reused.bubble->color, glm::vec4(1.f));
}

TEST_F(SlotBubbleTest, TheBubbleCoversThePieceAndRisesWithItAboveTheTutorialMask) {
    MatchController& controller = OpenBoard(game, {"b"});
    SlotBubble& cell = Bubble(0, 0);
    ItemBase& item = *controller.itemList(0, 0);
    EXPECT_EQ(cell.bubble->sortingLayer, ToInt(SortingLayer::Item));
    // The tip is asked of the piece, yet the bubble belongs to the cell, so the call has to lift
    // both.
    item.ShowTip(true);
    EXPECT_EQ(cell.bubble->sortingLayer, ToInt(SortingLayer::Tip));
    item.ShowTip(false);
    EXPECT_EQ(cell.bubble->sortingLayer, ToInt(SortingLayer::Item));
    cell.ShowTip(true);
    EXPECT_EQ(cell.bubble->sortingLayer, ToInt(SortingLayer::Tip));
    cell.ShowTip(false);
    EXPECT_EQ(cell.bubble->sortingLayer, ToInt(SortingLayer::Item)) << "not under the piece";
    // The cell's own sprite returns to the slot layer, while its bubble must return to the piece's
    // layer; the two cannot share one reset value.
    EXPECT_EQ(cell.GetComponent<engine::SpriteRenderer>()->sortingLayer, ToInt(SortingLayer::Slot));
}

}  // namespace
