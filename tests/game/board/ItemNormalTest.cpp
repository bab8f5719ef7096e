/*
 * Checks how a plain piece is cleared, which effects go with it, and how its bomb preview and idle
 * hint look. Clearing is spread over time: the slot is free at once, the piece shrinks and returns
 * to its pool, its neighbours are hit after a match but not after a bomb, and the busy flag drops
 * a little later. The tests step the game to moments around these events and count what the pools
 * hold. The fixture's helpers look up the level in play, so a board has to be open before they are
 * used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerPool.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

// Counts the hits a piece receives from its neighbours.
class CountingItem : public ItemBase {
public:
    int hits = 0;
    void Trigger(int, bool) override { ++hits; }
};

class ItemNormalTest : public ::testing::Test {
protected:
    ItemNormal& Piece(int x, int y) {
        // The cell must hold an ItemNormal: for another kind the cast gives null, which cannot be
        // dereferenced.
        return *dynamic_cast<ItemNormal*>(SceneLauncherBase::LevelInPlay()->itemList(x, y));
    }
    // A counting piece in place of the one at (x, y).
    CountingItem& Neighbour(int x, int y) {
        auto* counting = engine::GameObject::Create("Counting")->AddComponent<CountingItem>();
        // The counting piece is given no position of its own; a matched piece finds it through
        // this list entry alone.
        SceneLauncherBase::LevelInPlay()->itemList(x, y) = counting;
        return *counting;
    }
    std::size_t Idle(ItemType kind) { return ManagerPool::Instance()->poolItem->IdleCount(kind); }
    std::size_t IdleEffects(EffectType kind) { return ManagerPool::Instance()->poolEffect->IdleCount(kind); }
    // Effects of that name on the screen: taken from their pool and not handed back yet.
    int ShownEffects(const std::string& name) {
        const engine::GameObject* pool = ManagerPool::Instance()->gameObject;
        int shown = 0;
        for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
            // The condition is a bool that adds 0 or 1. Effects that were handed back can still be
            // children of the pool's object, but they are inactive and do not count.
            shown += pool->Child(i)->name == name && pool->Child(i)->ActiveSelf();
        }
        return shown;
    }

    GameHarness game;
};

TEST_F(ItemNormalTest, MatchShrinksThePieceAwayThenHitsItsNeighbours) {
    OpenBoard(game, {"13"});
    ItemNormal& piece = Piece(0, 0);
    CountingItem& right = Neighbour(0, 1);
    piece.Match(true);
    EXPECT_TRUE(piece.IsBusy);
    EXPECT_TRUE(SceneLauncherBase::LevelInPlay()->slotList(0, 0)->IsEmpty);

    // The looks fall at 0.18, 0.23 and 0.28 s: before the piece has gone, when it has gone but is
    // still busy, and after the busy time of 0.25 s. The reference stays usable throughout,
    // because the pool keeps the object and just deactivates it.
    game.StepSeconds(0.18);
    EXPECT_EQ(right.hits, 0) << "the neighbours are hit after the piece has gone";
    EXPECT_TRUE(piece.gameObject->ActiveSelf());
    game.StepSeconds(0.05);
    EXPECT_EQ(right.hits, 1);
    EXPECT_FALSE(piece.gameObject->ActiveSelf());
    EXPECT_EQ(Idle(ItemType::ItemNormal), 1u);
    EXPECT_TRUE(piece.IsBusy) << "busy until 0.25 s";
    game.StepSeconds(0.05);
    EXPECT_FALSE(piece.IsBusy);
}

TEST_F(ItemNormalTest, BombClearsThePieceWithoutHittingItsNeighbours) {
    OpenBoard(game, {"13"});
    ItemNormal& piece = Piece(0, 0);
    CountingItem& right = Neighbour(0, 1);
    piece.Bomb(true);
    EXPECT_TRUE(SceneLauncherBase::LevelInPlay()->slotList(0, 0)->IsEmpty);
    // Well past the moment at which a match hits its neighbours, so a late hit would be counted
    // too.
    game.StepSeconds(0.5);
    EXPECT_EQ(right.hits, 0);
    EXPECT_EQ(Idle(ItemType::ItemNormal), 1u);
    EXPECT_FALSE(piece.IsBusy);
}

TEST_F(ItemNormalTest, TheDestructionEffectOfTheColourShowsAfterATenthForOneSecond) {
    struct Case {
        char colour;
        const char* effect;
        bool isShowEffect;
    };
    const Case cases[] = {
        {'1', "DesItem1", true}, {'4', "DesItem4", true}, {'6', "DesItem6", true}, {'2', "DesItem2", false}};
    for (const Case& c : cases) {
        OpenBoard(game, {std::string(1, c.colour)});
        Piece(0, 0).Match(c.isShowEffect);
        // The tenth of a second ends between the fifth and the seventh step.
        game.Step(5);
        EXPECT_EQ(ShownEffects(c.effect), 0) << c.effect << " waits a tenth of a second";
        game.Step(2);
        EXPECT_EQ(ShownEffects(c.effect), c.isShowEffect ? 1 : 0) << c.effect;
        // The effect's second starts about 0.1 s after the match, so this look falls roughly 0.9 s
        // into it and the next one past its end. With isShowEffect false nothing appears at
        // either.
        game.StepSeconds(0.9);
        EXPECT_EQ(ShownEffects(c.effect), c.isShowEffect ? 1 : 0) << c.effect;
        game.StepSeconds(0.2);
        EXPECT_EQ(ShownEffects(c.effect), 0) << c.effect << " is handed back after 1 s";
    }
}

TEST_F(ItemNormalTest, ABusyPieceIgnoresFurtherClears) {
    OpenBoard(game, {"1"});
    ItemNormal& piece = Piece(0, 0);
    piece.Match(true);
    piece.Match(true);
    piece.Bomb(true);
    // Covers the effect's delay of 0.1 s and its 1 s on the screen, so whatever was started is
    // back in its pool and can be counted. A second clear that got through would leave two effects
    // there.
    game.StepSeconds(1.5);
    EXPECT_EQ(IdleEffects(EffectType::DesItem1), 1u) << "one effect only";
    EXPECT_EQ(Idle(ItemType::ItemNormal), 1u);
}

TEST_F(ItemNormalTest, BombPreviewPictures) {
    OpenBoard(game, {"3"});
    ItemNormal& piece = Piece(0, 0);
    // The order matters, as one piece goes through all the kinds: 5 follows 4 and so still shows
    // the Color picture, and 0 comes last to show that the plain picture returns.
    const std::pair<int, const char*> cases[] = {{1, "ItemNormal3Line"},   {2, "ItemNormal3Row"},
                                                 {3, "ItemNormal3Circle"}, {4, "ItemNormal3Color"},
                                                 {5, "ItemNormal3Color"},  {0, "ItemNormal3"}};
    for (const auto& [kind, picture] : cases) {
        piece.ShowBombType(kind);
        EXPECT_EQ(piece.bombType, kind);
        EXPECT_EQ(piece.picture->sprite, picture) << kind << " (5 keeps the picture it had)";
    }
}

TEST_F(ItemNormalTest, APieceFromThePoolShowsItsNewColourAndTheNewLevelsPreviews) {
    MatchController& controller = OpenBoard(game, {"2"});
    Piece(0, 0).ShowBombType(3);
    // Returning the piece to the pool lets Init hand the same object out again, after it has
    // carried a preview of kind 3. The new level is written before Init, which builds the board
    // from it.
    controller.RecycleItemAndSlot();
    game.WriteLevel(1, BoardLevel({"5"}));
    controller.Init();
    EXPECT_EQ(Piece(0, 0).bombType, 0) << "the new level's first preview pass decides, a lone piece previews nothing";
    EXPECT_EQ(Piece(0, 0).picture->sprite, "ItemNormal5") << "the picture is the plain one again";
}

TEST_F(ItemNormalTest, TheIdleHintGlowsAndSwellsTwiceInOneSecond) {
    OpenBoard(game, {"1"});
    ItemNormal& piece = Piece(0, 0);
    piece.ShowMoveTip();
    EXPECT_TRUE(piece.tipLight->ActiveSelf());
    // Each swell takes half a second: the scale is 1.1 at 0.25 s and 0.75 s and back at 1 at 0.5
    // s. The last step reaches 1.02 s, just past the end, where the scale must be exactly 1 and no
    // longer merely near it.
    game.StepSeconds(0.25);
    EXPECT_NEAR(piece.transform().localScale.x, 1.1f, 1e-3f);
    game.StepSeconds(0.25);
    EXPECT_NEAR(piece.transform().localScale.x, 1.f, 1e-3f);
    game.StepSeconds(0.25);
    EXPECT_NEAR(piece.transform().localScale.x, 1.1f, 1e-3f);
    EXPECT_TRUE(piece.tipLight->ActiveSelf());
    game.StepSeconds(0.27);
    EXPECT_EQ(piece.transform().localScale, glm::vec3(1.f));
    EXPECT_FALSE(piece.tipLight->ActiveSelf());
}

}  // namespace
