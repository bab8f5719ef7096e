/*
 * Installs the build with CMake into a scratch folder, moves the result, and runs a headless game
 * and a sim from the new place. The steps build on each other: the move comes before the first
 * run, and the assets are removed last, since the runs before that need them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/BinaryRun.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Joins the standard error of a run into one text for failure messages.
std::string Lines(const BinaryRun& run) {
    std::string text;
    for (const std::string& line : run.err) text += line + "\n";
    return text;
}

// The installed game carries all it reads: moved elsewhere it still plays, and without its share
// folder it says so instead of falling back on the build or source tree, which are still here.
TEST(InstallTest, AnInstalledCopyRunsFromAnotherFolderOnItsOwnFiles) {
    const ScratchDir scratch("meadowpop-install");
    const fs::path& dir = scratch.Path();
    const BinaryRun install = BinaryRun::OfProgram(
        MEADOWPOP_CMAKE, "--install " MEADOWPOP_BUILD_DIR " --prefix " + (dir / "first").string(), dir.string());
    // Everything below needs the installed tree, so a failed install ends the test with its own
    // output.
    ASSERT_EQ(install.exitCode, 0) << Lines(install);
    // Renaming leaves nothing at the prefix the install was given, so a path fixed to it would
    // lead nowhere.
    fs::rename(dir / "first", dir / "moved");
    const fs::path prefix = dir / "moved";
    const std::string game = (prefix / "bin/meadowpop").string();
    const std::string data = " --data-dir " + (dir / "data").string();
    const fs::path picture = dir / "title.png";

    const BinaryRun title = BinaryRun::OfProgram(
        game, "--headless" + data + " --scene 01Main --frames 30 --screenshot " + picture.string(), dir.string());
    EXPECT_EQ(title.exitCode, 0) << Lines(title);
    // file_size throws for a missing file, so that case counts as 0 bytes and fails the comparison
    // instead.
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0u, 10000u) << "a drawn title screen";
    const BinaryRun sim = BinaryRun::OfProgram(
        game, "sim --level-file " + (prefix / "share/meadowpop/content/Map/Level004.xml").string() + " --taps 3,3",
        dir.string());
    EXPECT_EQ(sim.exitCode, 0) << Lines(sim);

    // Content stays in place: half of the share folder must be refused as well.
    fs::remove_all(prefix / "share/meadowpop/assets");
    const BinaryRun bare = BinaryRun::OfProgram(game, "--headless" + data + " --frames 1", dir.string());
    EXPECT_EQ(bare.exitCode, 1);
    ASSERT_EQ(bare.err.size(), 1u) << Lines(bare);
    EXPECT_NE(bare.err[0].find((prefix / "share/meadowpop").string()), std::string::npos) << bare.err[0];
}

}  // namespace
