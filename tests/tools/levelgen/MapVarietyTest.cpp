/*
 * Checks the map-wide rules against chapters built in memory, with no files read. Most cases start
 * from a varied chapter that gives no faults, change one or a few levels in it, pass the whole
 * list to CheckMapVariety and look for an expected piece of text among the messages returned.
 * Boards are drawn as text and turned into LevelDocument cells, so a case shows its shape in the
 * source. The last test stands apart and checks how RecipeDesign shortens a recipe line.
 */
#include "tools/levelgen/MapVariety.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A board drawn row by row: "x" a plain cell, "." a gap, "o" a box, "b" a bubble, "B" a box on a bubble.
LevelDocument Board(const std::vector<std::string>& rows, std::vector<LevelGoalEntry> goals) {
    // The width comes from the first row, so there must be at least one row and the rows must be
    // equally long. Cells are stored row after row.
    LevelDocument document;
    document.rows = static_cast<int>(rows.size());
    document.columns = static_cast<int>(rows.front().size());
    for (const std::string& row : rows) {
        for (const char c : row) {
            // A cell starts as a plain piece on a plain slot and the tests below change it. "B"
            // matches both of the last two, which gives a box on a bubble.
            LevelCell cell{SlotType::SlotNormal, 0, ItemType::ItemNormal, 0};
            if (c == '.') cell = {SlotType::SlotNull, 0, ItemType::ItemNull, 0};
            if (c == 'b' || c == 'B') cell.slotType = SlotType::SlotBubble;
            if (c == 'o' || c == 'B') cell.itemType = ItemType::ItemBoxNormal;
            document.cells.push_back(cell);
        }
    }
    document.goal = std::move(goals);
    return document;
}

// The boxes sit in the middle of the second row, so the board stays the same left and right.
const std::vector<std::string> kSquare{"xxxx", "xoox", "xxxx", "xxxx"};

// Twenty levels, each its own board, so that only what a case adds can fail.
std::vector<MapLevel> AVariedChapter() {
    std::vector<MapLevel> levels;
    for (int level = 21; level <= 40; ++level) {
        // Heights run from 3 to 12 rows. Levels 21 and 31 both get 4 rows, so the second ten need
        // another difference.
        std::vector<std::string> rows(static_cast<std::size_t>(3 + level % 10), "xxxxxx");
        // Gaps at both ends tell level 31 from level 21 and keep the board symmetrical.
        if (level > 30) rows.front() = ".xxxx.";
        levels.push_back({level, Board(rows, {{ItemType::ItemNormal, 1, 10 + level}}), "", ""});
    }
    return levels;
}

std::vector<std::string> Faults(const std::vector<MapLevel>& levels) { return CheckMapVariety(levels); }

// Looks for part of a message in the whole list, because a change made for one rule may bring
// faults of another.
bool Names(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& fault : faults)
        if (fault.find(part) != std::string::npos) return true;
    return false;
}

// Comparing with an empty list, not just testing for emptiness, makes a failure print the faults.
TEST(MapVarietyTest, AVariedChapterPasses) { EXPECT_EQ(Faults(AVariedChapter()), std::vector<std::string>()); }

// The same board with goals and obstacles within a tenth of each other is the same level to a
// player; more than a tenth apart, or another goal kind, is not.
TEST(MapVarietyTest, FindsLevelsAlike) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int count;
        ItemType kind;
        bool alike;
    };
    const Case cases[] = {
        {"SameCount", kSquare, 20, ItemType::ItemBoxNormal, true},
        {"CountWithinATenth", kSquare, 22, ItemType::ItemBoxNormal, true},
        {"CountMoreThanATenthApart", kSquare, 23, ItemType::ItemBoxNormal, false},
        {"AnotherGoalKind", kSquare, 20, ItemType::ItemNormal, false},
        {"AnotherBoard", {"xxxx", "xoox", "xxxx", ".xx."}, 20, ItemType::ItemBoxNormal, false},
        {"OtherObstacles", {"xxxx", "xooo", "xoxx", "xxxx"}, 20, ItemType::ItemBoxNormal, false},
    };
    for (const Case& c : cases) {
        // A fresh chapter for each case keeps one case's boards out of the next.
        std::vector<MapLevel> levels = AVariedChapter();
        // The chapter starts at 21, so index 3 is level 24 and index 9 is level 30. Against a goal
        // of 20, a goal of 22 is 2 apart and still alike; 23 is 3 apart, more than a tenth of
        // either number.
        levels[3].document = Board(kSquare, {{ItemType::ItemBoxNormal, 0, 20}});
        levels[9].document = Board(c.board, {{c.kind, 0, c.count}});
        EXPECT_EQ(Names(Faults(levels), "level 30 is the same as level 24"), c.alike) << c.name;
    }
}

TEST(MapVarietyTest, NamesWhatFillsAMap) {
    struct Case {
        const char* name;
        std::function<void(std::vector<MapLevel>&)> change;
        const char* fault;
    };
    // Add 21 to an index to get its level: 0, 5, 10 and 15 are levels 21, 26, 31 and 36. Rows and
    // columns in messages count from 0, so the hidden bubble at row 1, column 1 is the "B" in the
    // second row.
    const Case cases[] = {
        {"ARecipeLineMakingFourLevels",
         [](auto& levels) {
             for (int i : {0, 5, 10, 15}) levels[static_cast<std::size_t>(i)].recipeLine = "board rect 8x8; goal normal*1 16";
         },
         "one recipe line makes 4 levels (21, 26, 31, 36)"},
        {"AChapterOfFewShapes",
         [](auto& levels) {
             for (std::size_t i = 0; i < levels.size(); ++i)
                 levels[i].document = Board(i % 2 ? kSquare : std::vector<std::string>{"xxxxx", "xxxxx"},
                                            {{ItemType::ItemNormal, 1, static_cast<int>(10 + 2 * i)}});
         },
         "levels 21-40 have 2 board shapes, fewer than 8"},
        {"ALopsidedBoard", [](auto& levels) { levels[2].document = Board({"xxx.", "xxxx"}, {}); },
         "level 23: its board is not the same left and right"},
        {"AHiddenBubble", [](auto& levels) { levels[4].document = Board({"xbbx", "xBbx"}, {}); },
         "level 25: a ItemBoxNormal hides the bubble at row 1, column 1"},
    };
    for (const Case& c : cases) {
        std::vector<MapLevel> levels = AVariedChapter();
        c.change(levels);
        EXPECT_TRUE(Names(Faults(levels), c.fault)) << c.name;
    }
}

// Something new is first met under a tutorial, and up to level 300 no more than 25 levels pass
// without something new.
TEST(MapVarietyTest, HoldsThePaceOfDiscovery) {
    std::vector<MapLevel> levels = AVariedChapter();
    levels[4].document = Board({"xxxx", "xoox", "xxxx"}, {{ItemType::ItemBoxNormal, 0, 2}});
    EXPECT_TRUE(Names(Faults(levels), "level 25: ItemBoxNormal is first met here, with no tutorial"));
    // The board stays as it was, so the tutorial alone must silence the fault.
    levels[4].tutorial = "TipBox";
    EXPECT_FALSE(Names(Faults(levels), "first met here"));

    std::vector<MapLevel> map;
    // Every board is plain, which leaves the tutorials set below as the only new things on this
    // map.
    for (int level = 261; level <= 320; ++level) map.push_back({level, Board({"xxx"}, {}), "", ""});
    map[0].tutorial = "TipFish";    // 261
    map[26].tutorial = "TipJelly";  // 287, 26 levels on
    const std::vector<std::string> faults = Faults(map);
    // The step from 261 to 287 is 26 levels, one too many. The message names the levels between
    // the two, not the two themselves.
    EXPECT_TRUE(Names(faults, "nothing new from level 262 to level 286")) << faults.size();
    EXPECT_FALSE(Names(faults, "nothing new after"));  // 287 is near enough to 300
    // With 287 no longer new, 261 is the last discovery and 300 lies 39 levels on, so the fault
    // for an open end is expected.
    map[26].tutorial.clear();
    EXPECT_TRUE(Names(Faults(map), "nothing new after level 261"));
}

TEST(MapVarietyTest, ARecipeDesignLeavesOutWhatIsTuned) {
    // Moves and seed go, while board and goal stay in their order, joined by "; ".
    EXPECT_EQ(RecipeDesign("board rect 8x8; moves 24; goal normal*1 16; seed 7"), "board rect 8x8; goal normal*1 16");
    // Dropping the first directive must not leave a separator at the front.
    EXPECT_EQ(RecipeDesign("moves 24; put egg 4 top"), "put egg 4 top");
}

}  // namespace
