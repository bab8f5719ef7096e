/*
 * Checks what board pieces have in common: hitting their neighbours, moving into a slot, being
 * replaced, changing their drawing layer and switching their touch area. Each test opens a small
 * board from rows of text and calls the piece or its slot directly; the timed ones then step the
 * game to look just before and just after a deadline. Cells are given row first, then column. For
 * neighbour hits, the pieces in the controller's list are swapped for probes that write into one
 * list of the fixture, so the order of the hits is checked as well as their targets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/BoxCollider.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerPool.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

struct Hit {
    int x, y, value;
    // Lets whole lists of hits be compared, so a missing, extra or reordered hit fails the test.
    friend bool operator==(const Hit&, const Hit&) = default;
};

// Stands in a board position and records the hits it receives.
class ProbeItem : public ItemBase {
public:
    // Points at the fixture's list, which the probe does not own. It has to be set before the
    // first hit, since Trigger writes straight through it.
    std::vector<Hit>* hits = nullptr;
    void Trigger(int value, bool) override { hits->push_back({X, Y, value}); }
};

class ItemBaseTest : public ::testing::Test {
protected:
    // Puts a probe at every position of the board but `except`.
    void ProbeAllBut(int exceptX, int exceptY) {
        // The level in play is looked up here, so a board must already be open. Only the list
        // entries change: the pieces they held stay in the scene but are no longer reached through
        // the list.
        MatchController& controller = *SceneLauncherBase::LevelInPlay();
        for (int x = 0; x < controller.itemList.Rows(); ++x) {
            for (int y = 0; y < controller.itemList.Columns(); ++y) {
                if (x == exceptX && y == exceptY) continue;
                auto* probe = engine::GameObject::Create("Probe")->AddComponent<ProbeItem>();
                probe->hits = &hits;
                probe->X = x;
                probe->Y = y;
                controller.itemList(x, y) = probe;
            }
        }
    }

    GameHarness game;
    std::vector<Hit> hits;
};

TEST_F(ItemBaseTest, TriggerNearHitsTheNeighboursOnTheBoardAboveBelowLeftRight) {
    struct Case {
        int x, y;
        std::vector<Hit> hits;
    };
    // The centre piece (1, 1) has four neighbours, hit in this order: (0, 1) above, (2, 1) below,
    // (1, 0) left and (1, 2) right. At a corner such as (0, 0) the cells off the board are left
    // out, which leaves below and right. The value in each hit is the 3 of the board's pieces.
    const Case cases[] = {
        {0, 0, {{1, 0, 3}, {0, 1, 3}}},
        {1, 1, {{0, 1, 3}, {2, 1, 3}, {1, 0, 3}, {1, 2, 3}}},
        {2, 2, {{1, 2, 3}, {2, 1, 3}}},
        {0, 2, {{1, 2, 3}, {0, 1, 3}}},
    };
    for (const Case& c : cases) {
        // Each case needs a new board, because the probes of the last one took the places of its
        // pieces.
        MatchController& controller = OpenBoard(game, {"333", "333", "333"});
        ItemBase* item = controller.itemList(c.x, c.y);
        ProbeAllBut(c.x, c.y);
        hits.clear();
        item->TriggerNear();
        EXPECT_EQ(hits, c.hits) << c.x << "," << c.y;
    }
}

TEST_F(ItemBaseTest, SetItemKeepsTheScenePositionOfAPieceOnItsWay) {
    MatchController& controller = OpenBoard(game, {"oo", "oo"});
    ItemBase* moving = controller.itemList(0, 1);
    SlotBase* target = controller.slotList(1, 0);
    target->OnItemMatch();
    // Taken in world space before the move. The new parent sits at another cell, so a piece that
    // stays where it was seen must end up with a local offset that is not zero.
    const glm::vec3 from = moving->transform().GetPosition();
    target->SetItem(moving);

    EXPECT_FALSE(target->IsEmpty);
    EXPECT_EQ(controller.itemList(1, 0), moving);
    EXPECT_EQ(std::pair(moving->X, moving->Y), std::pair(1, 0));
    // The object's name follows the new cell, with two digits each for row 1 and column 0.
    EXPECT_EQ(moving->gameObject->name, "01---00");
    EXPECT_EQ(moving->gameObject->Parent(), target->gameObject);
    EXPECT_LT(glm::length(moving->transform().GetPosition() - from), 1e-4f);
    EXPECT_EQ(moving->transform().localScale, glm::vec3(1.f));
}

TEST_F(ItemBaseTest, ReplacePutsTheNewKindInPlaceBusyForHalfASecond) {
    for (const bool isAni : {false, true}) {
        MatchController& controller = OpenBoard(game, {"12"});
        ItemBase* old = controller.itemList(0, 0);
        ItemBase* made = old->Replace(ItemType::ItemNull, 0, isAni);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(controller.itemList(0, 0), made);
        EXPECT_EQ(made->ItemType, ItemType::ItemNull);
        EXPECT_EQ(made->gameObject->Parent(), controller.slotList(0, 0)->gameObject);
        EXPECT_EQ(made->transform().localPosition, glm::vec3(0.f));
        EXPECT_TRUE(made->IsBusy);
        EXPECT_FALSE(old->gameObject->ActiveSelf()) << "the old piece is back in the pool";
        // One piece is idle, the replaced 1; the 2 beside it is still on the board.
        EXPECT_EQ(ManagerPool::Instance()->poolItem->IdleCount(ItemType::ItemNormal), 1u);
        // Looks at 0.45 s and 0.55 s, either side of the half second. The wait is the same with
        // and without the animation.
        game.StepSeconds(0.45);
        EXPECT_TRUE(made->IsBusy);
        game.StepSeconds(0.1);
        EXPECT_FALSE(made->IsBusy);
    }
}

TEST_F(ItemBaseTest, AnimatedReplaceGrowsAndFadesIn) {
    MatchController& controller = OpenBoard(game, {"12"});
    auto* made = dynamic_cast<ItemNormal*>(controller.itemList(0, 0)->Replace(ItemType::ItemNormal, 5, true));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Value, 5);
    EXPECT_EQ(made->picture->sprite, "ItemNormal5");
    // The new piece starts with no size and no opacity. Fade and growth end at different times: at
    // 0.21 s the fade is complete but the scale has not settled, and by 0.26 s both are done.
    EXPECT_EQ(made->transform().localScale, glm::vec3(0.f));
    EXPECT_EQ(made->picture->color.a, 0.f);
    game.StepSeconds(0.1);
    EXPECT_GT(made->picture->color.a, 0.f);
    EXPECT_LT(made->picture->color.a, 1.f);
    game.StepSeconds(0.11);
    EXPECT_EQ(made->picture->color.a, 1.f) << "faded in over 0.2 s";
    EXPECT_NE(made->transform().localScale, glm::vec3(1.f)) << "still growing";
    game.StepSeconds(0.05);
    EXPECT_EQ(made->transform().localScale, glm::vec3(1.f)) << "grown in 0.25 s";
}

TEST_F(ItemBaseTest, ABombReplacingAPieceIsAnnouncedWithASoundAndARingForOneSecond) {
    MatchController& controller = OpenBoard(game, {"12"});
    // Read before the call, since Replace sends this piece back to the pool and the ring has to
    // appear where it stood.
    const glm::vec3 at = controller.itemList(0, 1)->transform().GetPosition();
    // PlayRequests is a running total, so only the difference across the call says anything about
    // the bomb.
    const auto soundsBefore = engine::AudioDevice::PlayRequests();
    ItemBase* bomb = controller.itemList(0, 1)->Replace(ItemType::ItemBomb, 32, true);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->ItemType, ItemType::ItemBomb);
    EXPECT_EQ(engine::AudioDevice::PlayRequests() - soundsBefore, 1u);

    engine::GameObject* ring = nullptr;
    const engine::GameObject* pool = ManagerPool::Instance()->gameObject;
    // An effect is a child of the pool's object while shown and stays inactive after its time is
    // up, so the name alone is not enough: the active one is the ring on the screen.
    for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
        if (pool->Child(i)->name == "CreatBomb" && pool->Child(i)->ActiveSelf()) ring = pool->Child(i);
    }
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(glm::length(ring->transform.GetPosition() - at), 1e-4f);
    game.StepSeconds(0.95);
    EXPECT_TRUE(ring->ActiveSelf());
    game.StepSeconds(0.1);
    EXPECT_FALSE(ring->ActiveSelf());
}

TEST_F(ItemBaseTest, ShowTipLiftsEveryPictureIncludingHiddenOnes) {
    MatchController& controller = OpenBoard(game, {"1"});
    auto* item = dynamic_cast<ItemNormal*>(controller.itemList(0, 0));
    item->ShowTip(true);
    EXPECT_EQ(item->picture->sortingLayer, ToInt(SortingLayer::Tip));
    // The light's renderer has to change layer along with the picture even while its object is
    // inactive, or it would be drawn in the old layer once shown.
    EXPECT_EQ(item->tipLight->GetComponent<engine::SpriteRenderer>()->sortingLayer, ToInt(SortingLayer::Tip));
    item->ShowTip(false);
    EXPECT_EQ(item->tipLight->GetComponent<engine::SpriteRenderer>()->sortingLayer, ToInt(SortingLayer::Item));
    item->SetLayer(SortingLayer::Effect);
    EXPECT_EQ(item->picture->sortingLayer, ToInt(SortingLayer::Effect));
}

TEST_F(ItemBaseTest, EveryPieceHasATouchAreaTheSizeOfItsCell) {
    MatchController& controller = OpenBoard(game, {"1_"});
    for (ItemBase* item : controller.itemList) {
        auto* collider = item->GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr) << EnumName(item->ItemType);
        EXPECT_EQ(collider->size, glm::vec2(0.85f));
        // Only the component is switched off. The collider stays on the piece, so the same pointer
        // serves both checks.
        item->ShowCollider(false);
        EXPECT_FALSE(collider->IsEnabled());
        item->ShowCollider(true);
        EXPECT_TRUE(collider->IsEnabled());
    }
}

}  // namespace
