/*
 * Covers the advertising configuration from the text of an answer to the values the game uses. The
 * first test hands answers straight to ApplyAnswer; the others let a loopback server reply, so
 * that the request, its failures and the log are included. Until an answer or a failure has been
 * dealt with, the fields read as zero and false, and Download relies on this to know when to stop.
 * A failed download has to end in the built-in values.
 */
#include "game/data/DataADOnline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/services/Http.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

namespace {

// The fields stand in the order of the answer, separated there by asterisks. Read and the expected
// values fill them by position, so a change of order has to be made in all of them.
struct Configuration {
    bool showFullAd;
    int showFullAdRate, showFullAdLevel, showQuitAdRate, showQuitAdLevel, showAdTime;
    bool operator==(const Configuration&) const = default;
};

Configuration Read(const DataADOnline& online) {
    return {online.showFullAd,     online.showFullAdRate,  online.showFullAdLevel,
            online.showQuitAdRate, online.showQuitAdLevel, online.showAdTime};
}

// GoogleTest finds this operator because it shares the namespace of Configuration, and uses it to
// print both sides of a failed comparison in the answer's own format.
std::ostream& operator<<(std::ostream& out, const Configuration& c) {
    return out << c.showFullAd << '*' << c.showFullAdRate << '*' << c.showFullAdLevel << '*' << c.showQuitAdRate << '*'
               << c.showQuitAdLevel << '*' << c.showAdTime;
}

constexpr Configuration builtIn{true, 3, 8, 3, 10, 1};

TEST(DataADOnlineAnswerTest, EachFieldThatCannotBeReadKeepsItsBuiltInValue) {
    struct Case {
        const char* answer;
        Configuration expected;
    };
    const Case cases[] = {
        {"true*3*8*3*10*1", builtIn},
        {"false*5*12*4*15*24", {false, 5, 12, 4, 15, 24}},
        {"  false * 5 *12*4*15*24\r\n", {false, 5, 12, 4, 15, 24}},
        {"", builtIn},
        {" \n\t", builtIn},
        {"false*5", {false, 5, 8, 3, 10, 1}},
        {"true*x*12*4*15*24", {true, 3, 12, 4, 15, 24}},
        {"true*3*8*3*10*-1", {true, 3, 8, 3, 10, -1}},
        {"true*99999999999*8*3*10*1", builtIn},
        {"true*3.5*8*3*10*1", builtIn},
        {"\xff\xfe*7*\x80\x80*3*10*1", {false, 7, 8, 3, 10, 1}},
        {"<html>not found</html>", {false, 3, 8, 3, 10, 1}},
        {"false*5*12*4*15*24*more*fields", {false, 5, 12, 4, 15, 24}},
    };
    for (const Case& c : cases) {
        DataADOnline online;
        // Fields are judged one by one: in true*x*12*4*15*24 the x leaves the rate at 3 while 12,
        // 4, 15 and 24 are taken. A number too large for an int or with a fraction counts as
        // unreadable, but -1 is accepted. For the first field, unknown text such as the start of
        // an HTML page gives false.
        online.ApplyAnswer(c.answer);
        EXPECT_EQ(Read(online), c.expected) << "answer '" << c.answer << "'";
    }
}

// The configuration as the game fetches it at start, from a server of the test's own.
class DataADOnlineDownloadTest : public testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/ad/get_ad_config.php", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The handler runs on a thread of the server while the test reads the list on its
                // own, so both sides take the mutex.
                std::lock_guard lock(mutex);
                asked.push_back(req.get_param_value("package") + "/" + req.get_param_value("lang"));
            }
            res.status = status;
            res.set_content(answer, "text/plain");
        });
        ASSERT_TRUE(server.Start());
        // The address is passed on after Start has succeeded, when the server is listening.
        engine::Http::SetBaseUrl(server.Address());
    }

    void TearDown() override {
        // Requests are shut down here, while the server and the members its handler uses still
        // exist; they are destroyed after TearDown.
        engine::Http::Shutdown();
        engine::Http::SetBaseUrl("");
    }

    // Runs frames as the game would until the answer is taken, within a bound.
    Configuration Download(DataADOnline& online, std::string_view code) {
        online.StartDownload(code);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // A configuration of zeros means that nothing has been applied yet. If the five seconds
        // run out, those zeros are returned and the caller's comparison fails, so a lost answer
        // cannot hang the test.
        while (Read(online) == Configuration{} && std::chrono::steady_clock::now() < deadline) {
            engine::Http::Poll();
            online.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Read(online);
    }

    std::vector<std::string> Asked() {
        std::lock_guard lock(mutex);
        return asked;
    }

    GameHarness game;
    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> asked;
    std::string answer = "false*5*12*4*15*24";
    int status = 200;
};

TEST_F(DataADOnlineDownloadTest, TheGameAsksInThePlayersLanguageAtStart) {
    // The language has to be stored before the game takes its first step, because the request
    // carries it: Netherlands is sent as nl.
    engine::Prefs::SetString("Language", "Netherlands");
    const DataADOnline& online = ManagerData::Instance()->dataADOnline;
    const Configuration served{false, 5, 12, 4, 15, 24};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // This is the game's own object, fed by game.Step alone, and the loop waits for the served
    // values themselves.
    while (Read(online) != served && std::chrono::steady_clock::now() < deadline) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Read(online), served);
    // ElementsAre also fixes the number of requests: one for the whole start.
    EXPECT_THAT(Asked(), testing::ElementsAre("88/nl"));
}

TEST_F(DataADOnlineDownloadTest, ABadAnswerLeavesTheBuiltInValuesAndSaysSoOnce) {
    struct Case {
        const char* name;
        int status;
        std::string answer;
    };
    const Case cases[] = {
        {"not found", 404, "false*5*12*4*15*24"},
        {"server error", 500, ""},
        {"longer than a configuration", 200, std::string(DataADOnline::maxAnswerBytes + 1, '7')},
    };
    for (const Case& c : cases) {
        status = c.status;
        answer = c.answer;
        engine::LogCapture log;
        // A new object per case starts from zeros again, which Download needs in order to wait.
        DataADOnline online;
        EXPECT_EQ(Download(online, "en"), builtIn) << c.name;
        EXPECT_EQ(log.Lines().size(), 1u) << c.name << ":\n" << log.Text();
        EXPECT_TRUE(log.Contains("ad configuration")) << c.name;
    }
}

TEST_F(DataADOnlineDownloadTest, ARefusingServerLeavesTheBuiltInValues) {
    // The base address still points at the stopped server, so the request is really tried and
    // refused, unlike the offline case below.
    server.Stop();
    engine::LogCapture log;
    DataADOnline online;
    EXPECT_EQ(Download(online, "en"), builtIn);
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();
}

TEST_F(DataADOnlineDownloadTest, OfflineTheBuiltInValuesApplyAtOnceWithoutALogLine) {
    engine::Http::SetBaseUrl("");
    engine::LogCapture log;
    DataADOnline online;
    online.StartDownload("en");
    // Neither Poll nor Update has run, so the values must have been applied within StartDownload
    // itself.
    EXPECT_EQ(Read(online), builtIn);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_THAT(Asked(), testing::IsEmpty());
}

}  // namespace
