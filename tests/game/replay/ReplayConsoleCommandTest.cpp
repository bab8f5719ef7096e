#include "game/replay/ReplayConsoleCommand.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/HostConsole.h"
#include "engine/services/LogCapture.h"
#include "game/frame/ManagerScene.h"
#include "game/replay/PlayRecorder.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayRequest.h"
#include "game/replay/ReplayShelf.h"
#include "game/scenes/Registry.h"
#include "support/ScratchDir.h"

namespace {

class ReplayConsoleCommandTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterGame();
        engine::World::Reset();
        ReplayRequest::Take();
        PlayRecorder::KeepPlaysIn(shelf_);
    }
    void TearDown() override {
        PlayRecorder::KeepPlaysIn({});
        ReplayRequest::Take();
        engine::World::Reset();
    }
    void KeepPlayOfLevel(int level) {
        Replay replay;
        replay.level = level;
        replay.documentHash = "0123456789abcdef";
        ASSERT_TRUE(ReplayShelf::Keep(shelf_, replay));
    }

    ScratchDir scratch_{"meadowpop-replaylast"};
    std::string shelf_ = (scratch_.Path() / "replays").string();
    engine::LogCapture log_;
};

// From the map or the title, the newest kept play is asked for, to be watched between two frames.
TEST_F(ReplayConsoleCommandTest, ReplayLastAsksForTheNewestKeptPlay) {
    KeepPlayOfLevel(4);
    KeepPlayOfLevel(9);
    for (const SceneName scene : {SceneName::Main, SceneName::Level, SceneName::Farm}) {
        ManagerScene::Instance()->NowSceneName = scene;
        engine::HostConsole::Run("replay  last ");
        EXPECT_EQ(ReplayRequest::Take(), ReplayShelf::Newest(shelf_)) << SceneFileName(scene);
    }
    EXPECT_NE(ReplayShelf::Newest(shelf_)->find("level009"), std::string::npos);
}

// In a level in play or in the editor, what the watch would throw away is kept: nothing is asked
// for, and the log says why; so too with no play kept, or arguments that are not the command's.
TEST_F(ReplayConsoleCommandTest, NothingIsAskedForInALevelWithNoPlayKeptOrWithOtherArguments) {
    struct Case {
        const char* line;
        SceneName scene;
        bool kept;
        const char* logged;
    };
    for (const Case& c : {Case{"replay last", SceneName::Game, true, "leave the level for the map first"},
                          Case{"replay last", SceneName::Editor, true, "leave the level for the map first"},
                          Case{"replay last", SceneName::Level, false, "no play is kept yet"},
                          Case{"replay", SceneName::Level, true, "bad arguments for replay"},
                          Case{"replay first", SceneName::Level, true, "bad arguments for replay"}}) {
        if (c.kept && !ReplayShelf::Newest(shelf_)) KeepPlayOfLevel(3);
        if (!c.kept) PlayRecorder::KeepPlaysIn((scratch_.Path() / "empty").string());
        ManagerScene::Instance()->NowSceneName = c.scene;
        log_.Clear();
        engine::HostConsole::Run(c.line);
        EXPECT_EQ(ReplayRequest::Take(), std::nullopt) << c.line;
        EXPECT_TRUE(log_.Contains(c.logged)) << c.line << " in " << SceneFileName(c.scene);
        PlayRecorder::KeepPlaysIn(shelf_);
    }
}

}  // namespace
