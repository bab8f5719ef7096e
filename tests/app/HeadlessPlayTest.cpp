#include "app/HeadlessPlay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/services/Prefs.h"

namespace fs = std::filesystem;

namespace {

// The play's own folder goes when it ends; a data folder it was given is the player's and stays.
TEST(HeadlessPlayTest, RemovesItsTemporaryFolderButNeverAGivenDataFolder) {
    const fs::path given = fs::temp_directory_path() / ("meadowpop-given-" + std::to_string(getpid()));
    for (const bool ownData : {true, false}) {
        SCOPED_TRACE(ownData ? "own data folder" : "given data folder");
        std::string tempDir, dataDir, error;
        {
            const std::unique_ptr<HeadlessPlay> play =
                HeadlessPlay::Open({7, ownData ? std::string() : given.string(), "meadowpop-playtest"}, error);
            ASSERT_TRUE(play) << error;
            tempDir = play->TempDir();
            dataDir = play->DataDir();
            engine::Prefs::SetInt("GoldValue", 5);
            EXPECT_TRUE(fs::exists(fs::path(dataDir) / "prefs.sqlite"));
        }
        EXPECT_FALSE(fs::exists(tempDir));
        EXPECT_FALSE(engine::Prefs::IsOpen());
        EXPECT_EQ(fs::exists(dataDir), !ownData) << dataDir;
    }
    ASSERT_TRUE(engine::Prefs::Open(given.string()));
    EXPECT_EQ(engine::Prefs::GetInt("GoldValue"), 5) << "what was played on a given folder is kept";
    engine::Prefs::Close();
    fs::remove_all(given);
}

// A play opened without pictures works out nothing that is only seen, so it writes no picture
// rather than one that looks wrong, and says so.
TEST(HeadlessPlayTest, APlayWithoutPicturesRefusesAScreenshot) {
    for (const bool pictures : {true, false}) {
        SCOPED_TRACE(pictures ? "with pictures" : "without");
        std::string error;
        HeadlessPlay::Options options;
        options.pictures = pictures;
        const std::unique_ptr<HeadlessPlay> play = HeadlessPlay::Open(options, error);
        ASSERT_TRUE(play) << error;
        play->Step();
        const fs::path file = fs::path(play->TempDir()) / "shot.png";
        EXPECT_EQ(play->SaveScreenshot(file.string()), pictures);
        EXPECT_EQ(fs::exists(file), pictures);
    }
}

}  // namespace
