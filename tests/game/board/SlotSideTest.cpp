#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/board/SlotBase.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

// The outline pieces a cell shows, named by array and index: "top1", "angle3".
std::set<std::string> ShownPieces(const SlotBase& slot) {
    std::set<std::string> shown;
    const auto collect = [&shown](const auto& pieces, const std::string& name) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i]->ActiveSelf()) shown.insert(name + std::to_string(i));
        }
    };
    collect(slot.topSide, "top");
    collect(slot.downSide, "down");
    collect(slot.leftSide, "left");
    collect(slot.rightSide, "right");
    collect(slot.angleSide, "angle");
    return shown;
}

// An L of cells with a notch at (1, 3), a lone cell at (0, 4), and a short bottom row.
const std::vector<std::string> kBoard = {
    "ooo.o",  //
    "ooo..",  //
    "ooooo",  //
    "ooooo",  //
    "oo...",  //
};

TEST(SlotSideTest, OutlineFollowsTheShapeOfTheBoard) {
    GameHarness game;
    MatchController& controller = OpenBoard(game, kBoard);
    struct Case {
        int x, y;
        std::set<std::string> shown;
        const char* what;
    };
    const Case cases[] = {
        {0, 4, {"top1", "down1", "left1", "right1", "angle0", "angle1", "angle2", "angle3"}, "lone cell"},
        {0, 0, {"top1", "top2", "left1", "left2", "angle0"}, "outer corner of the board"},
        {0, 1, {"top0", "top1", "top2"}, "top edge"},
        {1, 1, {}, "inside"},
        {2, 2, {}, "only its upper right neighbour missing"},
        {2, 3, {"top1", "top2"}, "the outline turns inwards at its upper left"},
        {3, 4, {"down0", "down1", "right0", "right1", "angle3"}, "bottom-right corner of the L"},
        {4, 1, {"down0", "down1", "right1", "angle3"}, "end of the short row, turning inwards above"},
        {3, 2, {"down1", "down2"}, "above the start of a gap row"},
        // Gaps show inner corners only, where two board cells meet beside them.
        {1, 3, {"angle2"}, "notch below a gap"},
        {4, 2, {"angle0"}, "gap with cells above and to the left"},
        {1, 4, {}, "gap touching board cells on one side each way"},
        {0, 3, {}, "gap between a cell and the lone cell"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownPieces(*controller.slotList(c.x, c.y)), c.shown) << c.what << " at " << c.x << "," << c.y;
    }
}

// Starts from a lone cell, whose every outline piece is on, so that the reused cell must switch
// pieces off as well as on.
TEST(SlotSideTest, AFullBoardShowsOnlyItsRimWithReusedCells) {
    GameHarness game;
    MatchController& controller = OpenBoard(game, {"o"});
    SlotBase* lone = controller.slotList(0, 0);
    controller.RecycleItemAndSlot();
    game.WriteLevel(1, BoardLevel({"ooo", "ooo", "ooo"}));
    controller.Init();

    const std::set<std::string> expected[3][3] = {
        {{"top1", "top2", "left1", "left2", "angle0"},
         {"top0", "top1", "top2"},
         {"top0", "top1", "right1", "right2", "angle1"}},
        {{"left0", "left1", "left2"}, {}, {"right0", "right1", "right2"}},
        {{"down1", "down2", "left0", "left1", "angle2"},
         {"down0", "down1", "down2"},
         {"down0", "down1", "right0", "right1", "angle3"}},
    };
    bool reused = false;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(ShownPieces(*controller.slotList(x, y)), expected[x][y]) << x << "," << y;
            reused = reused || controller.slotList(x, y) == lone;
        }
    }
    EXPECT_TRUE(reused) << "the pool hands the lone cell out again";
}

}  // namespace
