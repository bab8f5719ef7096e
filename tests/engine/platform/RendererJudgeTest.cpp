#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/GraphicsDriver.h"
#include "engine/platform/RendererJudge.h"
#include "engine/services/Prefs.h"
#include "support/ScratchDir.h"

using engine::Prefs;
using engine::RendererJudge;

namespace {

// A video driver no SDL has: judged on it, the accelerated renderer never earns, so a verdict for
// it can only come from the store.
class RendererJudgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver) savedDriver_ = driver;
        setenv("SDL_VIDEODRIVER", "none-such", 1);
        ASSERT_TRUE(Prefs::Open(scratch_.Path().string()));
    }
    void TearDown() override {
        Prefs::Close();
        if (savedDriver_) setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    static std::string Kept() { return Prefs::GetString(RendererJudge::kKeptVerdictKey); }

private:
    ScratchDir scratch_{"meadowpop-judge"};
    std::optional<std::string> savedDriver_;
};

TEST_F(RendererJudgeTest, AVerdictKeptForThisDriverIsTakenWithoutJudgingAgain) {
    const std::string mine = engine::GraphicsDriver::Identity() + "\n";
    for (const auto& [kept, accelerated] : {std::pair{"A", true}, std::pair{"Sslower than software", false}}) {
        Prefs::SetString(RendererJudge::kKeptVerdictKey, mine + kept);
        RendererJudge judge;
        EXPECT_EQ(judge.AcceleratedEarns(), accelerated) << kept;
        EXPECT_EQ(Kept(), mine + kept);
    }
}

// The kept verdict was reached on another driver; this one cannot be judged (no video), so the
// window draws with the software renderer and nothing is kept for a driver that was never judged.
TEST_F(RendererJudgeTest, AVerdictOfAnotherDriverIsNotTaken) {
    Prefs::SetString(RendererJudge::kKeptVerdictKey, "SDL 2.0.0; another machine\nA");
    RendererJudge judge;
    EXPECT_FALSE(judge.AcceleratedEarns());
    EXPECT_EQ(Kept(), "SDL 2.0.0; another machine\nA");
}

TEST_F(RendererJudgeTest, TheDriverIdentityFollowsTheSettingsThatSteerIt) {
    const std::string before = engine::GraphicsDriver::Identity();
    EXPECT_EQ(engine::GraphicsDriver::Identity(), before);
    setenv("SDL_VIDEODRIVER", "another", 1);
    EXPECT_NE(engine::GraphicsDriver::Identity(), before);
}

}  // namespace
