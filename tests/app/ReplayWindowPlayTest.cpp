#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SimBot.h"
#include "app/SimReport.h"
#include "app/SimSession.h"
#include "engine/services/Resources.h"
#include "game/replay/PlayRecorder.h"
#include "game/replay/ReplayShelf.h"
#include "support/BinaryRun.h"
#include "support/ScratchDir.h"
#include "support/StoredValues.h"

namespace {

// Frames a player looks at the board before the next tap: from a glance to a long think.
int Pause(int tap) { return 20 + (tap * 67) % 240; }

}  // namespace

// A level played as in the window, at a player's own pace and with the offer of more moves closed,
// is kept on the shelf once it is decided; replayed headless it prints the lines its play printed
// (the same frames, so the same time) and leaves the values it stored.
TEST(ReplayOfAPlayersPlay, AShelvedPlayReplaysToTheSameLinesAndStoredValues) {
    ScratchDir scratch("meadowpop-shelfplay");
    const std::string level = std::string(MEADOWPOP_CONTENT_DIR) + "/Map/Level012.xml";
    const std::string played = (scratch.Path() / "played").string();
    const std::string shelf = (scratch.Path() / "replays").string();
    std::vector<std::string> lines;
    {
        engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
        SimSession::Options options;
        options.levelFile = level;
        options.seed = 777;
        options.dataDir = played;
        std::string error;
        std::unique_ptr<SimSession> session = SimSession::Open(options, error);
        ASSERT_TRUE(session) << error;
        PlayRecorder::KeepPlaysIn(shelf);
        lines.push_back(SimStateLine(*session, 0));
        for (int tap = 1; !session->IsDecided(); ++tap) {
            for (int frame = 0; frame < Pause(tap); ++frame) session->StepFrame();
            const std::optional<glm::ivec2> cell = SimBot::ChooseTap(session->Controller(), SimBot::Player::Plain);
            ASSERT_TRUE(cell.has_value());
            ASSERT_EQ(session->Tap(cell->x, cell->y), SimSession::TapResult::Done);
            lines.push_back(SimStateLine(*session, tap));
        }
        PlayRecorder::KeepPlaysIn({});
    }
    const std::optional<std::string> kept = ReplayShelf::Newest(shelf);
    ASSERT_TRUE(kept.has_value());

    const std::string replayed = (scratch.Path() / "replayed").string();
    std::filesystem::create_directories(replayed);
    const BinaryRun run = BinaryRun::Of("replay " + *kept + " --headless --level-file " + level + " --data-dir " +
                                            replayed,
                                        scratch.Path().string());
    ASSERT_EQ(run.exitCode, 0) << (run.err.empty() ? "" : run.err[0]);
    EXPECT_EQ(run.out, lines);
    // The replay hands the player's stock over with every tool unlocked and taught; this play
    // spends no tool.
    const auto handedOver = [](const std::string& key) {
        return key.starts_with("ToolValue") || key.starts_with("ToolUnlock") || key.starts_with("UseToopTip");
    };
    EXPECT_EQ(StoredValues(replayed, handedOver), StoredValues(played, handedOver));
}
