/*
 * Checks UnreachableGoals, which names the goals of a level that neither its board nor its colours
 * can serve. Small written levels cover the rules, the shipped level files are all expected to
 * give an empty list, and a last test loads a level to see the finding in the log. Goals are
 * written as type*value*count, separated by commas.
 */
#include "game/match/GoalReach.h"

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"
#include "engine/services/Resources.h"
#include "game/board/MatchLevelMap.h"
#include "support/PieceBoard.h"

namespace {

struct ReachCase {
    const char* name;
    std::vector<std::string> board;
    const char* goals;
    const char* colours;
    // Compared as a vector, so the order of the kinds matters as well.
    std::vector<TargetType> unreachable;
};

class GoalReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(GoalReachTest, NamesEveryGoalNothingCanCountTowards) {
    const ReachCase& c = GetParam();
    const LevelDocumentResult parsed = LevelDocument::Parse(PieceLevel(c.board, c.goals, c.colours));
    // Parse returns either a document or something else, so this has to hold before std::get,
    // which would throw.
    ASSERT_TRUE(std::holds_alternative<LevelDocument>(parsed));
    EXPECT_EQ(UnreachableGoals(std::get<LevelDocument>(parsed)), c.unreachable);
}

using enum TargetType;
// In the first case colour 3 comes from the level's colours and colour 1 from the board; colour 5
// is in neither, so TargetItem05 is reported.
INSTANTIATE_TEST_SUITE_P(
    Levels, GoalReachTest,
    ::testing::Values(
        ReachCase{"ColoursOfTheLevelAndOfTheBoard", {"1 2"}, "1*3*5,1*1*5,1*5*5", "3,4", {TargetItem05}},
        ReachCase{
            "ColouredBalloonsAndBoxesCountAsPlainOnes", {"4*2 6*3"}, "3*0*1,5*0*1,4*2*1", "3", {TargetBallColor2}},
        ReachCase{"EggsCountOnlyAsEggs", {"9*2"}, "9*0*1,1*3*1", "3", {}},
        ReachCase{"HoneyComesOutOfItsBox", {"21*0 3"}, "24*0*2,8*0*1", "3", {TargetItemCake}},
        ReachCase{"LockedPiecesCount", {"12*100 12*62 12*10"}, "9*0*1,11*0*1,1*4*1,1*3*1", "3", {TargetItem04}},
        ReachCase{"BubblesNeedABubbleCell", {"3 3"}, "50*0*1", "3", {TargetSlotBubble}}),
    [](const ::testing::TestParamInfo<ReachCase>& param) { return std::string(param.param.name); });

// A level that cannot be won must never ship.
TEST(ShippedLevelsTest, EveryGoalOfEveryShippedLevelCanBeReached) {
    for (int level = 1; level <= 50; ++level) {
        const std::string name = MatchLevelMap::LevelFileName(level);
        const std::optional<std::string> text =
            engine::Resources::ReadFile(MEADOWPOP_CONTENT_DIR "/Map/" + name + ".xml");
        ASSERT_TRUE(text) << name;
        const LevelDocumentResult parsed = LevelDocument::Parse(*text);
        ASSERT_TRUE(std::holds_alternative<LevelDocument>(parsed)) << name;
        // A soft check, so one run lists all levels with such goals; a file that is absent or does
        // not parse stops the loop.
        EXPECT_TRUE(UnreachableGoals(std::get<LevelDocument>(parsed)).empty()) << name;
    }
}

// The level still plays: the fault is named once in the log, for the level tools to find.
TEST_F(PieceBoardTest, AGoalNothingCanReachIsLoggedOnceWhenTheLevelLoads) {
    engine::LogCapture log;
    // The box 5*2 on the board serves the first goal. The other two goals share a kind that is not
    // on the board, and still give one log line between them.
    Open({"3 4 3", "4 5*2 4"}, "5*0*1,7*0*1,7*0*2");
    int lines = 0;
    for (const std::string& line : log.Lines())
        if (line.find("TargetItemBoxIron") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << log.Text();
    EXPECT_FALSE(log.Contains("TargetItemBoxNormal"));
}

}  // namespace
