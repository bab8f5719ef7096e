#include "app/ReplayWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Input.h"
#include "game/match/LevelRules.h"
#include "game/match/MatchController.h"
#include "game/replay/Replay.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/BinaryRun.h"
#include "support/ScratchDir.h"
#include "support/ScriptedWindow.h"
#include "support/StoredValues.h"

namespace {
using engine::KeyCode;

// A watcher who changes pace as they watch: what they press at which poll of the window's events.
struct Watcher {
    const char* name;
    std::map<int, std::vector<KeyCode>> keys;
};

struct WatchedPlay {
    const char* name;
    const char* level;
    const char* play;
    Watcher watcher;
};

// Polls the watcher waits on the result once the play is over before leaving, and the most any
// watch here takes.
constexpr int kPollsOnResult = 240;
constexpr int kMostPolls = 200000;
constexpr long long kFramesAfterLastAction = 600;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The level is decided, or the play has run well past its last action (a play kept before its end).
bool PlayOver(const Replay& replay) {
    const MatchController* level = SceneLauncherBase::LevelInPlay();
    if (!level || !level->rules) return false;
    long long last = replay.ending ? replay.ending->frame : 0;
    for (const ReplayAction& entry : replay.actions) last = std::max({last, entry.frame, entry.aimFrame});
    return level->rules->LevelResult() != LevelRules::Result::Playing ||
           level->rules->FramesPlayed() > last + kFramesAfterLastAction;
}

class ReplayWatchTest : public testing::TestWithParam<WatchedPlay> {
protected:
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    ScratchDir scratch_{"meadowpop-replaywatch"};
    std::string dir_ = scratch_.Path().string();
};

// However the watcher paces it (4x, paused, stepped, 2x, 1x), a kept play watched in the window tells
// the very lines sim printed and leaves the very values sim's play stored.
TEST_P(ReplayWatchTest, WatchedAtAnyPaceAKeptPlayTellsWhatSimPrintedAndStoresTheSame) {
    const std::string level = std::string(MEADOWPOP_CONTENT_DIR) + "/Map/" + GetParam().level;
    std::filesystem::create_directories(Path("played"));
    std::filesystem::create_directories(Path("watched"));
    const BinaryRun played = BinaryRun::Of("sim --level-file " + level + " --data-dir " + Path("played") +
                                               " --record " + Path("kept.replay") + " " + GetParam().play,
                                           dir_);
    ASSERT_EQ(played.exitCode, 0) << (played.err.empty() ? "" : played.err[0]);
    std::ifstream in(Path("kept.replay"));
    ReplayResult read = Replay::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(std::holds_alternative<Replay>(read));

    const Replay& replay = std::get<Replay>(read);
    int overAt = -1;
    ScriptedWindow window([&](int poll) -> ScriptedWindow::Events {
        if (overAt < 0 && PlayOver(replay)) overAt = poll;
        if ((overAt >= 0 && poll >= overAt + kPollsOnResult) || poll >= kMostPolls) return {{KeyCode::Escape}};
        const auto keys = GetParam().watcher.keys.find(poll);
        return {keys == GetParam().watcher.keys.end() ? std::vector<KeyCode>{} : keys->second};
    });
    testing::internal::CaptureStdout();
    const int exitCode = WatchReplay(window, replay, level, Path("kept.replay"), Path("watched"));
    const std::vector<std::string> told = Lines(testing::internal::GetCapturedStdout());
    engine::Input::Reset();

    EXPECT_EQ(exitCode, 0);
    EXPECT_LT(window.polls, kMostPolls);
    EXPECT_GE(overAt, 0);
    EXPECT_EQ(told, played.out);
    EXPECT_EQ(StoredValues(Path("watched")), StoredValues(Path("played")));
}

const Watcher kFourTimes{"AtFourTimes", {{0, {KeyCode::Digit4}}}};
// Paused early, stepped action by action, then 2x, 1x and 4x.
const Watcher kChangingPace{"PausedSteppedAndSpedUp",
                            {{40, {KeyCode::Space}},
                             {60, {KeyCode::Right}},
                             {400, {KeyCode::Period}},
                             {700, {KeyCode::Right}},
                             {1000, {KeyCode::Digit2}},
                             {1300, {KeyCode::Digit1}},
                             {1500, {KeyCode::Space}},
                             {1530, {KeyCode::Space}},
                             {1600, {KeyCode::Digit4}}}};

INSTANTIATE_TEST_SUITE_P(
    Plays, ReplayWatchTest,
    testing::Values(
        WatchedPlay{"BombsAndCombinations", "Level022.xml", "--bot --seed 2", kChangingPace},
        WatchedPlay{"ToolsAndPreLevelTools", "Level030.xml",
                    "--stock 2,2,2,2,1,1,1 --pre-tools 5,6,7 --taps \"3,3;tool1@2,2;tool2@4,4;tool3@1,3;tool4;5,2\"",
                    kChangingPace},
        WatchedPlay{"AnOfferBought", "Level399.xml", "--bot --seed 2 --offer-moves 2 --gold 3000", kFourTimes}),
    [](const testing::TestParamInfo<WatchedPlay>& c) { return std::string(c.param.name) + c.param.watcher.name; });

}  // namespace
