#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/services/Resources.h"

using namespace engine;

namespace {

constexpr int kView = 512;
constexpr int kTiles = 6;

// A white picture the sprite cache does not know, so it is copied (stretched) and not filled.
SDL_Texture* WhiteTexture(SDL_Renderer* renderer) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFF);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, white);
    SDL_FreeSurface(white);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

struct TilingCase {
    const char* name;
    float pixelsPerUnit;
    float tile;        // world units
    glm::vec2 origin;  // world position of the grid's bottom-left corner
    bool mirrored;     // drawn with a negative x scale, as a flipped sprite is
    bool flatSprite;   // a one-colour sprite, which the painter fills instead of copying
};
void PrintTo(const TilingCase& c, std::ostream* out) { *out << c.name; }

class PainterTilingTest : public ::testing::TestWithParam<TilingCase> {
protected:
    void SetUp() override {
        Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kView, kView, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        painter = std::make_unique<Painter>(renderer);
        own = WhiteTexture(renderer);
    }
    void TearDown() override {
        SDL_DestroyTexture(own);
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    int Red(int x, int y) const { return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4]; }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    SDL_Texture* own = nullptr;
};

TEST_P(PainterTilingTest, AbuttingTilesLeaveNoGapAndDoNotSpill) {
    const TilingCase& c = GetParam();
    SDL_Texture* texture = own;
    if (c.flatSprite) {
        const SpriteTexture* pixel = painter->Sprites().Get("Pixel");
        ASSERT_NE(pixel, nullptr);
        ASSERT_TRUE(painter->Sprites().Traits(pixel->texture)->flat) << "the fill path needs a one-colour sprite";
        texture = pixel->texture;
    }
    painter->SetView({0.f, 0.f}, c.pixelsPerUnit, {kView, kView});
    painter->Clear({0.f, 0.f, 0.f, 1.f});
    const glm::vec2 half(c.tile * 0.5f);
    for (int row = 0; row < kTiles; ++row)
        for (int column = 0; column < kTiles; ++column) {
            const glm::vec2 centre = c.origin + (glm::vec2(column, row) + 0.5f) * c.tile;
            glm::mat4 place = glm::translate(glm::mat4(1.f), glm::vec3(centre, 0.f));
            if (c.mirrored) place = glm::scale(place, {-1.f, 1.f, 1.f});
            painter->DrawRect(texture, place, -half, half, glm::vec4(1.f));
        }
    SDL_RenderFlush(renderer);

    // The grid covers exactly the pixels between its rounded outer edges.
    const glm::vec2 topLeft = painter->ToPixels(c.origin + glm::vec2(0.f, kTiles * c.tile));
    const glm::vec2 bottomRight = painter->ToPixels(c.origin + glm::vec2(kTiles * c.tile, 0.f));
    const int x0 = static_cast<int>(std::lround(topLeft.x)), x1 = static_cast<int>(std::lround(bottomRight.x));
    const int y0 = static_cast<int>(std::lround(topLeft.y)), y1 = static_cast<int>(std::lround(bottomRight.y));
    ASSERT_TRUE(x0 > 0 && y0 > 0 && x1 < kView && y1 < kView) << "the grid must lie inside the view with a margin";
    // Inside, a black pixel is a gap; in the one-pixel frame round it, a lit pixel is a spill.
    int gaps = 0, spills = 0;
    std::string firstGap, firstSpill;
    for (int y = y0 - 1; y <= y1; ++y)
        for (int x = x0 - 1; x <= x1; ++x) {
            const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1, lit = Red(x, y) != 0;
            const std::string where = std::to_string(x) + "," + std::to_string(y);
            if (inside && !lit && gaps++ == 0) firstGap = where;
            if (!inside && lit && spills++ == 0) firstSpill = where;
        }
    EXPECT_EQ(gaps, 0) << "uncovered pixels inside the grid, the first at " << firstGap;
    EXPECT_EQ(spills, 0) << "pixels lit outside the grid, the first at " << firstSpill;
}

// Scales and offsets that put tile edges at different fractions of a pixel, the board's own
// among them (0.8-unit cells at a letterboxed scale).
INSTANTIATE_TEST_SUITE_P(FractionalScales, PainterTilingTest,
                         ::testing::Values(TilingCase{"BoardCells", 91.37f, 0.8f, {-2.4f, -2.27f}, false, false},
                                           TilingCase{"ThirdsOfAPixel", 100.f, 0.3433f, {-1.f, -1.f}, false, false},
                                           TilingCase{"Mirrored", 73.3f, 0.61f, {-1.77f, -2.01f}, true, false},
                                           TilingCase{"FlatFill", 91.37f, 0.8f, {-2.4f, -2.27f}, false, true}),
                         [](const ::testing::TestParamInfo<TilingCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
