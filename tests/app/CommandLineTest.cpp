#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, PromotionServerTakesEitherNameAndDefaultsToTheBuilds) {
    std::string error;
    EXPECT_EQ(CommandLine::Parse({}, error)->promotionServer, MEADOWPOP_PROMOTION_SERVER);
    for (const char* option : {"--promotion-server", "--promo-server"}) {
        const auto line = CommandLine::Parse({option, "http://127.0.0.1:8765"}, error);
        ASSERT_TRUE(line) << option << ": " << error;
        EXPECT_EQ(line->promotionServer, "http://127.0.0.1:8765") << option;
    }
    EXPECT_FALSE(CommandLine::Parse({"--promotion-server"}, error));
    EXPECT_EQ(error, "--promotion-server needs a value");
}

TEST(CommandLineTest, RealtimeIsForHeadlessRuns) {
    std::string error;
    EXPECT_TRUE(CommandLine::Parse({"--headless", "--realtime"}, error)->realtime);
    EXPECT_FALSE(CommandLine::Parse({"--realtime"}, error));
    EXPECT_EQ(error, "--realtime needs --headless (a window keeps to the wall clock anyway)");
}

}  // namespace
