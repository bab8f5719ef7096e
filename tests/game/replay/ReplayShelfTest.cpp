/*
 * Keeps more plays than the shelf holds in a scratch folder, then checks which files are left and
 * that the newest one parses back to the last play saved.
 */
#include "game/replay/ReplayShelf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "engine/services/Resources.h"
#include "game/replay/Replay.h"

#include "support/ScratchDir.h"

namespace fs = std::filesystem;

// The shelf keeps the newest plays whole and drops the oldest, leaving other files alone.
TEST(ReplayShelf, KeepsTheLastPlaysWholeAndDropsTheOldest) {
    ScratchDir scratch("meadowpop-shelf");
    const std::string folder = (scratch.Path() / "replays").string();
    // Nothing has been kept yet, and having no newest play is an empty answer.
    EXPECT_EQ(ReplayShelf::Newest(folder), std::nullopt);
    std::ofstream((scratch.Path() / "notes.txt").string()) << "kept by the player";

    Replay replay;
    replay.documentHash = "0123456789abcdef";
    // The file names below put `kept` at 50, so 53 plays are saved: 1 to 3 are dropped and 000004
    // is the oldest left.
    for (int level = 1; level <= ReplayShelf::kept + 3; ++level) {
        replay.level = level;
        ASSERT_TRUE(ReplayShelf::Keep(folder, replay));
    }
    // By name this sorts after the numbered plays, so Newest has to pass over it to answer 000053.
    std::ofstream(folder + "/notes.txt") << "not a play";

    int plays = 0;
    for (const auto& entry : fs::directory_iterator(folder)) plays += entry.path().extension() == ".replay";
    EXPECT_EQ(plays, ReplayShelf::kept);
    EXPECT_FALSE(fs::exists(folder + "/000003-level003.replay"));
    EXPECT_TRUE(fs::exists(folder + "/000004-level004.replay"));
    EXPECT_TRUE(fs::exists(folder + "/notes.txt"));

    const std::optional<std::string> newest = ReplayShelf::Newest(folder);
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(fs::path(*newest).filename(), "000053-level053.replay");
    // A file that cannot be read becomes empty text, which Parse refuses, so the assertion below
    // reports it.
    const ReplayResult read = Replay::Parse(engine::Resources::ReadFile(*newest).value_or(""));
    ASSERT_TRUE(std::holds_alternative<Replay>(read));
    EXPECT_EQ(std::get<Replay>(read).level, ReplayShelf::kept + 3);
}
