#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/SimBot.h"
#include "app/SimReport.h"
#include "app/SimSession.h"
#include "engine/services/Resources.h"
#include "support/ScratchDir.h"

namespace {

struct PlayCase {
    const char* name;
    // A shipped level's file name, or a level document of the test's own.
    std::string shipped;
    std::string document;
};

// A move of the bot takes well over a hundred drawn frames; a few show the blasts, the falls and
// the refills of each kind of piece.
constexpr int kTaps = 5;

// The state line before the first tap and after each of the bot's taps.
std::vector<std::string> Play(const std::string& levelFile, bool draw) {
    // The shipped sprites, so that a drawn frame draws all a player would see.
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    engine::Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    SimSession::Options options;
    options.levelFile = levelFile;
    options.seed = 4242;
    options.draw = draw;
    std::string error;
    std::unique_ptr<SimSession> session = SimSession::Open(options, error);
    EXPECT_TRUE(session) << error;
    if (!session) return {};
    std::vector<std::string> lines{SimStateLine(*session, 0)};
    for (int tap = 1; tap <= kTaps && !session->IsDecided(); ++tap) {
        const std::optional<glm::ivec2> cell = SimBot::ChooseTap(session->Controller());
        if (!cell) break;
        EXPECT_EQ(session->Tap(cell->x, cell->y), SimSession::TapResult::Done);
        lines.push_back(SimStateLine(*session, tap));
    }
    return lines;
}

class SimDrawnPlayTest : public ::testing::TestWithParam<PlayCase> {};

// What is drawn only makes a picture: played frame by frame with every frame drawn, a level ends
// each move with the same board, score, goals and simulated time as played headless.
TEST_P(SimDrawnPlayTest, DrawingEveryFrameChangesNothingThePlayDecides) {
    ScratchDir scratch("meadowpop-drawnplay");
    std::string file = std::string(MEADOWPOP_CONTENT_DIR) + "/Map/" + GetParam().shipped;
    if (!GetParam().document.empty()) {
        file = (scratch.Path() / "Level040.xml").string();
        std::ofstream(file) << GetParam().document;
    }
    const std::vector<std::string> headless = Play(file, false);
    const std::vector<std::string> drawn = Play(file, true);
    ASSERT_GT(headless.size(), 1u) << "the bot made no move";
    EXPECT_EQ(drawn, headless);
}

// Jelly that spreads, a fish that shoots bubbles along its row, bubble cells and a line bomb.
std::string JellyAndFishLevel() {
    const char* rows[] = {"1 1 2 3 1 2", "2 15 15 1 3 1", "22*0 1 2 2 1 3",
                          "b 4 3 1 4 2", "1 2 L 3 2 4",   "4 3 1 4 1 3"};
    std::string map;
    for (const char* row : rows) {
        std::string cells = row;
        std::size_t start = 0;
        while (start <= cells.size()) {
            const std::size_t end = std::min(cells.find(' ', start), cells.size());
            const std::string cell = cells.substr(start, end - start);
            if (!map.empty()) map += ",";
            if (cell == "b") map += "2*0-1*0";
            else if (cell == "L") map += "1*0-2*11";
            else if (cell == "15") map += "1*0-15*0";
            else if (cell.find('*') != std::string::npos) map += "1*0-" + cell;
            else map += "1*0-1*" + cell;
            start = end + 1;
        }
    }
    return "<LevelData><Move>20</Move><NormalItemColor>1,2,3,4</NormalItemColor><ResetItem>1*0</ResetItem>"
           "<Goal>1*1*40</Goal><MapSize>6,6</MapSize><Map>" +
           map + "</Map></LevelData>";
}

INSTANTIATE_TEST_SUITE_P(Levels, SimDrawnPlayTest,
                         ::testing::Values(PlayCase{"BubbleCellsAndGaps", "Level010.xml", ""},
                                           PlayCase{"BombsAndIronBoxes", "Level022.xml", ""},
                                           PlayCase{"GemsLightsAndBoxes", "Level030.xml", ""},
                                           PlayCase{"JellyAndFish", "", JellyAndFishLevel()}),
                         [](const ::testing::TestParamInfo<PlayCase>& param) { return std::string(param.param.name); });

}  // namespace
