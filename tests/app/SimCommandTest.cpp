/*
 * Runs the built program's sim command as a child process on small levels written to a scratch
 * folder, and checks its JSON state lines, its one-line errors, its exit codes and the files it
 * leaves. The base fixture writes the level and starts the run; the parameterized fixtures derive
 * from it for pictures, faults, a full disk and signals. Most runs go through BinaryRun and are
 * judged once they have ended, by exit code, output lines and error lines. The signal cases fork
 * the program themselves, because they have to act on it while it still plays. The level texts are
 * shared strings, and the expected lines follow from their cells, so a change to a level changes
 * what several tests must expect.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "support/BinaryRun.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

using SimRun = BinaryRun;

// Base of every fixture here. GoogleTest builds a new object for each test, so the scratch folder
// member is made anew as well.
class SimCommandTest : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before any run reads it. The name matters to the sim: without --level, Level007.xml is
    // entered as level 7.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    // The arguments go through a shell as one string, so a value with a semicolon, or an empty
    // one, needs its own quotes inside it, as in --taps "0,3;2,0".
    SimRun Sim(const std::string& arguments) { return BinaryRun::Of("sim " + arguments, dir_); }

    // Has to stay above dir_: members are initialised in the order they are declared, and dir_
    // reads the path from this one.
    ScratchDir scratch_{"meadowpop-simtest"};
    std::string dir_ = scratch_.Path().string();
};

// Row 0: a line bomb, a gap, a bubble cell with a piece of colour 2, a pair of colour 3.
// Row 1: colours 1, 2, 1, 4, 1: nothing else touches.
const std::string kLevel =
    "<LevelData><Move>20</Move><NormalItemColor>1,2,3,4</NormalItemColor><ResetItem>1*0</ResetItem>"
    "<Goal>1*3*10,50*0*1</Goal><MapSize>2,5</MapSize><Map>"
    "1*0-2*11,0*0-0*0,2*0-1*2,1*0-1*3,1*0-1*3,"
    "1*0-1*1,1*0-1*2,1*0-1*1,1*0-1*4,1*0-1*1</Map></LevelData>";

TEST_F(SimCommandTest, PrintsOneStateLineBeforeTheTapsAndAfterEach) {
    const std::string file = WriteFile("Level007.xml", kLevel);
    const SimRun run = Sim("--level-file " + file + " --taps \"0,3\"");
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    ASSERT_EQ(run.out.size(), 2u);

    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text. The goals 1*3*10 and 50*0*1 of the level become TargetItem03 with target 10
    // and TargetSlotBubble with target 1.
    const std::string& first = run.out[0];
    EXPECT_EQ(first.rfind("{\"tap\":0,\"state\":\"playing\",\"moves\":20,\"score\":0,\"stars\":0,"
                          "\"goals\":[{\"kind\":\"TargetItem03\",\"done\":0,\"target\":10},"
                          "{\"kind\":\"TargetSlotBubble\",\"done\":0,\"target\":1}],\"board\":[[",
                          0),
              0u)
        << first;
    // The cells come in the order of the map text: 2*11 shows as a bomb, 0*0-0*0 as a null slot
    // with a null item, and 2*0-1*2 as a bubble slot holding colour 2.
    EXPECT_NE(first.find("[[{\"slot\":\"SlotNormal\",\"item\":\"ItemBomb\",\"value\":1,\"bomb\":1},"
                         "{\"slot\":\"SlotNull\",\"item\":\"ItemNull\",\"value\":0},"
                         "{\"slot\":\"SlotBubble\",\"item\":\"ItemNormal\",\"value\":2,\"preview\":0,\"bubble\":true},"
                         "{\"slot\":\"SlotNormal\",\"item\":\"ItemNormal\",\"value\":3,\"preview\":0},"),
              std::string::npos)
        << first;
    // The "],[" closes row 0 and opens row 1, whose first cell in the level is 1*0-1*1.
    EXPECT_NE(first.find("],[{\"slot\":\"SlotNormal\",\"item\":\"ItemNormal\",\"value\":1,\"preview\":0},"),
              std::string::npos);
    // The level is named by its file: the host heard that level 7 was entered.
    EXPECT_NE(first.find("\"host\":[20007],\"time\":"), std::string::npos) << first;
    EXPECT_EQ(first.back(), '}');

    // The tap 0,3 is row 0, column 3, the left piece of the colour 3 pair. Popping both takes one
    // move (20 to 19), scores 40 and brings the goal to 2 of 10.
    const std::string& second = run.out[1];
    EXPECT_EQ(second.rfind("{\"tap\":1,\"state\":\"playing\",\"moves\":19,\"score\":40,", 0), 0u) << second;
    EXPECT_NE(second.find("{\"kind\":\"TargetItem03\",\"done\":2,\"target\":10}"), std::string::npos);
}

// Tools cost no move: the row sweep clears row 1 and the shuffle follows, each with its state line.
TEST_F(SimCommandTest, ToolsPlayFromTheTapsWithTheGivenStock) {
    const std::string file = WriteFile("Level007.xml", kLevel);
    // The seven stock counts belong to tools 1 to 7 in order, so this gives one of tool 2 and one
    // of tool 4. Tool 2 is aimed at a cell with @row,column; tool 4 takes no cell.
    const SimRun run = Sim("--level-file " + file + " --stock 0,1,0,1,0,0,0 --taps \"tool2@1,4;tool4\"");
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    ASSERT_EQ(run.out.size(), 3u);
    EXPECT_EQ(run.out[1].rfind("{\"tap\":1,\"state\":\"playing\",\"moves\":20,", 0), 0u) << run.out[1];
    // Checks only that the score has left zero, so the test does not depend on how much the swept
    // pieces are worth.
    EXPECT_EQ(run.out[1].find("\"score\":0,"), std::string::npos) << "the swept pieces score";
    EXPECT_EQ(run.out[2].rfind("{\"tap\":2,\"state\":\"playing\",\"moves\":20,", 0), 0u) << run.out[2];
}

// The chosen pre-level tools are spent as their bombs land at the start.
TEST_F(SimCommandTest, PreLevelToolsDropTheirBombsBeforeTheFirstLine) {
    const std::string file = WriteFile("Level007.xml", kLevel);
    const SimRun run = Sim("--level-file " + file + " --stock 0,0,0,0,1,0,1 --pre-tools 5,7 --taps \"\"");
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    ASSERT_EQ(run.out.size(), 1u);
    std::size_t bombs = 0;
    // Each search starts one past the last hit, so every bomb cell is counted once until find
    // reports npos.
    for (std::size_t at = run.out[0].find("ItemBomb"); at != std::string::npos;
         at = run.out[0].find("ItemBomb", at + 1))
        ++bombs;
    EXPECT_EQ(bombs, 3u) << "the level's own bomb and the two dropped";
}

// One move, a goal out of reach: the first offer costs 100, the second 200, the third is short of gold.
TEST_F(SimCommandTest, OffersOfMoreMovesAreBoughtFromTheGoldGiven) {
    // Both cells are colour 1 and so is every refill, which means 0,0 is a pair on each tap.
    // Eleven taps come nowhere near the 5000 pieces, so the level can end only by running out of
    // moves.
    const std::string level =
        "<LevelData><Move>1</Move><NormalItemColor>1</NormalItemColor><ResetItem>1*0</ResetItem>"
        "<Goal>1*1*5000</Goal><MapSize>1,2</MapSize><Map>1*0-1*1,1*0-1*1</Map></LevelData>";
    const std::string file = WriteFile("Level007.xml", level);
    // Eleven taps use up the level's 1 move and two bought lots of 5.
    std::string taps = "0,0";
    for (int i = 0; i < 10; ++i) taps += ";0,0";
    const SimRun run = Sim("--level-file " + file + " --offer-moves 5 --gold 350 --taps \"" + taps + "\"");
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    ASSERT_EQ(run.out.size(), 12u);
    // Tap 1 spends the only move and the offer is bought at once: 350 - 100 leaves 250 gold and 5
    // moves. Taps 2 to 6 spend those, and the second offer leaves 50. Tap 11 spends the last move,
    // and 50 gold cannot pay for a third.
    EXPECT_EQ(run.out[1].rfind("{\"tap\":1,\"state\":\"playing\",\"moves\":5,", 0), 0u) << run.out[1];
    EXPECT_EQ(run.out[6].rfind("{\"tap\":6,\"state\":\"playing\",\"moves\":5,", 0), 0u) << run.out[6];
    EXPECT_EQ(run.out[11].rfind("{\"tap\":11,\"state\":\"out_of_moves\",\"moves\":0,", 0), 0u) << run.out[11];
}

// Obstacles are named by their kind with their state; a lock also names the piece it covers.
TEST_F(SimCommandTest, ObstaclesShowTheirKindStateAndCoveredPiece) {
    const std::string file =
        WriteFile("Level011.xml",
                  "<LevelData><Move>20</Move><NormalItemColor>1,2</NormalItemColor><ResetItem>1*0</ResetItem>"
                  "<Goal>5*0*1,23*0*1</Goal><MapSize>1,5</MapSize><Map>1*0-5*3,1*0-12*23,1*0-23*2,1*0-1*1,1*0-1*1</"
                  "Map></LevelData>");
    const SimRun run = Sim("--level-file " + file + " --taps \"\"");
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    ASSERT_EQ(run.out.size(), 1u);
    EXPECT_NE(run.out[0].find("\"goals\":[{\"kind\":\"TargetItemBoxNormal\",\"done\":0,\"target\":1},"
                              "{\"kind\":\"TargetItemGem\",\"done\":0,\"target\":1}]"),
              std::string::npos)
        << run.out[0];
    // The cells 5*3, 12*23 and 23*2 in turn. The lock keeps its full value 23, and the box under
    // it is named separately with value 3.
    EXPECT_NE(run.out[0].find("[[{\"slot\":\"SlotNormal\",\"item\":\"ItemBoxNormal\",\"value\":3},"
                              "{\"slot\":\"SlotNormal\",\"item\":\"ItemLock\",\"value\":23,"
                              "\"locked\":{\"item\":\"ItemBoxNormal\",\"value\":3}},"
                              "{\"slot\":\"SlotNormal\",\"item\":\"ItemGem\",\"value\":2},"),
              std::string::npos)
        << run.out[0];
}

// A big ice cream is four cells, each naming its part of the block.
TEST_F(SimCommandTest, ABigIceCreamShowsItsFourParts) {
    // The map is three rows of two, read row by row, so the block fills rows 0 and 1. The tens
    // digit of each value is the part and the units digit is the state: 20*30 is part 3 with value
    // 0.
    const std::string file = WriteFile("Level011.xml",
                                       "<LevelData><Move>20</Move><NormalItemColor>1,2</NormalItemColor>"
                                       "<ResetItem>1*0</ResetItem><Goal>20*0*1</Goal><MapSize>3,2</MapSize><Map>"
                                       "1*0-20*10,1*0-20*20,1*0-20*30,1*0-20*40,1*0-1*1,1*0-1*1</Map></LevelData>");
    const SimRun run = Sim("--level-file " + file + " --taps \"\"");
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    ASSERT_EQ(run.out.size(), 1u);
    EXPECT_NE(run.out[0].find("[[{\"slot\":\"SlotNormal\",\"item\":\"ItemIceCream2X2\",\"value\":0,\"part\":1},"
                              "{\"slot\":\"SlotNormal\",\"item\":\"ItemIceCream2X2\",\"value\":0,\"part\":2}],"
                              "[{\"slot\":\"SlotNormal\",\"item\":\"ItemIceCream2X2\",\"value\":0,\"part\":3},"
                              "{\"slot\":\"SlotNormal\",\"item\":\"ItemIceCream2X2\",\"value\":0,\"part\":4}],"),
              std::string::npos)
        << run.out[0];
}

// Each cell of a 2 x 2 block is its own entry, with the block's state and its part; a soda box
// also lists the colours of the bottles it still holds.
TEST_F(SimCommandTest, BlocksShowEveryPartWithTheBlocksState) {
    // Values split as tens for the part and units for the state: 16*23 is part 2 of a bear with
    // value 3, and 18*31 is part 3 of a soda box with value 1. Parts 1 and 2 lie in row 0, parts 3
    // and 4 below them in row 1.
    const std::string file =
        WriteFile("Level036.xml",
                  "<LevelData><Move>20</Move><NormalItemColor>1,2</NormalItemColor><ResetItem>1*0</ResetItem>"
                  "<Goal>16*0*1</Goal><MapSize>2,5</MapSize><Map>1*0-16*13,1*0-16*23,1*0-18*11,1*0-18*21,1*0-1*1,"
                  "1*0-16*33,1*0-16*43,1*0-18*31,1*0-18*41,1*0-1*1</Map></LevelData>");
    const SimRun run = Sim("--level-file " + file + " --taps \"\"");
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    ASSERT_EQ(run.out.size(), 1u);
    EXPECT_NE(run.out[0].find("[[{\"slot\":\"SlotNormal\",\"item\":\"ItemBear\",\"value\":3,\"part\":1},"
                              "{\"slot\":\"SlotNormal\",\"item\":\"ItemBear\",\"value\":3,\"part\":2},"
                              "{\"slot\":\"SlotNormal\",\"item\":\"ItemSodaBox\",\"value\":1,\"part\":1,"
                              "\"bottles\":[1,2,3,4]},"),
              std::string::npos)
        << run.out[0];
    // Row 1, where the bear's last part meets the soda box's third. The bottle list is repeated in
    // full for this part too.
    EXPECT_NE(run.out[0].find("{\"slot\":\"SlotNormal\",\"item\":\"ItemBear\",\"value\":3,\"part\":4},"
                              "{\"slot\":\"SlotNormal\",\"item\":\"ItemSodaBox\",\"value\":1,\"part\":3,"
                              "\"bottles\":[1,2,3,4]},"),
              std::string::npos)
        << run.out[0];
}

TEST_F(SimCommandTest, TheLevelNumberAndSeedComeFromTheCommandLine) {
    // This file name holds no number, so the 20012 expected below can come only from --level 12.
    const std::string file = WriteFile("board.xml", kLevel);
    const SimRun a = Sim("--level-file " + file + " --level 12 --seed 5 --taps \"0,3\"");
    const SimRun b = Sim("--level-file " + file + " --level 12 --seed 5 --taps \"0,3\"");
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_NE(a.out[0].find("\"host\":[20012]"), std::string::npos);
    // Whole lines are compared, time included, so everything printed has to repeat under one seed,
    // not just the board.
    EXPECT_EQ(a.out, b.out) << "the same seed plays the same game";
}

// Width and height from a PNG's header, {0, 0} when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height of 4 bytes each.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A missing file or one shorter than 24 bytes leaves the stream failed, and gives {0, 0} just
    // as a wrong signature does.
    if (!in || !std::equal(signature.begin(), signature.end(), head.begin())) return {0, 0};
    // PNG stores its numbers with the highest byte first: 00 00 02 D0 is 2 * 256 + 208 = 720. Each
    // byte is widened to 32 unsigned bits before the shift, so the top one cannot run into a sign
    // bit.
    const auto bigEndian = [&head](std::size_t at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 | std::uint32_t{head[at + 2]} << 8 |
               std::uint32_t{head[at + 3]};
    };
    return {bigEndian(16), bigEndian(20)};
}

struct PictureMoment {
    const char* name;
    // Appended directly to the picture's path, so a value that is not empty has to begin with a
    // space.
    const char* after;  // the --after option, or nothing for the end of play
};

class SimScreenshotTest : public SimCommandTest, public ::testing::WithParamInterface<PictureMoment> {};

// Mid-move, once settled, long after, and with every frame drawn: the picture never changes what
// is printed.
TEST_P(SimScreenshotTest, WritesThePictureOfTheViewAndTheSameStateLines) {
    const std::string file = WriteFile("board.xml", kLevel);
    const std::string picture = dir_ + "/board.png";
    // The same taps without a picture give the lines the run with a picture has to match.
    const SimRun plain = Sim("--level-file " + file + " --taps \"0,3\"");
    const SimRun run = Sim("--level-file " + file + " --taps \"0,3\" --screenshot " + picture + GetParam().after);
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    EXPECT_TRUE(run.err.empty());
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(PngSize(picture), std::make_pair(720u, 1280u));
}

INSTANTIATE_TEST_SUITE_P(After, SimScreenshotTest,
                         ::testing::Values(PictureMoment{"EndOfPlay", ""}, PictureMoment{"MidMove", " --after 0.2"},
                                           PictureMoment{"LongAfterTheMove", " --after 4"},
                                           PictureMoment{"MidMoveDrawingEveryFrame", " --after 0.2 --draw"}),
                         [](const ::testing::TestParamInfo<PictureMoment>& param) { return param.param.name; });

// One faulty run. The name becomes part of the test's name, so it must be unique in the table and
// made of letters and digits.
struct ErrorCase {
    const char* name;
    const char* fileText;  // nullptr: no file at all
    const char* taps;
    int exitCode;
    std::size_t stateLines;
    // Only a part of the error line, which may hold more around it.
    const char* message;
    const char* options = "";
};

class SimErrorTest : public SimCommandTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SimErrorTest, AFaultIsOneLineOnStandardErrorAndItsExitCode) {
    const ErrorCase& c = GetParam();
    const std::string file = c.fileText ? WriteFile("Level050.xml", c.fileText) : dir_ + "/absent.xml";
    const SimRun run = Sim("--level-file " + file + " --taps \"" + c.taps + "\" " + c.options);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out.size(), c.stateLines);
    // Asserted rather than expected, because err[0] is read next and must exist.
    ASSERT_EQ(run.err.size(), 1u);
    EXPECT_NE(run.err[0].find(c.message), std::string::npos) << run.err[0];
}

// The one move pops both pieces and meets the goal of two, so any second tap comes after the win.
const std::string kWonInOne =
    "<LevelData><Move>1</Move><NormalItemColor>1</NormalItemColor><ResetItem>1*0</ResetItem>"
    "<Goal>1*1*2</Goal><MapSize>1,2</MapSize><Map>1*0-1*1,1*0-1*1</Map></LevelData>";

INSTANTIATE_TEST_SUITE_P(
    Faults, SimErrorTest,
    ::testing::Values(
        ErrorCase{"MalformedLevel", "<LevelData><Move>x</Move></LevelData>", "0,0", 1, 0, "Level050.xml"},
        ErrorCase{"NoLevelFile", nullptr, "0,0", 1, 0, "absent.xml"},
        ErrorCase{"TapOutsideTheBoard", kLevel.c_str(), "0,3;2,0", 2, 2, "tap 2 (2,0) is outside the board"},
        ErrorCase{"TapOnAGap", kLevel.c_str(), "0,1", 2, 1, "outside the board"},
        ErrorCase{"TapAfterTheLevelIsDecided", kWonInOne.c_str(), "0,0;0,1", 2, 2, "after the level was decided (won)"},
        ErrorCase{"BadTaps", kLevel.c_str(), "0;1", 2, 0, "--taps entry '0'"},
        ErrorCase{"BotWithTaps", kLevel.c_str(), "0,3", 2, 0, "--bot chooses the taps itself", "--bot"},
        ErrorCase{"ToolNotInStock", kLevel.c_str(), "tool1@1,0", 2, 1, "tap 1 (1,0): tool 1 was refused"},
        ErrorCase{"ToolOnAGap", kLevel.c_str(), "tool2@0,1", 2, 1, "outside the board", "--stock 1,1,1,1,0,0,0"},
        ErrorCase{"NoSuchAimedTool", kLevel.c_str(), "tool4@0,0", 2, 0, "is not toolK@row,column"},
        ErrorCase{"PreToolOutOfRange", kLevel.c_str(), "0,3", 2, 0, "--pre-tools needs tools from 5 to 7",
                  "--pre-tools 4,5"},
        ErrorCase{"BadStock", kLevel.c_str(), "0,3", 2, 0, "--stock needs seven counts", "--stock 1,2"},
        ErrorCase{"StockAboveItsBound", kLevel.c_str(), "0,3", 2, 0, "not '1,1,1,1,1,1,100'",
                  "--stock 1,1,1,1,1,1,100"},
        ErrorCase{"AfterNotSeconds", kLevel.c_str(), "0,3", 2, 0, "--after needs a number of seconds",
                  "--screenshot x.png --after soon"},
        ErrorCase{"AfterNegative", kLevel.c_str(), "0,3", 2, 0, "not '-1'", "--screenshot x.png --after -1"},
        ErrorCase{"AfterTooLong", kLevel.c_str(), "0,3", 2, 0, "from 0 to 600", "--screenshot x.png --after 1e9"},
        ErrorCase{"AfterWithoutScreenshot", kLevel.c_str(), "0,3", 2, 0, "--after needs --screenshot", "--after 1"},
        ErrorCase{"ScreenshotUnwritable", kLevel.c_str(), "0,3", 4, 2, "cannot write the screenshot",
                  "--screenshot /nonexistent/dir/x.png"},
        ErrorCase{"ScreenshotOnADevice", kLevel.c_str(), "0,3", 4, 2,
                  "cannot write the screenshot /dev/full: it is a character device, not a file", "--screenshot /dev/full"},
        ErrorCase{"LevelPastTheBound", kLevel.c_str(), "0,3", 2, 0,
                  "--level needs a whole number from 1 to 99999, not '2147483647'", "--level 2147483647"},
        ErrorCase{"ValueIsTheNextOption", kLevel.c_str(), "0,3", 2, 0, "--screenshot needs a value",
                  "--screenshot --after 1"},
        ErrorCase{"EmptyDataDir", kLevel.c_str(), "0,3", 2, 0, "--data-dir needs a value, not an empty one",
                  "--data-dir \"\""}),
    [](const testing::TestParamInfo<ErrorCase>& param) { return param.param.name; });

// The bot plays until the level is decided and prints the lines the same taps given by hand print.
TEST_F(SimCommandTest, TheBotTapsUntilTheLevelIsDecided) {
    const std::string won = WriteFile("Level003.xml", kWonInOne);
    const SimRun bot = Sim("--level-file " + won + " --bot");
    ASSERT_EQ(bot.exitCode, 0) << (bot.err.empty() ? "" : bot.err[0]);
    // The only group on this board is the pair, so the bot's game has to equal a single tap at
    // 0,0.
    EXPECT_EQ(bot.out, Sim("--level-file " + won + " --taps \"0,0\"").out);

    const SimRun longer = Sim("--level-file " + WriteFile("Level007.xml", kLevel) + " --seed 3 --bot");
    ASSERT_EQ(longer.exitCode, 0) << (longer.err.empty() ? "" : longer.err[0]);
    // At least two taps, so the loop below also sees a line that is neither the first nor the
    // last.
    ASSERT_GE(longer.out.size(), 3u);
    for (std::size_t i = 0; i < longer.out.size(); ++i) {
        const std::string tap = "{\"tap\":" + std::to_string(i) + ",\"state\":";
        // Tap numbers must run from 0 without a gap, and every line but the last must say
        // "playing". For the last one only the number is checked here, since the level may end
        // either way.
        EXPECT_EQ(longer.out[i].rfind(tap + (i + 1 < longer.out.size() ? "\"playing\"" : ""), 0), 0u) << longer.out[i];
    }
    EXPECT_EQ(longer.out.back().find(",\"state\":\"playing\""), std::string::npos) << "the last line is decided";
}

struct FullDiskCase {
    const char* name;
    // FILE stands for the level file, PICTURE for the screenshot, DATA for a data folder.
    const char* arguments;
    // The same failed picture ends the sim with 4 and the game itself with 1.
    int exitCode;
};

class FullDiskTest : public SimCommandTest, public ::testing::WithParamInterface<FullDiskCase> {};

// The disk full after 100 KiB: a picture of the view takes more, the store of one play less.
TEST_P(FullDiskTest, AScreenshotTheDiskCannotHoldFailsInOneLineAndLeavesNoFile) {
    std::string arguments = GetParam().arguments;
    const std::string picture = dir_ + "/view.png";
    // A mark the arguments do not hold is skipped: the sim case has no DATA, the game case no
    // FILE. The search minds case, so DATA does not match inside --data-dir.
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"FILE", WriteFile("Level050.xml", kLevel)},
                                      {"PICTURE", picture}, {"DATA", dir_ + "/data"}})
        if (const std::size_t at = arguments.find(mark); at != std::string::npos) arguments.replace(at, mark.size(), value);
    // The limit counts blocks of 512 bytes: 200 * 512 = 102400. By default, writing past it raises
    // SIGXFSZ, which would kill the program. The trap ignores that signal, and an ignored signal
    // stays ignored across exec, so the write fails with an error the program can report.
    const BinaryRun run = BinaryRun::OfProgram("trap '' XFSZ; ulimit -f 200; " MEADOWPOP_BINARY, arguments, dir_);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    ASSERT_EQ(run.err.size(), 1u);
    EXPECT_EQ(run.err[0], "meadowpop: cannot write the screenshot " + picture +
                              ": it cannot be written whole: File too large");
    // Neither the picture nor its .part file may remain after the failed write.
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_FALSE(fs::exists(picture + ".part"));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FullDiskTest,
    ::testing::Values(FullDiskCase{"Sim", "sim --level-file FILE --taps 0,3 --screenshot PICTURE", 4},
                      FullDiskCase{"Game", "--headless --frames 30 --data-dir DATA --screenshot PICTURE", 1}),
    [](const ::testing::TestParamInfo<FullDiskCase>& param) { return param.param.name; });

// A long run: 999 moves of popping the same refilled pair, far more lines than a pipe holds, so the
// run cannot end before the test has read its first line and sent the signal.
const std::string kEndless =
    "<LevelData><Move>999</Move><NormalItemColor>1</NormalItemColor><ResetItem>1*0</ResetItem>"
    "<Goal>1*1*5000</Goal><MapSize>1,2</MapSize><Map>1*0-1*1,1*0-1*1</Map></LevelData>";

struct SignalCase {
    const char* name;
    int signal;
    // The reader stops reading before the signal: the run is stuck writing a full pipe.
    bool stalledReader;
};

class SimSignalTest : public SimCommandTest, public ::testing::WithParamInterface<SignalCase> {
protected:
    // Steps of 10 ms until the child ends; false when it is still running after `seconds`.
    static bool Ended(pid_t child, int& status, int seconds) {
        // 100 steps of 10 ms make a second. WNOHANG lets waitpid return at once while the child
        // runs. When it returns the child's id, the child has been reaped and its status filled
        // in, so it must not be waited for again.
        for (int waited = 0; waited < seconds * 100; ++waited) {
            if (waitpid(child, &status, WNOHANG) == child) return true;
            usleep(10000);
        }
        return false;
    }
};

TEST_P(SimSignalTest, EndsByTheSignalAndLeavesNoTemporaryFolder) {
    const SignalCase& c = GetParam();
    const std::string file = WriteFile("Endless.xml", kEndless);
    // A folder of the test's own, handed to the sim as TMPDIR, so that whatever is found in it
    // came from this run.
    const std::string tmp = dir_ + "/tmp";
    fs::create_directory(tmp);
    std::string taps;
    // One tap for each of the level's 999 moves.
    for (int i = 0; i < 999; ++i) taps += i ? ";0,0" : "0,0";

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // In the child, standard output becomes the pipe, and both original ends are closed so that no
    // spare copy keeps the pipe open.
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TMPDIR", tmp.c_str(), 1);
        execl(MEADOWPOP_BINARY, MEADOWPOP_BINARY, "sim", "--level-file", file.c_str(), "--taps", taps.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without running the exit handlers or
        // flushing the output buffers copied from the test process.
        _exit(127);
    }
    // While the parent held a write end too, the reads below would never see the end of the
    // output.
    close(out[1]);
    std::string firstLine;
    // Read one byte at a time, so nothing after the first line is taken from the pipe. The line
    // also shows that the sim has started play, so its temporary folder can be looked for.
    for (char letter; read(out[0], &letter, 1) == 1 && letter != '\n';) firstLine += letter;
    ASSERT_EQ(firstLine.rfind("{\"tap\":0,", 0), 0u) << firstLine;
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 1)
        << "the running sim has its temporary folder";
    if (c.stalledReader) {
        // Full enough, and not growing for 50 ms: the sim waits to write.
        const int capacity = fcntl(out[0], F_GETPIPE_SZ);
        int queued = 0;
        // `still` counts polls in a row with no change, and 5 of them are the 50 ms. For a pipe of
        // 65536 bytes the wait ends once at least 32768 are queued and the amount has stood still
        // that long, or after 3000 polls, about 30 seconds.
        for (int waited = 0, still = 0; (queued < capacity / 2 || still < 5) && waited < 3000; ++waited) {
            usleep(10000);
            const int before = queued;
            ioctl(out[0], FIONREAD, &queued);
            still = queued == before ? still + 1 : 0;
        }
        ASSERT_GE(queued, capacity / 2) << "the pipe never filled";
    }

    kill(child, c.signal);
    if (!c.stalledReader) {
        // Draining the pipe keeps the sim from blocking on a full one, and the loop ends when the
        // sim's end closes. In the stalled case nothing is read, so the signal has to end a sim
        // that is waiting inside a write.
        for (char buffer[4096]; read(out[0], buffer, sizeof buffer) > 0;) {}
    }
    int status = 0;
    const bool ended = Ended(child, status, 30);
    // Closed only after the wait: without a reader, the sim's next write would raise SIGPIPE and
    // could end it for another reason than the signal sent.
    close(out[0]);
    if (!ended) {
        // SIGKILL cannot be caught, so the blocking wait after it returns and no sim outlives the
        // failed test.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the sim did not end on the signal";
    }
    // The sim has to die of the signal itself; catching it and exiting with a code of its own
    // would not satisfy WIFSIGNALED.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(tmp)) left.push_back(entry.path().string());
    // The message is built only when the check fails, and then the list has a first entry to name.
    EXPECT_TRUE(left.empty()) << left.front();
}

INSTANTIATE_TEST_SUITE_P(Signals, SimSignalTest,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM, false},
                                           SignalCase{"Interrupt", SIGINT, false},
                                           SignalCase{"TerminateWhileTheReaderStalls", SIGTERM, true}),
                         [](const testing::TestParamInfo<SignalCase>& param) { return param.param.name; });

}  // namespace
