#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/SimCommand.h"
#include "engine/services/Resources.h"
#include "support/StoreDisk.h"

// A sim whose data folder takes no writes plays on as the player would, says so in one line and
// ends with its own exit code; what it prints is what it prints when all is well.
namespace {

struct SimOutput {
    int exitCode;
    std::string out, err;
};

SimOutput RunCaptured(const std::vector<std::string>& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = RunSim(args);
    std::string out = testing::internal::GetCapturedStdout();
    return {exitCode, out, testing::internal::GetCapturedStderr()};
}

TEST(SimNotSavedTest, AFullDiskEndsTheSimWithItsOwnCodeAndTheSameLines) {
    // What main() finds beside the binary.
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    engine::Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    const std::vector<std::string> args{"--level-file", std::string(MEADOWPOP_CONTENT_DIR) + "/Map/Level004.xml",
                                        "--taps", "3,3"};
    const SimOutput saved = RunCaptured(args);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    ASSERT_EQ(saved.err, "");

    StoreDisk disk;
    disk.SetFull(true);
    const SimOutput unsaved = RunCaptured(args);
    EXPECT_EQ(unsaved.exitCode, 5);
    EXPECT_EQ(unsaved.out, saved.out);
    EXPECT_EQ(std::count(unsaved.err.begin(), unsaved.err.end(), '\n'), 1) << unsaved.err;
    EXPECT_THAT(unsaved.err, testing::HasSubstr("could not store"));
}

}  // namespace
