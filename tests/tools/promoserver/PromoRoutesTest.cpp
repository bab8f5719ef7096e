/*
 * Checks the promotion routes by real HTTP requests to a server on the loopback address. SetUp
 * writes a small catalogue into a scratch folder, mounts the routes over it and starts the server;
 * the tests then compare the status and body of each answer, or the log lines the routes hand
 * back. The log is filled from the server's side and read by the test, so both go through one
 * mutex. The last test needs no server and looks at the shipped lists instead.
 */
#include "PromoRoutes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace promo {
namespace {
namespace fs = std::filesystem;

// The routes on an ephemeral loopback port over a small catalogue of their own.
class PromoRoutesTest : public testing::Test {
protected:
    void SetUp() override {
        catalogue = {folder / "root", folder / "pictures"};
        write("root/ad/config-en.txt", "true*3*8*3*10*1\n");
        write("root/ad/config-de.txt", "false*5*12*4*15*24");
        // "{server}" is to be replaced by the server's address, and the two line ends are to be
        // cut off; the config above keeps its own.
        write("root/lists/icon.txt", "{server}/pictures/one.png*market://details?id=a.one\n\n");
        write("root/lists/setting.txt", "setting");
        write("root/lists/quit.txt", "quit");
        write("root/lists/moregame.txt", "{server}/big/oneb.jpg*x*{server}/pictures/one.png*y");
        write("pictures/one.png", "icon-bytes");
        write("pictures/oneBig.png", "big-bytes");
        // This file lies beside the two catalogue folders, not in them, so its text must not turn
        // up in any answer.
        write("secret.txt", "secret");

        // The callback runs on a thread of the server while the test may be reading the lines,
        // hence the lock.
        Mount(server.server, catalogue, [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        });
        ASSERT_TRUE(server.Start());
    }

    // The server must stop before the members go: the log and its mutex are declared after it and
    // so are destroyed first, while its callback still uses them.
    void TearDown() override { server.Stop(); }

    void write(const std::string& name, const std::string& text) {
        fs::create_directories((folder / name).parent_path());
        // Binary mode keeps the line ends as written, since the bodies are compared byte for byte.
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    httplib::Result get(const std::string& target) {
        // Each request has a client of its own, and the timeouts make a server that hangs fail the
        // test and not block it.
        httplib::Client client("127.0.0.1", server.port);
        client.set_connection_timeout(2);
        client.set_read_timeout(2);
        return client.Get(target);
    }

    std::string base() const { return server.Address(); }

    std::vector<std::string> log() {
        std::lock_guard lock(logMutex);
        // The copy is made while the lock is held, so the caller can read it freely.
        return logLines;
    }

    ScratchDir scratch_{"promo-test"};
    // This refers into scratch_, which therefore has to be declared before it.
    const fs::path& folder = scratch_.Path();
    Catalogue catalogue;
    LoopbackServer server;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

struct Answer {
    const char* name;
    const char* target;
    int status;
    // "{base}" stands for the server's own address.
    const char* body;
};

class PromoRoutesAnswerTest : public PromoRoutesTest, public testing::WithParamInterface<Answer> {};

TEST_P(PromoRoutesAnswerTest, AnswersFromTheCatalogue) {
    const Answer& c = GetParam();
    const httplib::Result result = get(c.target);
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, c.status);
    if (c.status == 200) {
        std::string expected = c.body;
        // 6 is the length of "{base}". The address put in does not contain the mark, so the search
        // from the start comes to an end.
        for (size_t at = expected.find("{base}"); at != std::string::npos; at = expected.find("{base}"))
            expected.replace(at, 6, base());
        EXPECT_EQ(result->body, expected);
    } else {
        // The body of a refusal is not fixed, but it must not carry the text of the file outside
        // the catalogue.
        EXPECT_THAT(result->body, testing::Not(testing::HasSubstr("secret")));
    }
}

// "%2F" is an encoded slash, which reaches the routes as part of a single name. A language without
// a config falls back to English, whereas an unknown picture is a 404. "/big/oneb.jpg" is answered
// from oneBig.png in the pictures folder.
INSTANTIATE_TEST_SUITE_P(
    PromoRoutesTest, PromoRoutesAnswerTest,
    testing::Values(
        Answer{"ConfigInTheAskedLanguage", "/ad/get_ad_config.php?package=88&lang=de", 200, "false*5*12*4*15*24"},
        Answer{"ConfigOfAnUnknownLanguageIsEnglish", "/ad/get_ad_config.php?package=88&lang=xx", 200,
               "true*3*8*3*10*1\n"},
        Answer{"ConfigOfAHostileLanguageIsEnglish", "/ad/get_ad_config.php?package=88&lang=..%2F..%2Fsecret", 200,
               "true*3*8*3*10*1\n"},
        Answer{"IconListNamesThisServerWithoutTheLineEnd", "/ad/get_games_from_cocos2d.php?id=0&lang=zh", 200,
               "{base}/pictures/one.png*market://details?id=a.one"},
        Answer{"SettingList", "/left_ad/left_ad.php?id=1&lang=en", 200, "setting"},
        Answer{"QuitList", "/newgame/bigad.php?id=0&lang=zh", 200, "quit"},
        Answer{"MoreGamesList", "/ad/new_more/new_more.php", 200, "{base}/big/oneb.jpg*x*{base}/pictures/one.png*y"},
        Answer{"Icon", "/pictures/one.png", 200, "icon-bytes"}, Answer{"BigPicture", "/big/oneb.jpg", 200, "big-bytes"},
        Answer{"MissingPicture", "/pictures/two.png", 404, ""},
        Answer{"PictureOutsideTheFolder", "/pictures/..%2Fsecret.png", 404, ""},
        Answer{"PictureWithASlash", "/pictures/a/b.png", 404, ""}, Answer{"UnknownPath", "/ad/other.php", 404, ""},
        Answer{"Root", "/", 404, ""}),
    [](const testing::TestParamInfo<Answer>& param) { return std::string(param.param.name); });

TEST_F(PromoRoutesTest, MissingListIsNotFound) {
    // The list goes while the server is running, so the answer must depend on the file at the time
    // of the request.
    fs::remove(catalogue.root / "lists" / "quit.txt");
    const httplib::Result result = get("/newgame/bigad.php?id=0&lang=zh");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 404);
}

TEST_F(PromoRoutesTest, EachRequestIsOneBoundedLogLine) {
    // The server logs a request after it has answered it, so each line is awaited in turn.
    const auto linesAfter = [this](const std::string& target, size_t count) {
        EXPECT_TRUE(get(target));
        std::vector<std::string> lines = log();
        // The wait ends after five seconds even if the line never comes; the count below then
        // fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            lines = log();
        }
        return lines;
    };
    // Waiting for the first line before the second request fixes their order, so lines[0] and
    // lines[1] are known.
    linesAfter("/left_ad/left_ad.php?id=1", 1);
    // The long path tests the cut to under 300 characters, and "%0A", an encoded line break, must
    // not start a second line.
    const std::vector<std::string> lines = linesAfter("/nothing/" + std::string(1000, 'x') + "%0Aforged", 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::AllOf(testing::HasSubstr("GET /left_ad/left_ad.php?id=1 200"),
                                         testing::StartsWith("127.0.0.1 ")));
    EXPECT_THAT(lines[1], testing::HasSubstr(" 404 "));
    EXPECT_EQ(lines[1].find('\n'), std::string::npos);
    EXPECT_LT(lines[1].size(), 300u);
}

TEST_F(PromoRoutesTest, ShippedCatalogueNamesPicturesItHas) {
    server.Stop();
    // Every picture a shipped list names must be among the drawn ones, so no place shows a gap.
    const fs::path shipped = fs::path(MEADOWPOP_CONTENT_DIR) / "promotion" / "lists";
    const fs::path drawn = fs::path(MEADOWPOP_ASSET_DIR) / "promotion";
    int named = 0;
    for (const char* list : {"icon.txt", "setting.txt", "quit.txt", "moregame.txt"}) {
        std::ifstream in(shipped / list);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << list;
        // An address runs from the end of the placeholder to the next '*', or to the end of the
        // text if none follows.
        for (size_t at = text.find(serverPlaceholder); at != std::string::npos;
             at = text.find(serverPlaceholder, at + 1)) {
            const size_t start = at + std::string(serverPlaceholder).size();
            const std::string address = text.substr(start, text.find('*', start) - start);
            std::string file;
            // "/pictures/" is 10 characters long. For a big picture the 5 of "/big/" and the 5 of
            // "b.jpg" come off: "/big/oneb.jpg" has 13, which leaves the 3 of "one" and gives
            // oneBig.png.
            if (address.starts_with("/pictures/")) file = address.substr(10);
            else if (address.starts_with("/big/") && address.ends_with("b.jpg"))
                file = address.substr(5, address.size() - 10) + "Big.png";
            // An address of neither form leaves the name empty and fails here.
            ASSERT_FALSE(file.empty()) << list << ": " << address;
            EXPECT_TRUE(fs::exists(drawn / file)) << list << ": " << file;
            ++named;
        }
    }
    // Without a least number the test would also pass on lists in which no placeholder is found.
    EXPECT_GE(named, 10);
}

}  // namespace
}  // namespace promo
