/*
 * Checks which level ends lead to a request for a full-screen ad. Each call of OpenFullScreenAd
 * stands for one level end, and its outcome depends on the fields of dataADOnline, on whether the
 * configured level is unlocked and on the hours since the first start kept in Prefs. The tests set
 * these through the harness clock and the data objects, then count the codes sent to the host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/services/Host.h"
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/platform/SystemPorting.h"
#include "support/GameHarness.h"

namespace {

class FullScreenAdTest : public ::testing::Test {
protected:
    // Both message lists are static and outlive a test. The harness member is built before this
    // body runs, so whatever its start sends is cleared as well.
    FullScreenAdTest() {
        engine::Host::ClearSentMessages();
        engine::Log::ClearDevMessages();
    }
    DataADOnline& Online() { return ManagerData::Instance()->dataADOnline; }
    // The values the game falls back on when the configuration cannot be downloaded.
    void UseFallbackConfiguration() {
        DataADOnline& online = Online();
        online.showFullAd = true;
        online.showFullAdRate = 3;
        online.showFullAdLevel = 8;
        online.showAdTime = 1;
    }
    static int AdsRequested() {
        const auto& sent = engine::Host::SentMessages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), SystemPorting::kOpenFullScreenAd));
    }
    static int FullAdLines() {
        const auto& log = engine::Log::DevMessages();
        return static_cast<int>(std::count(log.begin(), log.end(), "FullAd"));
    }

    GameHarness game;
};

// The hours passed must exceed showAdTime, not just reach it. From 10:00 with a limit of 1, 11:00
// is refused and 12:00 allowed. Across the new year, day 365 at 23:00 to day 1 at 00:00 is one
// hour and refused, while 01:00 makes two. A clock set back to the day before is refused too.
TEST_F(FullScreenAdTest, TheClockCountsWholeHoursSinceTheFirstStart) {
    struct Case {
        engine::LocalTime start;
        engine::LocalTime check;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {{2026, 100, 10, 0, 0}, {2026, 100, 10, 59, 0}, false}, {{2026, 100, 10, 0, 0}, {2026, 100, 11, 0, 0}, false},
        {{2026, 100, 10, 0, 0}, {2026, 100, 12, 0, 0}, true},   {{2025, 365, 23, 0, 0}, {2026, 1, 0, 0, 0}, false},
        {{2025, 365, 23, 0, 0}, {2026, 1, 1, 0, 0}, true},      {{2026, 100, 10, 0, 0}, {2026, 99, 23, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Init keeps a start that is already stored, so each case has to wipe it before setting
        // its own.
        engine::Prefs::DeleteAll();
        game.Clock().Set(c.start);
        Online().Init();
        Online().showAdTime = 1;
        game.Clock().Set(c.check);
        EXPECT_EQ(Online().GetADTime(), c.allowed) << "check on day " << c.check.dayOfYear << " at " << c.check.hour;
    }
}

TEST_F(FullScreenAdTest, TheClockStartsOnceAndSurvivesRestarts) {
    game.Clock().Set({2026, 100, 10, 0, 0});
    // Creating the data is what records the start. The second creation, twenty days later, must
    // leave day 100 and hour 10 untouched.
    ManagerData::Instance();
    game.Restart();
    game.Clock().Set({2026, 120, 18, 0, 0});
    ManagerData::Instance();
    EXPECT_EQ(engine::Prefs::GetInt("FullADTime"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("AdTimeDay"), 100);
    EXPECT_EQ(engine::Prefs::GetInt("AdTimeHour"), 10);
    EXPECT_EQ(engine::Prefs::GetInt("AdTimeYear"), 2026);
}

TEST_F(FullScreenAdTest, NothingIsShownBeforeTheConfigurationArrives) {
    // A server is named, and no frame runs, so its answer stays on the way.
    engine::Http::SetBaseUrl("http://127.0.0.1:9");
    // The level is open and two days have passed, so the absent configuration is the only thing
    // left that can hold the ad back.
    ManagerData::Instance()->dataLevel.SetLevelUnlock(8, true);
    game.Clock().AdvanceSeconds(48 * 3600);
    for (int i = 0; i < 10; ++i) SystemPorting::OpenFullScreenAd();
    EXPECT_EQ(AdsRequested(), 0);
    EXPECT_EQ(Online().showFullAdCount, 0);
    // Drops the request still under way before the address is cleared, so that it cannot reach
    // into a later test.
    engine::Http::Shutdown();
    engine::Http::SetBaseUrl("");
}

TEST_F(FullScreenAdTest, EveryThirdLevelEndOnceTheLevelIsOpenAndTheFirstHoursHavePassed) {
    ManagerData::Instance();
    UseFallbackConfiguration();
    SystemPorting::OpenFullScreenAd();
    EXPECT_EQ(Online().showFullAdCount, 0) << "level ends in the first hours are not counted";

    game.Clock().AdvanceSeconds(2 * 3600);
    for (int i = 0; i < 5; ++i) SystemPorting::OpenFullScreenAd();
    EXPECT_EQ(AdsRequested(), 0) << "level 8 is still locked";
    EXPECT_EQ(Online().showFullAdCount, 5);

    // The count stands at 5, already past the rate of 3, so the next end asks for an ad at once
    // and sets the count back to 0.
    ManagerData::Instance()->dataLevel.SetLevelUnlock(8, true);
    SystemPorting::OpenFullScreenAd();
    EXPECT_EQ(AdsRequested(), 1) << "the ends counted while locked make the first one come at once";
    EXPECT_EQ(Online().showFullAdCount, 0);

    std::vector<int> requestedAfter;
    for (int end = 1; end <= 9; ++end) {
        SystemPorting::OpenFullScreenAd();
        requestedAfter.push_back(AdsRequested());
    }
    // The total starts at 1 from the request above. Ends 3, 6 and 9 each add one, giving 2, 3 and
    // 4.
    EXPECT_EQ(requestedAfter, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 4}));
    EXPECT_EQ(FullAdLines(), 4);
}

TEST_F(FullScreenAdTest, AConfigurationWithoutFullScreenAdsCountsNothing) {
    ManagerData::Instance()->dataLevel.SetLevelUnlock(8, true);
    UseFallbackConfiguration();
    // Every other condition is met, so only this switch stops the ads, and it must stop the
    // counting too.
    Online().showFullAd = false;
    game.Clock().AdvanceSeconds(48 * 3600);
    for (int i = 0; i < 6; ++i) SystemPorting::OpenFullScreenAd();
    EXPECT_EQ(AdsRequested(), 0);
    EXPECT_EQ(Online().showFullAdCount, 0);
}

}  // namespace
