#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/pieces/ItemJelly.h"
#include "support/PieceBoard.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

class JellyTest : public PieceBoardTest {
protected:
    Cells Jellies() {
        Cells found;
        const BoardGrid<ItemBase*>& items = Controller().itemList;
        for (int x = 0; x < items.Rows(); ++x)
            for (int y = 0; y < items.Columns(); ++y)
                if (items(x, y)->ItemType == ItemType::ItemJelly) found.emplace_back(x, y);
        return found;
    }
    int GoalAsked() { return Controller().rules->Goals().at(0).target; }
};

struct CandidateCase {
    const char* name;
    std::vector<std::string> rows;
    Cells candidates;  // in the order they are listed
};

class JellyCandidateTest : public JellyTest, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(JellyCandidateTest, ListsTheNeighboursItMayGrowOnto) {
    Open(GetParam().rows, "15*0*9");
    Cells listed;
    for (const ItemBase* item : ItemJelly::Candidates(Controller())) listed.emplace_back(item->X, item->Y);
    EXPECT_EQ(listed, GetParam().candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, JellyCandidateTest,
    ::testing::Values(CandidateCase{"CornerJellyStaysOnTheBoard", {"15*0 3", "3 3"}, {{1, 0}, {0, 1}}},
                      CandidateCase{"ObstaclesBombsAndGapsAreNoCandidates", {"5*1 15*0 L1", ". 7*0 ."}, {}},
                      CandidateCase{"ASharedNeighbourIsListedOnce", {"15*0 3 15*0"}, {{0, 1}}},
                      CandidateCase{"AboveBelowLeftRightInBoardOrder",
                                    {"3 4 3", "4 15*0 4", "3 15*0 3"},
                                    {{0, 1}, {1, 0}, {1, 2}, {2, 0}, {2, 2}}}),
    [](const ::testing::TestParamInfo<CandidateCase>& c) { return std::string(c.param.name); });

// The pair of 1s is far from every jelly, so the move hits none; it refills as a pair of 5s, just as far.
TEST_F(JellyTest, AMoveThatHitsNoJellyGrowsExactlyOneAndTheGoalAsksForIt) {
    Open({"1 1 3 4", "3 4 3 4", "4 3 15*0 4"}, "15*0*1", "5");
    Tap(0, 0);
    const Cells after = Jellies();
    ASSERT_EQ(after.size(), 2u);
    const Cells neighbours{{1, 2}, {2, 1}, {2, 3}};
    const auto grown = after[0] == std::make_pair(2, 2) ? after[1] : after[0];
    EXPECT_NE(std::find(neighbours.begin(), neighbours.end(), grown), neighbours.end());
    EXPECT_EQ(GoalAsked(), 2);
    EXPECT_EQ(GoalDone(), 0);
    EXPECT_FALSE(Controller().jellyDecidedThisMove) << "the settled board lets the next move spread again";
    Tap(0, 0);
    EXPECT_EQ(Jellies().size(), 3u) << "one per move";
    EXPECT_EQ(GoalAsked(), 3);
}

// Its only candidate is the corner: the jelly's reach is looked for above and left of it, off the board.
TEST_F(JellyTest, GrowsIntoTheCorner) {
    Open({"3 1 1", "15*0 7*0 4"}, "15*0*9", "5");
    Tap(0, 1);
    EXPECT_EQ(Jellies(), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(JellyTest, AMoveThatHitsAJellyGrowsNone) {
    Open({"1 1 15*0 4", "3 4 3 4", "15*0 3 4 3"}, "15*0*5");
    Tap(0, 0);
    EXPECT_EQ(Jellies(), (Cells{{2, 0}}));
    EXPECT_EQ(GoalDone(), 1);
    EXPECT_EQ(GoalAsked(), 5);
}

// Meeting the goals starts the step bonus; a jelly growing then would turn the win into a loss.
TEST_F(JellyTest, NothingGrowsOnceTheGoalsAreMet) {
    Open({"1 1 3 4", "3 4 3 4", "4 3 15*0 4"}, "1*1*2");
    // Watched from the tap on: the step bonus that follows may blast the grown jelly away.
    game.TapCell(0, 0);
    bool grew = false;
    game.RunUntil(
        [&] {
            grew = grew || Jellies().size() > 1;
            return false;
        },
        10.0);
    EXPECT_FALSE(grew);
}

}  // namespace
