#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "support/BinaryRun.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"

namespace {

struct LanguageCase {
    const char* name;
    const char* option;
    const char* code;
};

class StartLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// The very first start already asks the promotion server in the language named on the command line.
TEST_P(StartLanguageTest, TheAdConfigurationIsAskedForInTheLanguageGiven) {
    ScratchDir scratch("meadowpop-startlanguage");
    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> asked;
    server.server.Get("/ad/get_ad_config.php", [&](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(mutex);
        asked.push_back(req.get_param_value("lang"));
        res.set_content("true*3*8*3*10*1", "text/plain");
    });
    ASSERT_TRUE(server.Start());
    // Half a second of the wall clock: unpaced, thirty frames can end before the request leaves.
    const BinaryRun run =
        BinaryRun::Of("--headless --realtime --frames 30 --data-dir " + (scratch.Path() / "data").string() +
                          " --promotion-server " + server.Address() + " " + GetParam().option,
                      scratch.Path().string());
    server.Stop();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(asked, std::vector<std::string>{GetParam().code});
}

INSTANTIATE_TEST_SUITE_P(Languages, StartLanguageTest,
                         ::testing::Values(LanguageCase{"Netherlands", "--language Netherlands", "nl"},
                                           LanguageCase{"German", "--language German", "de"},
                                           LanguageCase{"NoneGiven", "", "en"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) { return param.param.name; });

}  // namespace
