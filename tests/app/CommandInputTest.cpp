/*
 * Starts the game and its sim command with scenes, panels, levels and files that do not fit
 * together, and checks the exit code and the error lines of each run. The tests are tables of
 * cases: each row becomes one run, and SCOPED_TRACE puts the row's arguments or file into a
 * failure message. Game runs share the fixture's scratch folder but not their data folders.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/BinaryRun.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

class CommandInputTest : public ::testing::Test {
protected:
    // A headless run on a fresh data folder of its own.
    BinaryRun Game(const std::string& arguments) {
        // The counter makes data0, data1 and so on, so a later row in a table cannot meet the
        // progress an earlier one stored.
        const std::string data = dir_ + "/data" + std::to_string(runs_++);
        return BinaryRun::Of("--headless --frames 20 --data-dir " + data + " " + arguments, dir_);
    }

    BinaryRun Sim(const std::string& arguments) { return BinaryRun::Of("sim " + arguments, dir_); }

    // Must stay above dir_: members are initialised in the order declared, and dir_ reads the path
    // of scratch_.
    ScratchDir scratch_{"meadowpop-inputtest"};
    std::string dir_ = scratch_.Path().string();
    int runs_ = 0;
};

TEST_F(CommandInputTest, APanelOfTheLevelInPlayIsRefusedWithoutALevel) {
    struct Case {
        const char* arguments;
        int exitCode;
    };
    // PanelPass is accepted only in the row that starts level 1 outside the editor; the editor
    // scene with level 1 is still refused. PanelSetting and PanelFail show that other panels open
    // without a level.
    for (const Case& c : {Case{"--panel PanelPass", 2}, Case{"--scene 02Level --panel PanelPass", 2},
                          Case{"--scene 05Editor --level 1 --panel PanelPass", 2},
                          Case{"--level 999 --panel PanelPass", 2}, Case{"--level 1 --panel PanelPass", 0},
                          Case{"--panel PanelSetting", 0}, Case{"--scene 02Level --panel PanelFail", 0}}) {
        SCOPED_TRACE(c.arguments);
        const BinaryRun run = Game(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.exitCode == 0) continue;
        const auto named = std::count_if(run.err.begin(), run.err.end(), [](const std::string& line) {
            return line.find("--panel PanelPass") != std::string::npos;
        });
        EXPECT_EQ(named, 1) << "one line says why";
    }
}

// Outside the editor a level without a file cannot be played: the run ends at once and says so.
TEST_F(CommandInputTest, ALevelWithoutAFileEndsTheRunOutsideTheEditor) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    // 400 and 401 lie on either side of the last level with a file. An empty text turns the check
    // round: no line may then say that a level could not be built.
    for (const Case& c : {Case{"--level 401", 2, "level 401 could not be built, so the level scene cannot start"},
                          Case{"--level 99999", 2, "level 99999 could not be built"},
                          Case{"--scene 05Editor --level 401", 0, "Level401.xml does not exist; a blank board to paint"},
                          Case{"--level 400", 0, ""}}) {
        SCOPED_TRACE(c.arguments);
        const BinaryRun run = Game(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        const auto saying = [&](const std::string& text) {
            return std::any_of(run.err.begin(), run.err.end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(*c.says ? saying(c.says) : !saying("could not be built")) << (run.err.empty() ? "" : run.err.back());
    }
}

TEST_F(CommandInputTest, ALevelFileThatIsNoDocumentIsNamedForWhatItIs) {
    struct Case {
        std::string file;
        std::string says;
    };
    // Level006.xml is never created, which makes it the missing file in the table.
    fs::create_directory(dir_ + "/Level005.xml");
    // Opened as a plain file, a FIFO would wait for a writer for ever.
    ASSERT_EQ(mkfifo((dir_ + "/Level004.xml").c_str(), 0600), 0);
    for (const Case& c :
         {Case{"/dev/zero", "/dev/zero is a character device, not a file"},
          Case{dir_ + "/Level004.xml", "Level004.xml is a FIFO, not a file"},
          Case{dir_ + "/Level005.xml", "Level005.xml is a folder"},
          Case{dir_ + "/Level006.xml", "Level006.xml does not exist"}}) {
        SCOPED_TRACE(c.file);
        const BinaryRun run = Sim("--level-file " + c.file);
        EXPECT_EQ(run.exitCode, 1) << "a level that cannot be played";
        // An assertion, because the next line reads err[0].
        ASSERT_EQ(run.err.size(), 1u);
        EXPECT_NE(run.err[0].find(c.says), std::string::npos) << run.err[0];
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
