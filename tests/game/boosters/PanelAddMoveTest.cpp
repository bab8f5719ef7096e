/*
 * Checks the offer of extra moves that opens when a level runs out of them: what it charges, which
 * bombs come along, what short gold or a refusal leads to, and how its body moves on the screen.
 * Play fills the purse, opens a board and lets it settle; RunOut then empties the move count and
 * drives the match until the real panel stands on top. From there ButtonAddMove buys and ExitPanel
 * declines. Bombs are counted once the board is idle again, because a purchase goes on working
 * after the button returns.
 */
#include "game/boosters/PanelAddMove.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"

#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/types/BombType.h"
#include "support/BombBoard.h"

namespace {

class PanelAddMoveTest : public BombBoardTest {
protected:
    static ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
    static DataGold& Gold() { return ManagerData::Instance()->dataGold; }

    // ChangeGoldValue adds to the purse, so `gold` is the whole purse as long as a test calls this
    // once, on a purse that starts empty.
    MatchController& Play(const std::vector<std::string>& rows, int gold) {
        Gold().ChangeGoldValue(gold);
        MatchController& controller = Open(rows);
        game.RunUntilIdle();
        return controller;
    }
    // Runs the level out of moves; the offer opens.
    PanelAddMove& RunOut() {
        MatchController& controller = Controller();
        // Subtracting the present count leaves exactly zero, whatever the level began with. No
        // move is played here, so OnFillMapEnd is called by hand to make the match notice that
        // none are left.
        controller.rules->ChangeMoves(-controller.rules->Moves());
        controller.OnFillMapEnd();
        game.Step(2);
        EXPECT_TRUE(Panels().IsTop(PanelType::PanelAddMove));
        return *dynamic_cast<PanelAddMove*>(Panels().TopPanel());
    }
    int Bombs(int value) {
        int count = 0;
        // The cast gives null for empty cells and for pieces that are no bombs, and both are
        // passed over. The tests ask for value 30, the circle bomb, and 40, the colour bomb.
        for (const ItemBase* item : Controller().itemList)
            if (const auto* bomb = dynamic_cast<const ItemBomb*>(item);
                bomb && bomb->bombType == BombTypeOfValue(value))
                ++count;
        return count;
    }
};

const std::vector<std::string> kBoard{"1 2 3 4", "2 3 4 1", "3 4 1 2"};

// Five offers in one play: the price rises to 300 and stays; the bombs come from the second offer.
TEST_F(PanelAddMoveTest, OffersOfOnePlayRiseInPriceAndAddTheirBombs) {
    Play(kBoard, 1500);
    struct Offer {
        int price;
        int circleBombs;
        int colourBombs;
    };
    // The bomb columns are totals on the board, not the gift of one offer. The circle bomb comes
    // once, with the second offer, and stays; from the third offer on a colour bomb is added each
    // time, giving 1, 2, 3. The prices sum to 1200, so 1500 gold leaves 300.
    const std::vector<Offer> offers{{100, 0, 0}, {200, 1, 0}, {300, 1, 1}, {300, 1, 2}, {300, 1, 3}};
    int gold = 1500;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        PanelAddMove& offer = RunOut();
        EXPECT_EQ(offer.Price(), offers[i].price) << "offer " << i + 1;
        offer.ButtonAddMove();
        gold -= offers[i].price;
        EXPECT_EQ(Gold().GetGoldValue(), gold);
        // RunOut had left zero moves, so the count now is the bought moves alone.
        EXPECT_EQ(Controller().rules->Moves(), PanelAddMove::kAddedMoves);
        EXPECT_FALSE(Controller().isGameOver);
        ASSERT_TRUE(game.RunUntilIdle(3.0)) << "the board is the player's again";
        EXPECT_EQ(Bombs(30), offers[i].circleBombs) << "offer " << i + 1;
        EXPECT_EQ(Bombs(40), offers[i].colourBombs) << "offer " << i + 1;
        EXPECT_EQ(Panels().OpenCount(), 0u);
    }
}

TEST_F(PanelAddMoveTest, GoldShortTakesNothingAndKeepsTheOfferOpen) {
    // One coin below the first price of 100, the largest purse that must still be refused.
    Play(kBoard, 99);
    PanelAddMove& offer = RunOut();
    offer.ButtonAddMove();
    EXPECT_EQ(Gold().GetGoldValue(), 99);
    EXPECT_EQ(Controller().rules->Moves(), 0);
    // A paid offer ends with isGameOver false; the refused one has to leave the match over.
    EXPECT_TRUE(Controller().isGameOver);
    EXPECT_TRUE(offer.gameObject->ActiveSelf());
}

// The added bomb lands only on a plain piece, however few are left.
TEST_F(PanelAddMoveTest, BombLandsOnlyOnAPlainPiece) {
    // The purse pays the first two offers exactly, 100 + 200, and two are needed because the first
    // brings no bomb. The two 2s are the only plain pieces, so the check below names just their
    // cells.
    Play({"5*1 5*1 5*1", "5*1 2 2"}, 300);
    RunOut().ButtonAddMove();
    RunOut().ButtonAddMove();
    ASSERT_TRUE(game.RunUntilIdle(3.0));
    EXPECT_EQ(Bombs(30), 1);
    EXPECT_TRUE(At(1, 1)->ItemType == ItemType::ItemBomb || At(1, 2)->ItemType == ItemType::ItemBomb);
    // Two purchases still show the moves of one, since the second RunOut emptied the count in
    // between.
    EXPECT_EQ(Controller().rules->Moves(), PanelAddMove::kAddedMoves);
}

// With no plain piece on the board the bomb is skipped and the moves still come.
TEST_F(PanelAddMoveTest, BoardWithoutPlainPiecesGetsTheMovesWithoutTheBomb) {
    Play({"L1 L2", "R1 R2"}, 300);
    RunOut().ButtonAddMove();
    RunOut().ButtonAddMove();
    ASSERT_TRUE(game.RunUntilIdle(3.0));
    EXPECT_EQ(Bombs(30), 0);
    EXPECT_EQ(Controller().rules->Moves(), PanelAddMove::kAddedMoves);
    // 300 - 100 - 200: the second offer costs its full price even when its bomb finds no place.
    EXPECT_EQ(Gold().GetGoldValue(), 0);
}

TEST_F(PanelAddMoveTest, DecliningWithNoMovesLeftFailsTheLevel) {
    Play(kBoard, 0);
    RunOut();
    // ExitPanel closes the panel on top, here the offer. With the count still at zero the failure
    // takes its place.
    Panels().ExitPanel();
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelFail));
}

}  // namespace

namespace {

// The offer drops from above the screen, overshoots below its place and settles there; declined,
// it rises back out of sight and goes, while the failure opens at once.
TEST_F(PanelAddMoveTest, DropsFromAboveAndRisesAwayWhenDeclined) {
    Play(kBoard, 0);
    PanelAddMove& offer = RunOut();
    engine::Transform& body = offer.panelSlot->transform;
    // RunOut stepped two frames into the drop.
    EXPECT_GT(body.localPosition.y, 500.f) << "still high above its place";
    // The lowest height is gathered frame by frame because the overshoot is over by the time the
    // body rests at 0; the final position alone would not show it.
    float lowest = body.localPosition.y;
    for (int frame = 0; frame < 45; ++frame) {
        game.Step(1);
        lowest = std::min(lowest, body.localPosition.y);
    }
    EXPECT_LT(lowest, -1.f) << "it overshoots as it lands";
    EXPECT_FLOAT_EQ(body.localPosition.y, 0.f);
    EXPECT_FLOAT_EQ(body.localPosition.x, 0.f);

    Panels().ExitPanel();
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelFail)) << "the failure does not wait for the offer to go";
    // The offer has to disappear between 15 and 35 frames after the exit, which leaves the exact
    // length of the rise open.
    game.Step(15);
    EXPECT_TRUE(offer.gameObject->ActiveSelf()) << "still rising";
    game.Step(20);
    EXPECT_FALSE(offer.gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(body.localPosition.y, 1000.f);
}

// The scale is the screen's width to height over that of 720x1280, which is 0.5625. For 1080x2340
// that is 0.4615 / 0.5625 = 0.8205, for 1536x2048 it is 0.75 / 0.5625 = 1.3333. A width of 0 gives
// 1, so the body never shrinks to nothing.
TEST(PanelAddMoveShape, BodyWidthFollowsTheScreenShape) {
    struct Shape {
        int width, height;
        float scale;
    };
    for (const Shape& shape : std::vector<Shape>{{720, 1280, 1.f}, {1080, 1920, 1.f}, {1080, 2340, 0.8205128f},
                                                 {1536, 2048, 1.3333333f}, {0, 1280, 1.f}})
        EXPECT_NEAR(PanelAddMove::WidthForScreen(shape.width, shape.height), shape.scale, 1e-5f)
            << shape.width << "x" << shape.height;
}

}  // namespace
