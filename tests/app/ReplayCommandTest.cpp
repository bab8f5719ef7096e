/*
 * Records plays with sim, plays the files again with the replay command, and compares what the two
 * runs print and store. A table of levels and options covers faithful replays; a second fixture
 * covers replays that must be refused. The runs meet only through files in the test's scratch
 * folder: sim writes kept.replay, and replay reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/BinaryRun.h"
#include "support/ScratchDir.h"
#include "support/StoredValues.h"

namespace {

// One row: name becomes the test's name, level is a file in the content's Map folder, and play
// holds the further options for sim.
struct KeptPlay {
    const char* name;
    const char* level;
    const char* play;
};

// Each row gets a fixture of its own and with it a new scratch folder, so the fixed file names
// used below do not clash.
class ReplayCommandTest : public testing::TestWithParam<KeptPlay> {
protected:
    BinaryRun Run(const std::string& arguments) { return BinaryRun::Of(arguments, dir_); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    ScratchDir scratch_{"meadowpop-replaytest"};
    std::string dir_ = scratch_.Path().string();
};

// A play kept by sim and played again headless prints the very lines sim printed, and leaves the
// data folder with the very values sim's play left.
TEST_P(ReplayCommandTest, ReplayedHeadlessAKeptPlayPrintsWhatSimPrintedAndStoresTheSame) {
    const std::string level = std::string(MEADOWPOP_CONTENT_DIR) + "/Map/" + GetParam().level;
    std::filesystem::create_directories(Path("played"));
    // Two folders, both empty at the start: the replay cannot lean on values the first play
    // stored, and equal contents at the end come from two separate plays.
    std::filesystem::create_directories(Path("replayed"));
    const BinaryRun played = Run("sim --level-file " + level + " --data-dir " + Path("played") + " --record " +
                                 Path("kept.replay") + " " + GetParam().play);
    ASSERT_EQ(played.exitCode, 0) << (played.err.empty() ? "" : played.err[0]);
    // Guards the comparison below, which two runs that printed next to nothing would also pass.
    ASSERT_GT(played.out.size(), 2u);

    const BinaryRun replayed = Run("replay " + Path("kept.replay") + " --headless --data-dir " + Path("replayed"));
    ASSERT_EQ(replayed.exitCode, 0) << (replayed.err.empty() ? "" : replayed.err[0]);
    EXPECT_EQ(replayed.out, played.out);
    EXPECT_EQ(StoredValues(Path("replayed")), StoredValues(Path("played")));
    // Two empty stores would be equal too, so the play must have stored something.
    EXPECT_FALSE(StoredValues(Path("played")).empty());
}

// Most rows let the bot play with a fixed seed. The tools row gives its taps and stock outright,
// and the last row starts with gold and allows offers of moves. A row for --draw records with
// drawing on, though its replay is not given that option.
INSTANTIATE_TEST_SUITE_P(
    Plays, ReplayCommandTest,
    testing::Values(
        KeptPlay{"BubblesAndGaps", "Level010.xml", "--bot --seed 5"},
        KeptPlay{"BombsAndCombinations", "Level022.xml", "--bot --seed 2"},
        KeptPlay{"JellyAndFish", "Level034.xml", "--bot --seed 3"},
        KeptPlay{"BlocksAndIceCreams", "Level047.xml", "--bot --seed 1"},
        KeptPlay{"EveryDrawnFrame", "Level031.xml", "--bot --seed 4 --draw"},
        KeptPlay{"ToolsAndPreLevelTools", "Level030.xml",
                 "--stock 2,2,2,2,1,1,1 --pre-tools 5,6,7 --taps \"3,3;tool1@2,2;tool2@4,4;tool3@1,3;tool4;5,2\""},
        KeptPlay{"AnOfferBought", "Level399.xml", "--bot --seed 2 --offer-moves 2 --gold 3000"}),
    [](const testing::TestParamInfo<KeptPlay>& c) { return std::string(c.param.name); });

}  // namespace

namespace {

class ReplayRefusalTest : public testing::Test {
protected:
    BinaryRun Run(const std::string& arguments) { return BinaryRun::Of(arguments, dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. An existing file of that name is overwritten.
        std::ofstream(path) << text;
        return path;
    }

    ScratchDir scratch_{"meadowpop-replayrefusal"};
    std::string dir_ = scratch_.Path().string();
};

// A kept play is refused, in one line and before anything is played, on a level document other
// than its own, and when it is cut off, whether it is to be watched in the window or not.
TEST_F(ReplayRefusalTest, RefusesAChangedLevelAndACutFileInOneLineHeadlessOrInTheWindow) {
    const std::string level = std::string(MEADOWPOP_CONTENT_DIR) + "/Map/Level010.xml";
    const std::string kept = dir_ + "/kept.replay";
    // One tap is enough here, since the tests below are about the file being refused and not about
    // the play.
    ASSERT_EQ(Run("sim --level-file " + level + " --taps \"3,3\" --record " + kept).exitCode, 0);
    std::ifstream in(kept);
    const std::string text((std::istreambuf_iterator<char>(in)), {});

    std::string changed;
    {
        std::ifstream levelIn(level);
        changed.assign(std::istreambuf_iterator<char>(levelIn), {});
        // Puts a 1 in front of the number of moves, so 20 would become 120 and the document stays
        // well formed. The 6 is the length of "<Move>". A level without that tag would make
        // replace throw.
        changed.replace(changed.find("<Move>"), 6, "<Move>1");
    }
    // The changed copy keeps the file name Level010.xml, so it differs from the recorded level in
    // its content and not in its name.
    const BinaryRun otherLevel = Run("replay " + kept + " --headless --level-file " + Write("Level010.xml", changed));
    EXPECT_EQ(otherLevel.exitCode, 2);
    // No output shows that the refusal came before any of the play was printed.
    EXPECT_TRUE(otherLevel.out.empty());
    ASSERT_EQ(otherLevel.err.size(), 1u);
    EXPECT_NE(otherLevel.err[0].find("level 10 has changed"), std::string::npos) << otherLevel.err[0];

    // Drops the last 4 characters and leaves the rest as recorded. No level file is given, so the
    // cut is the only thing wrong with this run.
    const BinaryRun cut = Run("replay " + Write("cut.replay", text.substr(0, text.size() - 4)) + " --headless");
    EXPECT_EQ(cut.exitCode, 2);
    ASSERT_EQ(cut.err.size(), 1u);
    EXPECT_NE(cut.err[0].find("cut.replay line"), std::string::npos) << cut.err[0];

    // To be watched in the window, it is refused just the same before a window opens.
    const BinaryRun window = Run("replay " + kept + " --level-file " + Write("Level010.xml", changed));
    // The same exit code as in the headless run: leaving out --headless does not change how a
    // refusal is reported.
    EXPECT_EQ(window.exitCode, 2);
    ASSERT_EQ(window.err.size(), 1u);
    EXPECT_NE(window.err[0].find("level 10 has changed"), std::string::npos) << window.err[0];
}

}  // namespace
