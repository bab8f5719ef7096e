#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/HeldStore.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

// Two games on one data folder would each write over the other's progress: the second says in one
// line that a game already runs there and exits, and the first plays on.
namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (first_ > 0) {
            kill(first_, SIGKILL);
            waitpid(first_, nullptr, 0);
        }
    }

    // The exit code of the game run with `arguments`, its standard error kept in errors_.
    int Run(const std::string& arguments) {
        const fs::path errFile = dir_ / "stderr.txt";
        const std::string command =
            std::string(MEADOWPOP_BINARY) + " " + arguments + " >/dev/null 2>" + errFile.string();
        const int status = std::system(command.c_str());
        std::ifstream err(errFile);
        errors_.assign(std::istreambuf_iterator<char>(err), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Starts a game's hold on the data folder in a child process: its store, opened as the game
    // opens it, and waits until it is held.
    void StartFirstGame() {
        first_ = HeldInChild(data_);
        ASSERT_NE(first_, -1);
    }

    std::size_t ErrorLines() const {
        return static_cast<std::size_t>(std::count(errors_.begin(), errors_.end(), '\n'));
    }

    ScratchDir scratch_{"meadowpop-lock"};
    const fs::path& dir_ = scratch_.Path();
    std::string data_ = (dir_ / "data").string();
    std::string errors_;
    pid_t first_ = -1;
};

TEST_F(DataFolderLockTest, ASecondGameOrSimOnTheFolderSaysSoInOneLineAndExits) {
    StartFirstGame();

    EXPECT_EQ(Run("--headless --frames 1 --data-dir " + data_), 1);
    EXPECT_THAT(errors_, testing::HasSubstr("already running"));
    EXPECT_EQ(ErrorLines(), 1u) << errors_;

    const std::string level = std::string(MEADOWPOP_CONTENT_DIR) + "/Map/Level004.xml";
    EXPECT_EQ(Run("sim --level-file " + level + " --data-dir " + data_), 1);
    EXPECT_THAT(errors_, testing::HasSubstr("already running"));
    EXPECT_EQ(Run("sim --level-file " + level), 0) << "a sim on its own folder is not concerned";

    // The folder is free again the moment the first game is gone, however it went.
    kill(first_, SIGKILL);
    waitpid(first_, nullptr, 0);
    first_ = -1;
    EXPECT_EQ(Run("--headless --frames 1 --data-dir " + data_), 0) << errors_;
}

}  // namespace
