#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/WorldRenderer.h"
#include "engine/services/Resources.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using Rgb = std::array<int, 3>;

// A 30 x 30 card of nine flat 10 x 10 blocks, each its own colour, with a border of 10 all round:
// whatever is drawn at a pixel tells which of the nine parts it came from.
const Rgb kParts[3][3] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},          // top: left corner, edge, right corner
    {{255, 255, 0}, {255, 255, 255}, {0, 255, 255}},  // middle: left edge, centre, right edge
    {{255, 0, 255}, {128, 128, 128}, {255, 128, 0}},  // bottom
};
enum Part { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
Rgb Colour(Part part) { return kParts[part / 3][part % 3]; }

class ImageTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Per process: the test runner runs the cases of this suite side by side.
        assets = std::filesystem::path(::testing::TempDir()) / ("sliced_assets_" + std::to_string(getpid()));
        std::filesystem::create_directories(assets / "sprites");
        std::vector<Uint8> pixels(30 * 30 * 4, 255);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                for (int c = 0; c < 3; ++c)
                    pixels[(y * 30 + x) * 4 + c] = static_cast<Uint8>(kParts[y / 10][x / 10][c]);
        ASSERT_TRUE(PngWriter::Write((assets / "sprites/Card.png").string(), 30, 30, pixels.data(), 30 * 4));
        std::ofstream(assets / "sprites/index.txt") << "Plain 30x30\nCard 30x30 10 10 10 10\n";
        Resources::SetAssetDir(assets.string());
        surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        painter = std::make_unique<Painter>(renderer);
    }
    void TearDown() override {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        std::filesystem::remove_all(assets);
        Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
        UiFixture::TearDown();
    }
    // Draws the image alone, centred in the view; returns its top-left pixel.
    glm::ivec2 DrawAlone(const std::string& sprite, glm::vec2 size) {
        if (image) image->gameObject->SetActive(false);
        image = Element<Image>(sprite, nullptr, size);
        image->sprite = sprite;
        image->sliced = true;
        Frame();
        WorldRenderer::Render(*painter);
        SDL_RenderFlush(renderer);
        return glm::ivec2(360, 640) - glm::ivec2(size / 2.f);
    }
    Rgb At(glm::ivec2 pixel) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + pixel.y * surface->pitch + pixel.x * 4;
        return {p[0], p[1], p[2]};
    }

    std::filesystem::path assets;
    Image* image = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
};

struct Probe {
    glm::ivec2 offset;  // from the rect's top-left pixel
    Part part;
};

struct SliceCase {
    glm::vec2 size;
    std::vector<Probe> probes;
};

TEST_F(ImageTest, SlicedCardKeepsItsCornersAndStretchesTheRest) {
    const SliceCase cases[] = {
        // Ten times the sprite: corners stay 10 pixels, edges and centre take the rest.
        {{300.f, 200.f},
         {{{2, 2}, TopLeft},
          {{8, 8}, TopLeft},
          {{14, 14}, Centre},
          {{150, 4}, Top},
          {{150, 100}, Centre},
          {{4, 100}, Left},
          {{295, 100}, Right},
          {{297, 2}, TopRight},
          {{2, 197}, BottomLeft},
          {{150, 195}, Bottom},
          {{291, 191}, BottomRight},
          {{297, 197}, BottomRight}}},
        // Narrower than the two borders: all of them shrink alike, to 5 pixels, and no centre shows.
        {{10.f, 40.f},
         {{{2, 2}, TopLeft},
          {{7, 2}, TopRight},
          {{2, 20}, Left},
          {{7, 20}, Right},
          {{2, 37}, BottomLeft},
          {{7, 37}, BottomRight}}},
    };
    for (const SliceCase& c : cases) {
        const glm::ivec2 corner = DrawAlone("Card", c.size);
        for (const Probe& probe : c.probes)
            EXPECT_EQ(At(corner + probe.offset), Colour(probe.part))
                << c.size.x << "x" << c.size.y << " at " << probe.offset.x << "," << probe.offset.y;
    }
}

TEST_F(ImageTest, SpriteWithoutBorderStretchesWholeEvenWhenSliced) {
    std::filesystem::copy_file(assets / "sprites/Card.png", assets / "sprites/Plain.png");
    const glm::ivec2 corner = DrawAlone("Plain", {300.f, 300.f});
    EXPECT_EQ(At(corner + glm::ivec2(50, 50)), Colour(TopLeft)) << "the corner block grows with the picture";
}

}  // namespace
