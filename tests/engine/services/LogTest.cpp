/*
 * Checks which log calls produce lines in quiet and in verbose mode, and that a capture collects
 * those lines, the innermost one first. The verbose flag and the list of development messages
 * outlive a single test, so the fixture resets both afterwards.
 */
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"

namespace engine {
namespace {

class LogTest : public testing::Test {
protected:
    void TearDown() override {
        Log::SetVerbose(false);
        Log::ClearDevMessages();
    }
};

TEST_F(LogTest, ACaptureReceivesExactlyWhatStandardErrorWouldShow) {
    struct Case {
        bool verbose;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{false, {"meadowpop: no level 8"}},
                          Case{true, {"[dev] Level Start", "loading 03Game", "meadowpop: no level 8"}}}) {
        SCOPED_TRACE(c.verbose ? "verbose" : "quiet");
        Log::SetVerbose(c.verbose);
        // Made anew in each round, so the lines of the quiet case can't leak into the verbose one.
        const LogCapture log;
        Log::Dev("Level Start");
        Log::Info("loading 03Game");
        Log::Error("no level 8");
        EXPECT_EQ(log.Lines(), c.lines);
        EXPECT_EQ(log.Text(),
                  c.verbose ? "[dev] Level Start\nloading 03Game\nmeadowpop: no level 8\n" : "meadowpop: no level 8\n");
    }
    // Dev is called once per round, and the quiet round counts although it showed nothing: 1 + 1 =
    // 2.
    EXPECT_EQ(Log::DevMessages().size(), 2u) << "the development log keeps every message, shown or not";
}

TEST_F(LogTest, ANestedCaptureTakesTheLinesUntilItEndsThenTheOuterOneReceivesAgain) {
    const LogCapture outer;
    Log::Error("first");
    {
        const LogCapture inner;
        Log::Error("second");
        EXPECT_EQ(inner.Lines(), std::vector<std::string>{"meadowpop: second"});
        EXPECT_TRUE(inner.Contains("sec"));
        EXPECT_FALSE(inner.Contains("first"));
    }
    Log::Error("third");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"meadowpop: first", "meadowpop: third"}));
}

}  // namespace
}  // namespace engine
