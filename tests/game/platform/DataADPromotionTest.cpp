/*
 * Runs promotion lists end to end against an in-process HTTP server and checks order, cached
 * pictures, failures and rotation. A test builds a list from a route, a preference prefix and a
 * cache file prefix, then Load polls the HTTP layer and updates the list until it reports loaded.
 * Handlers run on the server's threads, so the counters they share with the tests are atomic,
 * while the plain string behind the /faulty route must be filled before Load. Click counts live in
 * the preferences and pictures in the scratch folder, which is how a second list object sees what
 * the first left behind.
 */
#include "game/platform/DataADPromotion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <thread>

#include "PromoRoutes.h"
#include "engine/services/Http.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Prefs.h"
#include "game/platform/PromotionCache.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace {
namespace fs = std::filesystem;

// Keeps the order of the list, so one ElementsAre on the result checks both which games loaded and
// how they were sorted.
std::vector<std::string> Ids(const std::vector<LoadedPromotion>& loaded) {
    std::vector<std::string> ids;
    for (const LoadedPromotion& l : loaded) ids.push_back(l.entry.id);
    return ids;
}

// The shipped catalogue served in-process, plus a few routes of its own for faults.
class DataADPromotionTest : public testing::Test {
protected:
    void SetUp() override {
        promo::Mount(server.server,
                     {fs::path(MEADOWPOP_CONTENT_DIR) / "promotion", fs::path(MEADOWPOP_ASSET_DIR) / "promotion"},
                     [this](const std::string& line) {
                         // Matching on the leading space ties the test to the start of the request
                         // path. Requests for the lists themselves and for the fixture's own
                         // routes do not count, so the number is that of catalogue pictures
                         // fetched.
                         if (line.find(" /pictures/") != std::string::npos || line.find(" /big/") != std::string::npos)
                             ++pictureRequests;
                     });
        // The text is read when the request arrives, not when the route is set up, so a test can
        // fill faultyList after SetUp as long as it does so before Load.
        server.server.Get("/faulty", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(faultyList, "text/plain");
        });
        server.server.Get("/garbage.png", [](const httplib::Request&, httplib::Response& res) {
            // The answer succeeds and claims to be a PNG, so only an attempt to decode the bytes
            // can reject it.
            res.set_content("\x89PNG but not really", "image/png");
        });
        server.server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // A chunked answer states no length up front, so the client cannot refuse it by its
            // header and has to count what it receives. Run to its end, the body would be 1600
            // chunks of 64 KiB, which makes 100 MiB.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 100u * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 * 1024, '*');
                // The write reports failure once the client has hung up, and returning that result
                // ends the provider early.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // The address is asked for only after the start has succeeded, and the routes above are in
        // place before the first request can come.
        ASSERT_TRUE(server.Start());
        engine::Http::SetBaseUrl(server.Address());
    }

    void TearDown() override {
        // Transfers are ended before the server goes away. The base address is state shared by the
        // whole process, so it is cleared for the tests that follow.
        engine::Http::Shutdown();
        engine::Http::SetBaseUrl("");
        server.Stop();
    }

    // Loads a list as a start of the game would, frame by frame, within a bound.
    void Load(DataADPromotion& list) {
        // Nothing else drives the download here: each turn polls the HTTP layer, gives the list
        // one update and sleeps a millisecond so that the server's threads can work. After ten
        // seconds the loop gives up and the assertion fails. A fatal assertion leaves only this
        // helper, so the calling test still runs on.
        list.Start(&cache);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!list.IsLoaded() && std::chrono::steady_clock::now() < deadline) {
            engine::Http::Poll();
            list.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(list.IsLoaded());
    }

    // The whole address, not just the identifier, is also what follows the preference prefix in
    // the key of a click count.
    std::string Store(const std::string& id) const { return "market://details?id=org.meadowpop." + id; }

    GameHarness game;
    // The order of these members matters: the folder reference binds to the scratch directory's
    // path and the cache is built from that reference, so neither may move above what it uses.
    ScratchDir scratch_{"promotion-load"};
    const fs::path& folder = scratch_.Path();
    PromotionCache cache{folder};
    LoopbackServer server;
    // Handlers use this counter and the string below through the fixture. Both are destroyed
    // before the server member, which is why TearDown stops the server first.
    std::atomic<int> pictureRequests = 0;
    std::string faultyList;
};

TEST_F(DataADPromotionTest, TheLeastClickedGamesComeFirstAndALaterStartUsesTheCache) {
    // With these counts the order must be orchardsums with 0 clicks, cloudkite with 1 and
    // pebblepost with 2. The three clicks made further down turn that into cloudkite 1, pebblepost
    // 2, orchardsums 3.
    engine::Prefs::SetInt("ADSetting" + Store("pebblepost"), 2);
    engine::Prefs::SetInt("ADSetting" + Store("cloudkite"), 1);
    DataADPromotion first("/left_ad/left_ad.php?id=1&lang=en", "ADSetting", "ADSetting----");
    int raised = 0;
    // Subscribed before loading so that no signal is missed. Three pictures arrive but the event
    // is raised once, so it stands for the list and not for a single picture.
    first.OnIconLoaded.Subscribe([&raised] { ++raised; });
    Load(first);
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(Ids(first.Small()), testing::ElementsAre("org.meadowpop.orchardsums", "org.meadowpop.cloudkite",
                                                         "org.meadowpop.pebblepost"));
    EXPECT_EQ(pictureRequests, 3);
    EXPECT_TRUE(fs::exists(folder / "ADSetting----org.meadowpop.orchardsums.png"));

    // Clicks reorder the list on the next start, whose pictures all come from the cache.
    {
        // The desktop opens no store address: each click is one line, and is counted.
        engine::LogCapture log;
        for (int i = 0; i < 3; ++i) first.ButtonClickAD(Store("orchardsums"));
        EXPECT_EQ(log.Lines().size(), 3u);
        EXPECT_EQ(first.GetClickADCount(Store("orchardsums")), 3);
    }
    // A new object with the same prefixes stands for the next start. It shares only the
    // preferences and the cache with the first one, so the new order can come from nowhere else.
    DataADPromotion second("/left_ad/left_ad.php?id=1&lang=en", "ADSetting", "ADSetting----");
    Load(second);
    EXPECT_THAT(Ids(second.Small()), testing::ElementsAre("org.meadowpop.cloudkite", "org.meadowpop.pebblepost",
                                                          "org.meadowpop.orchardsums"));
    EXPECT_EQ(pictureRequests, 3) << "a cached picture is not fetched again";
}

// The identifier alone would not tell a big picture from a small one of the same game, so the file
// name of a big one has "Big" between the prefix and the identifier.
TEST_F(DataADPromotionTest, BigEntriesOfTheMoreGamesListAreKeptApart) {
    DataADPromotion list("/ad/new_more/new_more.php", "ADMoreGame", "ADMoreGame----");
    Load(list);
    EXPECT_THAT(Ids(list.Big()), testing::ElementsAre("org.meadowpop.lanternhop"));
    EXPECT_EQ(list.Small().size(), 4u);
    EXPECT_TRUE(fs::exists(folder / "ADMoreGame----Bigorg.meadowpop.lanternhop.png"));
}

TEST_F(DataADPromotionTest, APictureThatDoesNotDecodeIsSkippedAndNeverKept) {
    // A cached picture gone bad is dropped and fetched again; a downloaded one that is not a picture
    // is skipped and not cached.
    std::ofstream(folder / "ADIcon----org.meadowpop.tidegarden.png") << "truncated";
    // Three pairs: a real picture, bytes that do not decode, and a picture path that climbs out of
    // its folder. Only the first may end up in the list.
    faultyList = server.Address() + "/pictures/tidegarden.png*" + Store("tidegarden") + "*" + server.Address() +
                 "/garbage.png*" + Store("garbage") + "*" + server.Address() + "/pictures/../../x.png*" +
                 Store("escape");
    engine::LogCapture log;
    DataADPromotion list("/faulty", "ADIcon", "ADIcon----");
    Load(list);
    EXPECT_THAT(Ids(list.Small()), testing::ElementsAre("org.meadowpop.tidegarden"));
    EXPECT_FALSE(fs::exists(folder / "ADIcon----org.meadowpop.garbage.png"));
    EXPECT_TRUE(fs::exists(folder / "ADIcon----org.meadowpop.tidegarden.png"));
    // The size equals that of the served asset, which shows that the damaged file was replaced and
    // not merely left in place.
    EXPECT_EQ(cache.Read("ADIcon----org.meadowpop.tidegarden.png")->size(),
              fs::file_size(fs::path(MEADOWPOP_ASSET_DIR) / "promotion" / "tidegarden.png"));
    // The count is exact, so a failure that is logged twice or not at all breaks the test as well.
    EXPECT_EQ(log.Lines().size(), 2u) << log.Text();
}

TEST_F(DataADPromotionTest, AFailedListLeavesThePlaceEmpty) {
    engine::LogCapture log;
    DataADPromotion list("/missing.php", "ADQuit", "ADQuit----");
    // Load asserts that the list reports itself loaded, so a failed request must still finish the
    // list, with no entries, instead of leaving it pending.
    Load(list);
    EXPECT_THAT(list.Small(), testing::IsEmpty());
    EXPECT_EQ(log.Lines().size(), 1u);

    // A list of 100 MB is cut off at the download's bound.
    log.Clear();
    DataADPromotion huge("/huge", "ADQuit", "ADQuit----");
    Load(huge);
    EXPECT_THAT(huge.Small(), testing::IsEmpty());
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();

    // An empty base address is how the test goes offline. Load cannot be used here: the list never
    // reports loaded, so the helper would wait out its ten seconds and fail.
    engine::Http::SetBaseUrl("");
    DataADPromotion offline("/newgame/bigad.php?id=0&lang=zh", "ADQuit", "ADQuit----");
    offline.Start(&cache);
    offline.Update();
    EXPECT_FALSE(offline.IsLoaded()) << "offline nothing loads and nothing is shown";
}

TEST_F(DataADPromotionTest, TheRotationStaysWithinWhatLoaded) {
    DataADPromotion empty("/missing.php", "ADQuit", "ADQuit----");
    Load(empty);
    // With nothing loaded, an index of any sign or size must give index 0 and a null entry, so
    // callers have to check the pointer before they use it.
    for (int adType : {0, 1, 5, -3}) {
        EXPECT_EQ(empty.NextAdType(adType), 0) << adType;
        EXPECT_EQ(empty.Shown(adType), nullptr) << adType;
    }
    DataADPromotion two("/ad/get_games_from_cocos2d.php?id=0&lang=zh", "ADIcon", "ADIcon----");
    Load(two);
    ASSERT_EQ(two.Small().size(), 2u);
    // Two entries have the indexes 0 and 1, so 0 steps to 1 and 1 wraps to 0. An index of 4 is
    // reset to 0 and not reduced by the size, which would give (4 + 1) % 2 = 1.
    EXPECT_EQ(two.NextAdType(0), 1);
    EXPECT_EQ(two.NextAdType(1), 0);
    EXPECT_EQ(two.NextAdType(4), 0) << "an index left from a longer list starts over";
    // Out of range, the index is clamped to the nearest end: 4 shows the last entry and -1 the
    // first. Comparing addresses also proves that the result points into the list and is no copy,
    // so it is valid only as long as the list's entries stay put.
    EXPECT_EQ(two.Shown(4), &two.Small()[1]);
    EXPECT_EQ(two.Shown(-1), &two.Small()[0]);

    // The same answer as above through the derived type: entries do load, yet the count is zero
    // because the panel needs more than two small games.
    DataADMoreGame partial("/ad/get_games_from_cocos2d.php?id=0&lang=zh", "ADMoreGame", "ADMoreGame----");
    Load(partial);
    EXPECT_EQ(partial.GetMoreGameCount(), 0) << "no big game and two small: the panel cannot show";
}

// A real asset, so the decoder accepts it. Binary mode keeps the bytes unchanged on platforms that
// translate line ends in text files.
std::string PictureBytes() {
    std::ifstream in(fs::path(MEADOWPOP_ASSET_DIR) / "promotion" / "tidegarden.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A header announcing 4000 x 4000 pixels: a picture, but larger than any the game draws.
std::string HugePngHeader() {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit lengths are needed because a string built from a literal alone would stop at
    // its first zero byte. The chunk length is 0x0d = 13: two sides of 4 bytes and the 5 bytes
    // added after the loop.
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (const std::uint32_t side : {4000u, 4000u})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xff);
    // Four zero bytes take the place of the checksum and no pixel data follows, so the size has to
    // be judged from the header alone.
    png += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return png;
}

// A list of hundreds of games costs what the place can show: the least clicked few, two pictures
// on the way at a time, each failure one line and replaced by the next game.
TEST_F(DataADPromotionTest, AFloodingListLoadsOnlyWhatThePlaceShowsAFewPicturesAtATime) {
    std::atomic<int> inFlight = 0, mostInFlight = 0, floodRequests = 0;
    server.server.Get(R"(/flood/(\d+)\.png)", [&](const httplib::Request& req, httplib::Response& res) {
        const int now = ++inFlight;
        // Raises the maximum without a lock. A failed exchange reloads the current maximum into
        // most, and the loop ends once this thread has stored its value or another has stored one
        // at least as high.
        for (int most = mostInFlight; now > most && !mostInFlight.compare_exchange_weak(most, now);) {
        }
        ++floodRequests;
        // Holding each request for a moment makes them overlap. Answered at once, they might never
        // be seen together, and the limit of two would go untested.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string picture = req.matches[1] == "3" ? HugePngHeader() : PictureBytes();
        res.set_content(picture, "image/png");
        --inFlight;
    });
    for (int i = 0; i < 800; ++i)
        faultyList += server.Address() + "/flood/" + std::to_string(i) + ".png*market://details?id=flood" +
                      std::to_string(i) + "*";
    // One click puts flood0 behind 799 games with none, so although it is first in the answer it
    // is never requested. Games with equal counts keep the order of the answer.
    engine::Prefs::SetInt("ADIcon" + std::string("market://details?id=flood0"), 1);
    engine::LogCapture log;
    DataADPromotion list("/faulty", "ADIcon", "ADIcon----");
    Load(list);
    EXPECT_THAT(Ids(list.Small()), testing::ElementsAre("flood1", "flood2", "flood4", "flood5"))
        << "the never-clicked first, the one too large replaced";
    // The place shows four small games. Requests go out for flood1 to flood5: flood3 is refused
    // for its size and flood5 takes its place, so five requests give four pictures.
    EXPECT_EQ(floodRequests, 5);
    EXPECT_LE(mostInFlight, 2);
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.Lines()[0], testing::HasSubstr("promotion picture of flood3 skipped (too large: 4000 x 4000, "
                                                   "at most 2048 a side)"));
    std::size_t cached = 0;
    for (const auto& file : fs::directory_iterator(folder)) cached += file.path().string().find("flood") != std::string::npos;
    // Four files for four shown games: the refused picture leaves nothing behind.
    EXPECT_EQ(cached, 4u);
}

// A store address of another form is shown all the same; only its picture is never cached, and
// nothing of its text names a file.
TEST_F(DataADPromotionTest, AnEntryWithAnotherStoreAddressIsShownButNotCached) {
    // The first address has a path and a second parameter in its identifier, so it gives no file
    // name. The second pair ends in a line break, which must not become part of its address.
    faultyList = server.Address() + "/pictures/tidegarden.png*market://details?id=../tidegarden&referrer=x*" +
                 server.Address() + "/pictures/cloudkite.png*" + Store("cloudkite") + "\r\n";
    DataADPromotion list("/faulty", "ADIcon", "ADIcon----");
    Load(list);
    ASSERT_EQ(list.Small().size(), 2u) << "the last game survives the line break";
    EXPECT_EQ(list.Small()[0].entry.target, "market://details?id=../tidegarden&referrer=x");
    std::vector<std::string> files;
    for (const auto& file : fs::directory_iterator(folder)) files.push_back(file.path().filename().string());
    // The full content of the folder is compared, so a file written under any other name would
    // fail the test too.
    EXPECT_THAT(files, testing::ElementsAre("ADIcon----org.meadowpop.cloudkite.png"));
}

}  // namespace
