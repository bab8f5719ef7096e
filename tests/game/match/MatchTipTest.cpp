/*
 * Checks how the tutorial of a level is read from its XML document and when it is refused.
 * InitFrom parses a text under a given name, Init looks the document up by level number, and
 * StepFitsBoard tests one step against a board size. The first element's names set the number of
 * steps, and the other elements must supply at least that many entries. A document that breaks a
 * rule leaves the object with no tutorial, even if it held one before.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/services/LogCapture.h"
#include "engine/services/Resources.h"
#include "game/match/MatchTip.h"

namespace {

// The element texts of one valid tutorial with three steps. In the positions '%' parts the steps,
// '|' parts the cells of a step and ',' parts row and column. The stray blanks, the line break,
// the empty last group and the two lists of four entries are there to be tolerated by the reader.
struct TipElements {
    std::string names = "TipTapGroup, TipMakeBomb,TipFireBomb";
    std::string itemPos = " 3,4 | 3,5 % 5,0|5,1|5,2|6,0|6,1 % ";
    std::string slotPosY = "300, -350,0";
    std::string showExit = "0,0,1";
    std::string showTarget = "1,0,0,1";
    std::string markMatchPos = "0,0,1,1";
    std::string handPos = "3,4|5,1|\n  5,1";

    std::string Document() const {
        return "<TipData><TipTextName>" + names + "</TipTextName><TipItemPos>" + itemPos +
               "</TipItemPos><TipSlotPosY>" + slotPosY + "</TipSlotPosY><ShowExit>" + showExit +
               "</ShowExit><ShowTarget>" + showTarget + "</ShowTarget><MarkMatchPos>" + markMatchPos +
               "</MarkMatchPos><HandPos>" + handPos + "</HandPos></TipData>";
    }
};

TEST(MatchTipTest, ReadsEveryStepOfADocument) {
    MatchTip tip;
    ASSERT_TRUE(tip.InitFrom(TipElements().Document(), "MatchTip/Level003"));

    EXPECT_EQ(tip.tipIndex, 0);
    EXPECT_EQ(tip.tipTotalCount, 3);
    EXPECT_EQ(tip.tipTextName, (std::vector<std::string>{"TipTapGroup", "TipMakeBomb", "TipFireBomb"}));
    ASSERT_EQ(tip.tipItemPos.size(), 3u);
    EXPECT_EQ(tip.tipItemPos[0], (std::vector<glm::ivec2>{{3, 4}, {3, 5}}));
    EXPECT_EQ(tip.tipItemPos[1].size(), 5u);
    EXPECT_EQ(tip.tipItemPos[1][3], glm::ivec2(6, 0));
    // A blank group is a step without cells, not a missing one; it still counts towards the three.
    EXPECT_TRUE(tip.tipItemPos[2].empty());
    EXPECT_EQ(tip.tipSlotPosY, (std::vector<int>{300, -350, 0}));
    EXPECT_EQ(tip.showExit, (std::vector<bool>{false, false, true}));
    // Read for as many steps as ShowExit has entries; the fourth entries are ignored.
    EXPECT_EQ(tip.showTarget, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tip.markMatchPos, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tip.handPos, (std::vector<glm::ivec2>{{3, 4}, {5, 1}, {5, 1}}));
}

struct FaultCase {
    const char* name;
    std::string document;
    const char* fault;
};

std::vector<FaultCase> FaultCases() {
    // Starts from the valid texts and changes one element, so the resulting document has a single
    // fault and the log line can name just that.
    const auto with = [](auto change) {
        TipElements elements;
        change(elements);
        return elements.Document();
    };
    return {
        {"NotXml", "<TipData><TipTextName>a</TipData", "not XML"},
        {"OtherRoot", "<LevelData/>", "no <TipData>"},
        {"MissingHand",
         "<TipData><TipTextName>a</TipTextName><TipItemPos>1,1</TipItemPos><TipSlotPosY>0</TipSlotPosY>"
         "<ShowExit>0</ShowExit><ShowTarget>0</ShowTarget><MarkMatchPos>0</MarkMatchPos></TipData>",
         "<HandPos> is missing"},
        {"FewerGroups", with([](TipElements& e) { e.itemPos = "3,4%5,0"; }), "<TipItemPos> has 2 entries for 3 steps"},
        {"FewerHands", with([](TipElements& e) { e.handPos = "3,4|5,1"; }), "<HandPos> has 2 entries"},
        {"ShortTargets", with([](TipElements& e) { e.showTarget = "1,0"; }), "<ShowTarget> has 2 entries"},
        {"BadNumber", with([](TipElements& e) { e.slotPosY = "300,x,0"; }), "'x' is not a number"},
        {"BadPosition", with([](TipElements& e) { e.handPos = "3,4|5|5,1"; }), "'5' is not row,column"},
        {"EmptyName", with([](TipElements& e) { e.names = "TipTapGroup,,TipFireBomb"; }), "empty name"},
    };
}

class MatchTipFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MatchTipFaultTest, AMalformedDocumentIsOneLogLineAndNoTutorial) {
    MatchTip tip;
    // Loads a valid tutorial first, so the empty fields checked below prove that the failed load
    // wiped the earlier one.
    ASSERT_TRUE(tip.InitFrom(TipElements().Document(), "first"));
    // Capturing starts after the valid load, so the one line expected belongs to the refused
    // document.
    const engine::LogCapture log;
    EXPECT_FALSE(tip.InitFrom(GetParam().document, "MatchTip/Level002"));

    EXPECT_EQ(tip.tipIndex, MatchTip::kNoTutorial);
    EXPECT_EQ(tip.tipTotalCount, 0);
    EXPECT_TRUE(tip.tipTextName.empty());
    // Must hold before Lines()[0] is read, hence the ASSERT.
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_NE(log.Lines()[0].find("MatchTip/Level002: "), std::string::npos) << log.Text();
    EXPECT_NE(log.Lines()[0].find(GetParam().fault), std::string::npos) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Faults, MatchTipFaultTest, ::testing::ValuesIn(FaultCases()),
                         [](const testing::TestParamInfo<FaultCase>& param) { return param.param.name; });

TEST(MatchTipTest, ResourceNameHasAtLeastThreeDigits) {
    EXPECT_EQ(MatchTip::TipResourceName(1), "MatchTip/Level001");
    EXPECT_EQ(MatchTip::TipResourceName(125), "MatchTip/Level125");
}

TEST(MatchTipTest, ALevelWithoutDocumentHasNoTutorialAndLogsNothing) {
    // The content directory is shared by the whole process and is put back at the end for later
    // tests.
    const std::string previous = engine::Resources::ContentDir();
    // The process id keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("meadowpop-matchtip-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "MatchTip");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Init reads it.
    std::ofstream(dir / "MatchTip" / "Level004.xml") << TipElements().Document();
    engine::Resources::SetContentDir(dir.string());

    MatchTip tip;
    tip.Init(4);
    EXPECT_EQ(tip.tipTotalCount, 3);
    const engine::LogCapture log;
    // The same object still holds level 4's three steps. A level without a document must clear
    // them, but it is no fault and so leaves the log empty.
    tip.Init(5);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(tip.tipIndex, MatchTip::kNoTutorial);
    EXPECT_EQ(tip.tipTotalCount, 0);

    engine::Resources::SetContentDir(previous);
    std::filesystem::remove_all(dir);
}

TEST(MatchTipTest, AStepFitsTheBoardOnlyWithEveryPositionOnIt) {
    MatchTip tip;
    ASSERT_TRUE(tip.InitFrom(TipElements().Document(), "tip"));
    // The arguments are the step, the rows and the columns. Positions count from 0, so column 5
    // needs six columns and row 6 needs seven rows.
    EXPECT_TRUE(tip.StepFitsBoard(0, 7, 6));
    EXPECT_FALSE(tip.StepFitsBoard(0, 7, 5));  // (3, 5) lies in column 5
    EXPECT_FALSE(tip.StepFitsBoard(1, 6, 6));  // (6, 0) and (6, 1) lie in row 6
}

}  // namespace
