#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "meadowpop-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The exit code of `command`, its standard error kept in errors_.
    int Run(const std::string& command) {
        const fs::path errFile = dir_ / "stderr.txt";
        const int status = std::system((command + " >/dev/null 2>" + errFile.string()).c_str());
        std::ifstream err(errFile);
        errors_.assign(std::istreambuf_iterator<char>(err), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir_;
    std::string errors_;
};

// The installed game carries all it reads: moved elsewhere it still plays, and without its share
// folder it says so instead of falling back on the build or source tree, which are still here.
TEST_F(InstallTest, AnInstalledCopyRunsFromAnotherFolderOnItsOwnFiles) {
    ASSERT_EQ(
        Run(std::string(MEADOWPOP_CMAKE) + " --install " MEADOWPOP_BUILD_DIR " --prefix " + (dir_ / "first").string()),
        0)
        << errors_;
    fs::rename(dir_ / "first", dir_ / "moved");
    const fs::path prefix = dir_ / "moved";
    const std::string game = (prefix / "bin/meadowpop").string();
    const fs::path picture = dir_ / "title.png";

    EXPECT_EQ(Run(game + " --headless --data-dir " + (dir_ / "data").string() +
                  " --scene 01Main --frames 30 --screenshot " + picture.string()),
              0)
        << errors_;
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0u, 10000u) << "a drawn title screen";
    EXPECT_EQ(Run(game + " sim --level-file " + (prefix / "share/meadowpop/content/Map/Level004.xml").string() +
                  " --taps 3,3"),
              0)
        << errors_;

    fs::remove_all(prefix / "share/meadowpop/assets");
    EXPECT_EQ(Run(game + " --headless --data-dir " + (dir_ / "data").string() + " --frames 1"), 1);
    EXPECT_EQ(errors_.find('\n'), errors_.size() - 1) << "one line: " << errors_;
    EXPECT_NE(errors_.find((prefix / "share/meadowpop").string()), std::string::npos) << errors_;
}

}  // namespace
