#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"

namespace {

// The view as drawn now, one RGBA word a pixel, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
    Uint32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Picture Take(GameHarness& game) {
    const std::string file = game.DataDir() + "/board_seam.png";
    Picture picture;
    if (!game.SaveScreenshot(file)) return picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    std::filesystem::remove(file);
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint32*>(rgba->pixels) + y * rgba->pitch / 4;
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

// A board of `rows` x `columns` cells as its opening begins, its pieces out of sight.
MatchController& OpenEmptyBoard(GameHarness& game, int rows, int columns) {
    MatchController& controller =
        OpenBoard(game, std::vector<std::string>(static_cast<std::size_t>(rows), std::string(columns, 'o')));
    game.Step(1);
    for (ItemBase* item : controller.itemList) item->gameObject->SetActive(false);
    return controller;
}

class BoardSeamTest : public ::testing::TestWithParam<int> {};

// Every cell is drawn edge to edge: inside the board's outline nothing of the scene behind it shows,
// whatever the board's size and so its scale and where its cells fall on the pixels. One case per
// number of rows, each with every number of columns from 3 to 12.
TEST_P(BoardSeamTest, NoBackdropShowsBetweenTheCellsOfAnyBoardSize) {
    GameHarness game;
    MatchController& hidden = OpenEmptyBoard(game, 3, 3);
    hidden.gameObject->SetActive(false);
    const Picture backdrop = Take(game);
    ASSERT_GT(backdrop.width, 0);

    const int rows = GetParam();
    for (int columns = 3; columns <= 12; ++columns) {
        SCOPED_TRACE(std::to_string(columns) + " columns, " + std::to_string(rows) + " rows");
        MatchController& controller = OpenEmptyBoard(game, rows, columns);
        const Picture board = Take(game);
        ASSERT_EQ(board.pixels.size(), backdrop.pixels.size());
        // The outline runs round the outer cells' edges: half a cell's pitch beyond their centres.
        const engine::Camera& camera = *engine::Camera::Main();
        const glm::vec3 first = controller.slotList(0, 0)->transform().GetPosition();
        const glm::vec3 last = controller.slotList(rows - 1, columns - 1)->transform().GetPosition();
        const glm::vec3 half = (last - first) / glm::vec3(2.f * (columns - 1), 2.f * (rows - 1), 1.f);
        const glm::vec2 topLeft = camera.WorldToScreenPoint(first - half);
        const glm::vec2 bottomRight = camera.WorldToScreenPoint(last + half);
        int seen = 0;
        std::string where;
        // A pixel in from the outline, where its own drawing may blend into the scene.
        for (int y = static_cast<int>(topLeft.y) + 2; y < static_cast<int>(bottomRight.y) - 1; ++y) {
            for (int x = static_cast<int>(topLeft.x) + 2; x < static_cast<int>(bottomRight.x) - 1; ++x) {
                if (board.At(x, y) != backdrop.At(x, y)) continue;
                if (seen++ == 0) where = std::to_string(x) + "," + std::to_string(y);
            }
        }
        EXPECT_EQ(seen, 0) << "backdrop pixels inside the board, the first at " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardSeamTest, ::testing::Range(3, 13),
                         [](const testing::TestParamInfo<int>& param) { return std::to_string(param.param) + "Rows"; });

}  // namespace
