#include <gtest/gtest.h>

#include <string>

#include "game/board/BoardGrid.h"

namespace {

class BoardGridTest : public ::testing::Test {
protected:
    // Each death forks a fresh copy of the test program, so threads of the engine cannot hang it.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(BoardGridTest, EveryCellOnTheBoardIsItsOwn) {
    BoardGrid<int> grid(3, 4);
    for (int x = 0; x < grid.Rows(); ++x)
        for (int y = 0; y < grid.Columns(); ++y) grid(x, y) = 10 * x + y;
    std::string rowByRow;
    for (int value : grid) rowByRow += std::to_string(value) + " ";
    EXPECT_EQ(rowByRow, "0 1 2 3 10 11 12 13 20 21 22 23 ");
}

// A column past the right edge would otherwise read the first cell of the next row.
TEST_F(BoardGridTest, ACellOffTheBoardStopsTheGameNamingTheCell) {
    struct Case {
        int x, y;
    };
    for (const Case c : {Case{0, 4}, Case{1, -1}, Case{-1, 0}, Case{3, 0}, Case{3, 3}}) {
        const BoardGrid<int> grid(3, 4);
        EXPECT_FALSE(grid.Contains(c.x, c.y));
        const std::string cell = "cell \\(" + std::to_string(c.x) + ", " + std::to_string(c.y) + "\\)";
        EXPECT_DEATH(static_cast<void>(grid(c.x, c.y)), cell + " is outside the 3 x 4 board") << c.x << "," << c.y;
    }
}

TEST_F(BoardGridTest, AnEmptyGridHasNoCellAndANegativeSizeIsAFault) {
    const BoardGrid<int> empty;
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_DEATH(static_cast<void>(empty(0, 0)), "outside the 0 x 0 board");
    EXPECT_DEATH(BoardGrid<int>(-1, 9), "negative size");
}

}  // namespace
