/*
 * Exercises the bridge between the game and its host app: messages sent out, callbacks delivered
 * in, a text console that feeds the same callbacks, and web addresses handed to the system. The
 * fixture gives each test a reset world with a recording component on the object "SystemNotify".
 * Delivered callbacks and queued console lines take effect when the world is stepped, so tests
 * deliver, run frames and then compare the recorded calls. The address tests need no world; they
 * swap the opener function and put the default back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Host.h"
#include "engine/services/HostConsole.h"
#include "engine/services/LogCapture.h"

using namespace engine;

namespace {

using Call = std::pair<std::string, std::string>;

// Records the callbacks that reach it. The vector belongs to the fixture, so the pointer must be
// set before the first frame that can deliver something.
struct Receiver : Component, HostCallbackReceiver {
    std::vector<Call>* calls = nullptr;
    bool OnHostCallback(std::string_view method, const std::string& argument) override {
        // Refusing one name lets a test tell an object that lacks the method from an object that
        // does not exist.
        if (method == "unknownToMe") return false;
        calls->emplace_back(std::string(method), argument);
        return true;
    }
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Input::Reset();
        Host::ClearSentMessages();
        // Created after the resets, so that it belongs to the world the test will step.
        receiver = GameObject::Create("SystemNotify")->AddComponent<Receiver>();
        receiver->calls = &calls;
    }
    void TearDown() override {
        // The world goes while the fixture's vector still exists, since the receiver points into
        // it.
        World::Reset();
        // Removing a path that was never written is no error, so tests without a file need no
        // special case.
        std::filesystem::remove(filePath);
    }
    static void Frames(int n) {
        // Game time moves by a fixed step per frame, whatever the machine's speed, so the waiting
        // test can count frames instead of sleeping.
        for (int i = 0; i < n; ++i) World::Get().Frame(Time::fixedStep);
    }
    // Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
    // statement, so the text is on file before the next line reads it.
    void WriteFile(const std::string& text) { std::ofstream(filePath, std::ios::binary) << text; }

    std::vector<Call> calls;
    Receiver* receiver = nullptr;
    // Per process: the test runner runs the cases of this suite side by side.
    std::string filePath =
        (std::filesystem::temp_directory_path() / ("meadowpop-host-test-" + std::to_string(getpid()) + ".txt"))
            .string();
};

TEST_F(HostTest, MessagesAreKeptInOrderUntilCleared) {
    Host::Send(20037);
    Host::Send(30037);
    EXPECT_EQ(Host::SentMessages(), (std::vector<int>{20037, 30037}));
    Host::ClearSentMessages();
    EXPECT_TRUE(Host::SentMessages().empty());
}

TEST_F(HostTest, CallbacksArriveBetweenFramesOnTheNamedObject) {
    Host::Deliver("SystemNotify", "notifyVideoReady", "1");
    EXPECT_TRUE(calls.empty()) << "a callback never runs inside the caller's frame";
    Frames(1);
    EXPECT_EQ(calls, (std::vector<Call>{{"notifyVideoReady", "1"}}));
}

TEST_F(HostTest, ACallbackToAMissingObjectOrMethodIsLoggedAndDropped) {
    // Capturing starts before the deliveries, so a line is caught whether it is logged at the call
    // or in the frame.
    LogCapture log;
    Host::Deliver("NoSuchObject", "addGold", "");
    Host::Deliver("SystemNotify", "unknownToMe", "");
    Frames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("NoSuchObject")) << log.Text();
    EXPECT_TRUE(log.Contains("unknownToMe")) << log.Text();
}

TEST_F(HostTest, ConsoleLinesDeliverTheHostCallbacksAndNothingElse) {
    int echoed = 0;
    // The result tells the console whether the arguments were acceptable. Both calls below reach
    // the handler, hence a count of 2, but only "bad" gives the log line about arguments.
    HostConsole::RegisterCommand("hostTestEcho", [&echoed](std::string_view arguments) {
        ++echoed;
        return arguments == "ok";
    });
    LogCapture log;
    // Blanks around the name and the argument are dropped, giving {"notifyItemBought", "9"}; the
    // bare "addGold" after it arrives with an empty argument.
    HostConsole::Run("  notifyItemBought   9 ");
    HostConsole::Run("addGold");
    HostConsole::Run("# a comment");
    HostConsole::Run("");
    HostConsole::Run("rm -rf /");
    HostConsole::Run("hostTestEcho ok");
    HostConsole::Run("hostTestEcho bad");
    Frames(1);
    EXPECT_EQ(calls, (std::vector<Call>{{"notifyItemBought", "9"}, {"addGold", ""}}));
    EXPECT_EQ(echoed, 2);
    EXPECT_TRUE(log.Contains("unknown command 'rm'")) << log.Text();
    EXPECT_TRUE(log.Contains("bad arguments for hostTestEcho")) << log.Text();
}

TEST_F(HostTest, ACommandFileRunsInOrderAndWaitsSpaceItOut) {
    // The first line ends in "\r\n" and must still give the argument "1". The two waits without a
    // usable time are logged and skipped, so "notifyItemBought 3" follows "addGold" without
    // another pause.
    WriteFile("notifyVideoReady 1\r\nwait 0.5\naddGold\nwait forever\nwait -1\nnotifyItemBought 3\n");
    auto lines = HostConsole::ReadFile(filePath);
    ASSERT_TRUE(lines);
    HostConsole* console = HostConsole::Create();
    console->Queue(*lines);
    LogCapture log;
    // Two frames reach the first callback and stop in the half-second wait; the thirty after them
    // outlast it.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<Call>{{"notifyVideoReady", "1"}}));
    Frames(30);
    EXPECT_EQ(calls, (std::vector<Call>{{"notifyVideoReady", "1"}, {"addGold", ""}, {"notifyItemBought", "3"}}))
        << "bad waits are skipped, not obeyed";
    EXPECT_TRUE(log.Contains("wait needs seconds")) << log.Text();
    EXPECT_EQ(console->PendingLines(), 0u);
}

TEST_F(HostTest, UnreadableOrOversizedCommandFilesAreRefusedForWhatTheyAre) {
    // One byte over the limit, the smallest file that is too large.
    WriteFile(std::string(HostConsole::maxFileBytes + 1, 'a'));
    // Reading /dev/null would simply give no bytes, so its refusal has to come from what kind of
    // file it is.
    for (const auto& [path, why] : {std::pair<std::string, std::string>{filePath + ".missing", "does not exist"},
                                    {filePath, "is larger than 262144 bytes"},
                                    {"/dev/null", "is a character device, not a file"}}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(HostConsole::ReadFile(path));
        // A single line per refusal, naming both the path and the reason.
        ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
        EXPECT_NE(log.Lines()[0].find("console file '" + path + "' " + why), std::string::npos) << log.Text();
    }
}

// One frame of the keyboard: the keys pressed (and let go again) and the text typed in it.
void TypeFrame(std::initializer_list<KeyCode> keys, std::string_view text = {}) {
    Input::BeginFrame();
    for (KeyCode key : keys) Input::SetKey(key, true);
    Input::AddTypedText(text);
    World::Get().Frame(Time::fixedStep);
    // The release belongs to a new input frame that the world does not step, so the next call can
    // press the same key afresh.
    Input::BeginFrame();
    for (KeyCode key : keys) Input::SetKey(key, false);
}

TEST_F(HostTest, TheOnScreenConsoleRunsTheTypedLineOnReturn) {
    HostConsole* console = HostConsole::Create();
    Frames(1);
    TypeFrame({}, "ignored while closed");
    // The key that opens the console also types its own character, which must not end up in the
    // line.
    TypeFrame({KeyCode::Backquote}, "`");
    ASSERT_TRUE(console->IsOpen());
    TypeFrame({}, "addGold 7x");
    // Takes off the stray "x", leaving "addGold 7" for Return to run.
    TypeFrame({KeyCode::Backspace});
    TypeFrame({KeyCode::Return});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<Call>{{"addGold", "7"}}));
}

TEST_F(HostTest, WhileTheConsoleIsOpenTheGameSeesNoKeyAndNoText) {
    struct GameKeys : Component {
        std::string seen;
        void Update() override {
            // Text is noted before keys, so a frame with D pressed and "d" typed reads "d[D]".
            seen += Input::TypedText();
            if (Input::GetKeyDown(KeyCode::D)) seen += "[D]";
            if (Input::GetKeyDown(KeyCode::Escape)) seen += "[Esc]";
        }
    };
    HostConsole* console = HostConsole::Create();
    auto* game = GameObject::Create("Game")->AddComponent<GameKeys>();
    Frames(1);
    TypeFrame({KeyCode::D}, "d");
    EXPECT_EQ(game->seen, "d[D]") << "closed, the console leaves the keyboard to the game";
    game->seen.clear();

    TypeFrame({KeyCode::Backquote}, "`");
    TypeFrame({KeyCode::D}, "addGold 5");
    // The closing key itself is kept from the game too: no "[Esc]" may show up in what it saw.
    TypeFrame({KeyCode::Escape});
    EXPECT_FALSE(console->IsOpen()) << "Escape closes the console";
    EXPECT_EQ(game->seen, "") << "the game saw keys typed into the console";
    TypeFrame({KeyCode::Return});
    EXPECT_TRUE(calls.empty()) << "the line closed with Escape is not run";

    TypeFrame({KeyCode::D}, "d");
    EXPECT_EQ(game->seen, "d[D]") << "closed again, the keyboard is the game's again";
}

}  // namespace

namespace {

TEST(HostOpenUrlTest, OnlyPlainWebAddressesReachTheSystemAndOthersAreOneLine) {
    struct Case {
        std::string url;
        bool opened;
    };
    // The scheme may be in either letter case. Refused are other schemes, a space, a line break, a
    // byte outside ASCII, a scheme with nothing after it, an empty text, and an address nine
    // characters over the limit.
    const Case cases[] = {
        {"http://127.0.0.1:8765/game", true},
        {"https://example.org/a?b=c", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"market://details?id=org.meadowpop.tidegarden", false},
        {"intent://details?id=a#Intent;scheme=market;end", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://x/ --flag", false},
        {"http://x/\nsecond", false},
        {"http://x/\xff", false},
        {"https://", false},
        {"", false},
        {"http://x/" + std::string(Host::maxUrlLength, 'a'), false},
    };
    std::vector<std::string> opened;
    // Stands in for the system, so that no browser starts, and notes what would have been opened.
    Host::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const Case& c : cases) {
        opened.clear();
        LogCapture log;
        Host::OpenUrl(c.url);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Lines().size(), c.opened ? 0u : 1u) << c.url << "\n" << log.Text();
        if (!c.opened && !log.Lines().empty()) {
            // The overlong address must be shortened in its log line, and the one holding a line
            // break must still make a single line.
            EXPECT_LT(log.Lines()[0].size(), 200u) << c.url;
        }
    }
    // The opener refers to a local vector, so it has to be replaced before the test returns.
    Host::SetUrlOpener(nullptr);
}

TEST(HostOpenUrlTest, AnAddressTheSystemCannotOpenIsALogLine) {
    // Plays a system that finds nothing to open an acceptable address with.
    Host::SetUrlOpener([](const std::string&) { return false; });
    LogCapture log;
    Host::OpenUrl("https://example.org/");
    EXPECT_TRUE(log.Contains("could not open"));
    Host::SetUrlOpener(nullptr);
}

}  // namespace
