/*
 * Takes the build through cpack, lintian and dpkg-deb in one scratch folder, then plays the
 * unpacked game there and looks at the picture it saves. Each step uses what an earlier one left,
 * so the making, finding and unpacking of the package are assertions that stop the test, while the
 * checks on its contents let it go on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/BinaryRun.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Puts standard output before the error lines, for failure messages: the tools may explain
// themselves on either.
std::string Joined(const BinaryRun& run) {
    std::string text;
    for (const std::string& line : run.out) text += line + "\n";
    for (const std::string& line : run.err) text += line + "\n";
    return text;
}

std::string FirstLine(const BinaryRun& run) { return run.out.empty() ? std::string() : run.out[0]; }

// The package is proved without installing it: made from this build, accepted by lintian, and the
// game unpacked from it into a scratch root plays from there.
TEST(DebianPackageTest, ThePackagePassesLintianAndTheGameRunsUnpackedFromIt) {
    const ScratchDir scratch("meadowpop-package");
    const fs::path& dir = scratch.Path();
    auto run = [&](const std::string& program, const std::string& arguments) {
        return BinaryRun::OfProgram(program, arguments, dir.string());
    };
    // cpack is taken from the folder of the cmake that the build names, not from the search path.
    const std::string cpack = (fs::path(MEADOWPOP_CMAKE).parent_path() / "cpack").string();
    const BinaryRun made = run(cpack, "-G DEB --config " MEADOWPOP_BUILD_DIR "/CPackConfig.cmake -B " + dir.string());
    ASSERT_EQ(made.exitCode, 0) << Joined(made);

    const std::string version = FirstLine(BinaryRun::Of("--version", dir.string()));
    const std::string arch = FirstLine(run("dpkg", "--print-architecture"));
    // Finding the prefix at position 0 means the line starts with it. The prefix is 10 characters
    // long, so substr(10) below leaves just the version: "meadowpop 1.2" gives "1.2".
    ASSERT_EQ(version.rfind("meadowpop ", 0), 0u) << version;
    const fs::path deb = dir / ("meadowpop_" + version.substr(10) + "_" + arch + ".deb");
    ASSERT_TRUE(fs::exists(deb)) << deb;

    const std::string depends = FirstLine(run("dpkg-deb", "-f " + deb.string() + " Depends"));
    for (const char* needed : {"libsdl2-2.0-0", "libsqlite3-0", "fonts-noto-core"})
        EXPECT_NE(depends.find(needed), std::string::npos) << needed << " in " << depends;

    // Only lintian's errors fail the run; its warnings do not.
    const BinaryRun lint = run("lintian", "--fail-on error " + deb.string());
    EXPECT_EQ(lint.exitCode, 0) << Joined(lint);

    const fs::path root = dir / "root";
    const BinaryRun unpacked = run("dpkg-deb", "-x " + deb.string() + " " + root.string());
    ASSERT_EQ(unpacked.exitCode, 0) << Joined(unpacked);
    const fs::path picture = dir / "title.png";
    const BinaryRun title = run((root / "usr/games/meadowpop").string(), "--headless --data-dir " + (dir / "data").string() +
                                                                           " --scene 01Main --frames 30 --screenshot " +
                                                                           picture.string());
    EXPECT_EQ(title.exitCode, 0) << Joined(title);
    // A missing picture counts as 0 bytes, because file_size would throw on it.
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0u, 10000u) << "a drawn title screen";
}

}  // namespace
