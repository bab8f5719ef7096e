#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SimBot.h"
#include "app/SimReport.h"
#include "app/SimSession.h"
#include "engine/services/Resources.h"
#include "game/map/PanelQuitLevel.h"
#include "game/replay/PlayRecorder.h"
#include "game/replay/ReplayShelf.h"
#include "support/BinaryRun.h"
#include "support/ScratchDir.h"
#include "support/StoredValues.h"

namespace {

// Frames a player looks at the board before the next tap: from a glance to a long think.
int Pause(int tap) { return 20 + (tap * 67) % 240; }

// A level played as in the window: at a player's own pace, the offer of more moves closed, the
// play kept on the shelf once decided; then replayed headless from the shelf.
class ReplayOfAPlayersPlay : public testing::Test {
protected:
    // Plays Level012 with the plain player, `taps` taps or until it is decided, then leaves it by
    // its quit button if it is still on. Returns the state lines, as sim prints them.
    std::vector<std::string> Play(int taps) {
        engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
        SimSession::Options options;
        options.levelFile = level_;
        options.seed = 777;
        options.dataDir = Path("played");
        std::string error;
        std::unique_ptr<SimSession> session = SimSession::Open(options, error);
        EXPECT_TRUE(session) << error;
        if (!session) return {};
        PlayRecorder::KeepPlaysIn(Path("replays"));
        std::vector<std::string> lines{SimStateLine(*session, 0)};
        for (int tap = 1; tap <= taps && !session->IsDecided(); ++tap) {
            for (int frame = 0; frame < Pause(tap); ++frame) session->StepFrame();
            const std::optional<glm::ivec2> cell = SimBot::ChooseTap(session->Controller(), SimBot::Player::Plain);
            EXPECT_TRUE(cell.has_value());
            if (!cell) break;
            EXPECT_EQ(session->Tap(cell->x, cell->y), SimSession::TapResult::Done);
            lines.push_back(SimStateLine(*session, tap));
        }
        if (!session->IsDecided()) {
            for (int frame = 0; frame < Pause(0); ++frame) session->StepFrame();
            PanelQuitLevel::QuitLevel(&session->Controller());
            session->StepFrame();
        }
        PlayRecorder::KeepPlaysIn({});
        return lines;
    }

    BinaryRun Replay(const std::string& kept) {
        std::filesystem::create_directories(Path("replayed"));
        return BinaryRun::Of("replay " + kept + " --headless --level-file " + level_ + " --data-dir " + Path("replayed"),
                             scratch_.Path().string());
    }

    // The values both plays stored, but the stock the replay hands over with every tool unlocked
    // and taught; these plays spend no tool.
    void ExpectTheSameStoredValues() {
        const auto handedOver = [](const std::string& key) {
            return key.starts_with("ToolValue") || key.starts_with("ToolUnlock") || key.starts_with("UseToopTip");
        };
        EXPECT_EQ(StoredValues(Path("replayed"), handedOver), StoredValues(Path("played"), handedOver));
    }

    std::string Path(const std::string& name) const { return (scratch_.Path() / name).string(); }

    ScratchDir scratch_{"meadowpop-shelfplay"};
    const std::string level_ = std::string(MEADOWPOP_CONTENT_DIR) + "/Map/Level012.xml";
};

}  // namespace

// Replayed headless, a play kept at a player's pace prints the lines its play printed (the same
// frames, so the same time) and leaves the values it stored.
TEST_F(ReplayOfAPlayersPlay, AShelvedPlayReplaysToTheSameLinesAndStoredValues) {
    const std::vector<std::string> lines = Play(1000);
    const std::optional<std::string> kept = ReplayShelf::Newest(Path("replays"));
    ASSERT_TRUE(kept.has_value());
    const BinaryRun run = Replay(*kept);
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    EXPECT_EQ(run.out, lines);
    ExpectTheSameStoredValues();
}

// A level left by its quit button is kept as lost, and its replay leaves it there too.
TEST_F(ReplayOfAPlayersPlay, ALevelLeftByItsQuitButtonReplaysToTheSameLoss) {
    const std::vector<std::string> lines = Play(3);
    const std::optional<std::string> kept = ReplayShelf::Newest(Path("replays"));
    ASSERT_TRUE(kept.has_value());
    const std::string text = engine::Resources::ReadFile(*kept).value_or("");
    EXPECT_NE(text.find(" quit\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" result lost\n"), std::string::npos) << text;
    const BinaryRun run = Replay(*kept);
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    EXPECT_EQ(run.out, lines);
    ExpectTheSameStoredValues();
}
