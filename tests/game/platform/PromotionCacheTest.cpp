/*
 * Checks the folder that keeps downloaded promotion pictures: how files are named, which names are
 * accepted and which files go when space runs out. The cache works inside a data folder one level
 * below the scratch directory, and the tests list everything from the scratch directory down. A
 * file that escaped by one level would therefore show up in the comparison.
 */
#include "game/platform/PromotionCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "support/ScratchDir.h"

namespace {
namespace fs = std::filesystem;

class PromotionCacheTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            names.push_back(fs::relative(entry.path(), top).string());
        // Directory iteration has no fixed order, so the names are sorted before they are compared
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir scratch_{"promotion-cache"};
    const fs::path& top = scratch_.Path();
    fs::path folder = top / "data";
};

TEST_F(PromotionCacheTest, NamesFollowThePlaceAndTheSizeOfTheEntry) {
    EXPECT_EQ(PromotionCache::FileName("ADIcon----", {"", "", "org.a", false}), "ADIcon----org.a.png");
    EXPECT_EQ(PromotionCache::FileName("ADMoreGame----", {"", "", "org.a", true}), "ADMoreGame----Bigorg.a.png");
    // An empty file name is the answer for an identifier that must not name a file, so callers
    // have to treat it as "do not cache".
    for (const char* id : {"../../x", "a/b", "..", ".", "", "\xff"})
        EXPECT_EQ(PromotionCache::FileName("ADIcon----", {"", "", id, false}), "") << id;
    EXPECT_EQ(PromotionCache::FileName("ADIcon----", {"", "", std::string(10000, 'n'), false}), "");
}

TEST_F(PromotionCacheTest, APictureIsWrittenWholeAndReadBack) {
    PromotionCache cache(folder);
    ASSERT_TRUE(cache.Write("ADIcon----org.a.png", "picture"));
    EXPECT_EQ(cache.Read("ADIcon----org.a.png"), "picture");
    EXPECT_THAT(Files(), testing::ElementsAre("data", "data/ADIcon----org.a.png"));
    cache.Forget("ADIcon----org.a.png");
    EXPECT_EQ(cache.Read("ADIcon----org.a.png"), std::nullopt);
}

TEST_F(PromotionCacheTest, NoNameReachesOutsideTheCacheOrItsOwnFiles) {
    // A file that belongs to someone else in the same folder. Reading, writing, forgetting and
    // trimming must all leave it alone, as the final listing shows.
    std::ofstream(folder / "store.db") << "player data";
    // The bound of one byte is below the size of any picture written here, so trimming is under
    // pressure from the first write. The five bytes written last still stay.
    PromotionCache cache(folder, 1);
    for (const char* name : {"../ADIcon----x.png", "ADIcon----../../x.png", "store.db", "ADIcon----a/b.png", "x.png"}) {
        EXPECT_FALSE(cache.Write(name, "bytes")) << name;
        EXPECT_EQ(cache.Read(name), std::nullopt) << name;
        cache.Forget(name);
    }
    // One byte over the limit for a single picture is enough for the write to be refused.
    EXPECT_FALSE(cache.Write("ADIcon----big.png", std::string(PromotionCache::maxPictureBytes + 1, 'b')));
    // The tight bound removes old pictures, never the store.
    ASSERT_TRUE(cache.Write("ADIcon----a.png", "bytes"));
    EXPECT_THAT(Files(), testing::ElementsAre("data", "data/ADIcon----a.png", "data/store.db"));
}

TEST_F(PromotionCacheTest, TheOldestPicturesGoFirstPastTheBound) {
    // Three pictures of 10 bytes make 30, over the bound of 25. Removing the oldest leaves 20, so
    // the other two stay. They have different prefixes, so the bound is shared by all places.
    PromotionCache cache(folder, 25);
    const auto now = fs::file_time_type::clock::now();
    ASSERT_TRUE(cache.Write("ADIcon----old.png", "0123456789"));
    // Files written this quickly could carry almost the same time, so their ages are set by hand
    // to make the order certain.
    fs::last_write_time(folder / "ADIcon----old.png", now - std::chrono::hours(2));
    ASSERT_TRUE(cache.Write("ADQuit----mid.png", "0123456789"));
    fs::last_write_time(folder / "ADQuit----mid.png", now - std::chrono::hours(1));
    ASSERT_TRUE(cache.Write("ADSetting----new.png", "0123456789"));
    cache.Trim({});
    EXPECT_THAT(Files(), testing::ElementsAre("data", "data/ADQuit----mid.png", "data/ADSetting----new.png"));
}

}  // namespace
