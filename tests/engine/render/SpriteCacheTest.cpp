/*
 * Draws through Painter and SpriteCache on small software-rendered views and compares the bytes
 * with those of plain SDL calls or of a fresh painter on a second view. Other checks count the
 * pictures, sized copies and colour sheets the cache holds, so that a test also shows which path
 * drew the pixels. EndFrame is the cache's clock: entries not drawn are let go after enough calls
 * of it. A cache or painter uses the renderer of a view, so the view is declared first and
 * outlives it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawFormat.h"
#include "engine/render/MemoryPictures.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Resources.h"

using namespace engine;

namespace {

// Side of each view in pixels. With the camera at zero and one pixel per unit, the world's origin
// falls on pixel 128, 128.
constexpr int kView = 256;

// A software-rendered view of its own, as the headless backend draws.
struct View {
    // Members are initialised in the order they are declared, and the renderer draws into the
    // surface, so the surface has to stay first. The destructor takes them down the other way
    // round.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kView, kView, 32, kDrawPixelFormat);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~View() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The most any channel of any pixel differs, of 255.
    int LargestDifference(const View& other) const {
        // SDL may hold drawing commands back in a batch, so both renderers are flushed before the
        // bytes of their surfaces are read.
        SDL_RenderFlush(renderer);
        SDL_RenderFlush(other.renderer);
        const auto* mine = static_cast<const Uint8*>(surface->pixels);
        const auto* theirs = static_cast<const Uint8*>(other.surface->pixels);
        int largest = 0;
        // Goes byte by byte over whole rows, so alpha is compared too. Both views have the same
        // size and format, which makes equal offsets the same channel of the same pixel.
        for (int i = 0; i < surface->pitch * kView; ++i) largest = std::max(largest, std::abs(mine[i] - theirs[i]));
        return largest;
    }
    // The mean difference of all channels of all pixels, of 255.
    double MeanDifference(const View& other) const {
        SDL_RenderFlush(renderer);
        SDL_RenderFlush(other.renderer);
        const auto* mine = static_cast<const Uint8*>(surface->pixels);
        const auto* theirs = static_cast<const Uint8*>(other.surface->pixels);
        double sum = 0.0;
        // Summed over all bytes, a few strong differences along an edge weigh little, where
        // LargestDifference would report them in full.
        for (int i = 0; i < surface->pitch * kView; ++i) sum += std::abs(mine[i] - theirs[i]);
        return sum / (surface->pitch * kView);
    }
};

class SpriteCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetAssetDir(MEADOWPOP_ASSET_DIR); }
};

struct TraitsCase {
    const char* sprite;
    bool opaque;
    bool round;
};
// Lets googletest name the sprite when a case fails; without it the bytes of the struct would be
// printed.
void PrintTo(const TraitsCase& c, std::ostream* out) { *out << c.sprite; }

// The asset directory comes from SpriteCacheTest and the cases from WithParamInterface.
// TestWithParam would bring in a second Test base.
class SpriteTraitsTest : public SpriteCacheTest, public ::testing::WithParamInterface<TraitsCase> {};

TEST_P(SpriteTraitsTest, OpaqueAndRoundSpritesAreToldApart) {
    View view;
    SpriteCache cache(view.renderer);
    const SpriteTexture* sprite = cache.Get(GetParam().sprite);
    ASSERT_NE(sprite, nullptr);
    // Traits are asked for by texture, so the sprite is first loaded with Get.
    const TextureTraits* traits = cache.Traits(sprite->texture);
    ASSERT_NE(traits, nullptr);
    EXPECT_EQ(traits->opaque, GetParam().opaque);
    EXPECT_EQ(traits->round, GetParam().round);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SpriteTraitsTest,
                         ::testing::Values(TraitsCase{"BackgroundMain", true, false},
                                           TraitsCase{"Particle", false, true},
                                           // Four points, turned as they fly.
                                           TraitsCase{"Sparkle", false, false},
                                           // Sixteen rays: the same at eight turns, not at every one.
                                           TraitsCase{"LightRays", false, false}, TraitsCase{"Star", false, false}),
                         [](const ::testing::TestParamInfo<TraitsCase>& param) { return param.param.sprite; });

TEST_F(SpriteCacheTest, TextsAndOtherTexturesHaveNoTraits) {
    View view;
    SpriteCache cache(view.renderer);
    // Made by SDL directly, so the cache knows nothing of its picture and must answer null to both
    // questions below.
    SDL_Texture* own = SDL_CreateTexture(view.renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_STATIC, 4, 4);
    EXPECT_EQ(cache.Traits(own), nullptr);
    EXPECT_EQ(cache.Sized(own, {0, 0, 4, 4}, 8, 8), nullptr);
    SDL_DestroyTexture(own);
}

// Where a sprite is placed, in view pixels with y pointing down; the test turns this into world
// units for the painter and uses it as it is for SDL.
struct PlacementCase {
    const char* name;
    glm::vec2 centre;  // view pixels from the top left
    glm::vec2 size;    // view pixels
    float turn;        // degrees
    glm::vec4 colour;
    // Turning goes through the renderer's rotation either way, which may round a channel apart.
    int tolerance = 0;
};
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class SizedSpriteTest : public SpriteCacheTest, public ::testing::WithParamInterface<PlacementCase> {};

// The sprite scaled once and kept must draw exactly what the renderer's own scaling on every copy
// draws: the same stretch, the same whole-pixel rectangle, the same tint and blending.
TEST_P(SizedSpriteTest, DrawsTheSamePixelsAsTheRenderersOwnScaling) {
    const PlacementCase& c = GetParam();
    View painted, plain;
    {
        Painter painter(painted.renderer);
        painter.SetView({0.f, 0.f}, 1.f, {kView, kView});
        painter.Clear({0.2f, 0.4f, 0.6f, 1.f});
        // Moves from pixels with y down to world units with y up about the view's middle: a centre
        // of 100, 90 becomes -28, 38.
        glm::mat4 place =
            glm::translate(glm::mat4(1.f), glm::vec3(c.centre.x - kView * 0.5f, kView * 0.5f - c.centre.y, 0.f));
        // Multiplied in after the translation, so the sprite turns about its own centre and not
        // about the view's.
        place = glm::rotate(place, glm::radians(c.turn), glm::vec3(0.f, 0.f, 1.f));
        painter.DrawSprite("Star", place, -c.size * 0.5f, c.size * 0.5f, c.colour);
        // Guards the comparison: had the painter let the renderer scale the sprite, both views
        // would agree without a sized copy being tested.
        ASSERT_EQ(painter.Sprites().SizedCount(), 1u) << "the sprite was not drawn from a sized texture";
        // Flushed while the painter and the textures of its cache still exist.
        SDL_RenderFlush(painted.renderer);
    }
    SDL_Surface* loaded = IMG_Load((std::string(MEADOWPOP_ASSET_DIR) + "/sprites/Star.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kDrawPixelFormat, 0);
    SDL_FreeSurface(loaded);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(plain.renderer, converted);
    SDL_FreeSurface(converted);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Adding 0.5 before the cast rounds to the nearest level: 0.5 becomes 128 and 0.25 becomes 64.
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(c.colour.r * 255.f + 0.5f),
                           static_cast<Uint8>(c.colour.g * 255.f + 0.5f),
                           static_cast<Uint8>(c.colour.b * 255.f + 0.5f));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(c.colour.a * 255.f + 0.5f));
    // The colour the painter cleared with, in levels of 255: 0.2, 0.4 and 0.6 are 51, 102 and 153.
    SDL_SetRenderDrawColor(plain.renderer, 51, 102, 153, 255);
    SDL_RenderClear(plain.renderer);
    const SDL_FRect where{c.centre.x - c.size.x * 0.5f, c.centre.y - c.size.y * 0.5f, c.size.x, c.size.y};
    // SDL turns clockwise for a positive angle, while the painter's world has y up and turns the
    // other way, hence the minus.
    SDL_RenderCopyExF(plain.renderer, texture, nullptr, &where, -c.turn, nullptr, SDL_FLIP_NONE);
    SDL_DestroyTexture(texture);
    EXPECT_LE(painted.LargestDifference(plain), c.tolerance);
}

// HangingOverTheEdge spans -50 to 70 across and 190 to 310 down, so it is cut off at the left and
// at the bottom. Turned alone is allowed a difference of one level.
INSTANTIATE_TEST_SUITE_P(
    Placements, SizedSpriteTest,
    ::testing::Values(PlacementCase{"Enlarged", {128.f, 128.f}, {150.f, 150.f}, 0.f, glm::vec4(1.f)},
                      PlacementCase{"ShrunkAndTinted", {100.f, 90.f}, {40.f, 24.f}, 0.f, {1.f, 0.5f, 0.25f, 0.6f}},
                      PlacementCase{"HangingOverTheEdge", {10.f, 250.f}, {120.f, 120.f}, 0.f, glm::vec4(1.f)},
                      PlacementCase{"Turned", {128.f, 128.f}, {100.f, 100.f}, 30.f, {1.f, 1.f, 1.f, 0.8f}, 1}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return param.param.name; });

// Large turning sprites are turned by their nearest texels, which must not show: next to the
// renderer's own smooth turn of the same picture, only edges may differ, by a little: no more on
// average than the smooth turn of the picture scaled first, about two levels.
TEST_F(SpriteCacheTest, ALargeTurnedSpriteLooksAsTheSmoothTurnDoes) {
    constexpr float kSize = 240.f, kTurn = 20.f;
    View painted, smooth;
    {
        Painter painter(painted.renderer);
        painter.SetView({0.f, 0.f}, 1.f, {kView, kView});
        painter.Clear({0.2f, 0.4f, 0.6f, 1.f});
        const glm::mat4 place = glm::rotate(glm::mat4(1.f), glm::radians(kTurn), glm::vec3(0.f, 0.f, 1.f));
        painter.DrawSprite("LightRays", place, glm::vec2(-kSize * 0.5f), glm::vec2(kSize * 0.5f), glm::vec4(1.f));
        SDL_RenderFlush(painted.renderer);
    }
    SDL_Surface* loaded = IMG_Load((std::string(MEADOWPOP_ASSET_DIR) + "/sprites/LightRays.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kDrawPixelFormat, 0);
    SDL_FreeSurface(loaded);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(smooth.renderer, converted);
    SDL_FreeSurface(converted);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(smooth.renderer, 51, 102, 153, 255);
    SDL_RenderClear(smooth.renderer);
    // (256 - 240) / 2 = 8, which centres the picture as the painter does at the world's origin.
    const float corner = (kView - kSize) * 0.5f;
    const SDL_FRect where{corner, corner, kSize, kSize};
    SDL_RenderCopyExF(smooth.renderer, texture, nullptr, &where, -kTurn, nullptr, SDL_FLIP_NONE);
    SDL_DestroyTexture(texture);
    // A mean is used because nearest texels and a smooth turn may differ strongly on single edge
    // pixels, which a limit on the largest difference would not allow.
    EXPECT_LE(painted.MeanDifference(smooth), 2.5);
}

// A dimmer reaching far past the view is copied from a sheet of its colour: it must darken every
// pixel as the renderer's blended fill does, and only the view's pixels.
TEST_F(SpriteCacheTest, ADimmerFromASheetDarkensAsABlendedFillDoes) {
    const glm::vec4 dim{0.f, 0.f, 0.f, 0.7f};
    View painted, filled;
    for (View* view : {&painted, &filled}) {
        // A background of every shade, so a wrong weighting shows somewhere.
        auto* pixels = static_cast<Uint32*>(view->surface->pixels);
        // The shift binds tighter than the OR, so the product's upper 24 bits become the colour
        // and the top byte stays 0xFF. The value depends on i alone, so both views start out the
        // same. Rows of 256 four-byte pixels have no padding, which lets one index run through
        // them all.
        for (int i = 0; i < kView * kView; ++i) pixels[i] = 0xFF000000u | static_cast<Uint32>(i) * 2654435761u >> 8;
    }
    {
        Painter painter(painted.renderer);
        painter.SetView({0.f, 0.f}, 1.f, {kView, kView});
        // 4000 units wide at one pixel per unit, around a view of 256. Clear is not called before
        // it, as that would wipe the shades just written.
        painter.DrawSprite("Pixel", glm::mat4(1.f), glm::vec2(-2000.f), glm::vec2(2000.f), dim);
        EXPECT_EQ(painter.Sprites().SheetCount(), 1u) << "the dimmer was not copied from a sheet";
        SDL_RenderFlush(painted.renderer);
    }
    SDL_SetRenderDrawBlendMode(filled.renderer, SDL_BLENDMODE_BLEND);
    // 0.7 * 255 = 178.5, rounded up to 179.
    SDL_SetRenderDrawColor(filled.renderer, 0, 0, 0, 179);
    SDL_RenderFillRect(filled.renderer, nullptr);
    // One level is left for the two ways of blending to round differently.
    EXPECT_LE(painted.LargestDifference(filled), 1);
}

// The art of a scene left behind must not stay in memory, and must come back as it was.
TEST_F(SpriteCacheTest, ASpriteLongUndrawnIsLetGoAndDrawsAsBeforeWhenDrawnAgain) {
    View view, reference;
    const auto draw = [](Painter& painter, const char* sprite) {
        painter.DrawSprite(sprite, glm::mat4(1.f), glm::vec2(-50.f), glm::vec2(50.f), glm::vec4(1.f));
    };
    Painter painter(view.renderer);
    painter.SetView({0.f, 0.f}, 1.f, {kView, kView});
    draw(painter, "Star");
    // The glow is drawn in each of these frames and the star in none, so the star must go while
    // the glow stays.
    for (int frame = 0; frame < 2000; ++frame) {
        draw(painter, "Glow");
        painter.EndFrame();
    }
    EXPECT_EQ(painter.Sprites().LoadedCount(), 1u) << "the star is still held";
    // Drawing still held back would otherwise land on the surface after it is wiped.
    SDL_RenderFlush(view.renderer);
    // Wiped directly to zero, as SDL creates a surface, so that only the star drawn next can
    // differ from the reference.
    SDL_FillRect(view.surface, nullptr, 0);
    draw(painter, "Star");
    // A painter that has never let a sprite go shows how the star should look.
    Painter fresh(reference.renderer);
    fresh.SetView({0.f, 0.f}, 1.f, {kView, kView});
    draw(fresh, "Star");
    EXPECT_EQ(view.LargestDifference(reference), 0);
}

TEST_F(SpriteCacheTest, ASizeKeptWhileDrawnIsLetGoOnceFramesStopDrawingIt) {
    View view;
    Painter painter(view.renderer);
    painter.SetView({0.f, 0.f}, 1.f, {kView, kView});
    const auto draw = [&](float size) {
        painter.DrawSprite("Star", glm::mat4(1.f), glm::vec2(-size * 0.5f), glm::vec2(size * 0.5f), glm::vec4(1.f));
    };
    for (int frame = 0; frame < 200; ++frame) {
        draw(100.f);
        // The size of 50 is used in the first frame only and has 199 frames to age out, while 100
        // is used in all of them.
        if (frame == 0) draw(50.f);
        painter.EndFrame();
    }
    EXPECT_EQ(painter.Sprites().SizedCount(), 1u) << "the size drawn only once is still kept";
    const SpriteTexture* star = painter.Sprites().Get("Star");
    ASSERT_NE(star, nullptr);
    // At one pixel per unit the painter's sprite of 100 units asks for this same whole picture at
    // 100 by 100, so the call returns the copy it has been drawing from.
    SDL_Texture* kept = painter.Sprites().Sized(star->texture, {0, 0, star->width, star->height}, 100, 100);
    draw(100.f);
    painter.EndFrame();
    // The same pointer after another frame means the copy was found again and not rebuilt.
    EXPECT_EQ(painter.Sprites().Sized(star->texture, {0, 0, star->width, star->height}, 100, 100), kept)
        << "a size drawn every frame is made again";
}

// A label's texture may be written anew, or made again where an old one was: its sized copies
// belong to the picture it had, not to its address.
TEST_F(SpriteCacheTest, AnAdoptedTextureWrittenAnewDrawsItsNewPictureWhenSized) {
    View view;
    SpriteCache cache(view.renderer);
    constexpr int kSide = 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, kDrawPixelFormat);
    // Changes the surface only; a texture gets the new colour through MakeTexture or
    // SDL_UpdateTexture.
    const auto paint = [&](Uint8 r, Uint8 g, Uint8 b) {
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    };
    // Asks for a copy at three times the side, 12 by 12, and reads pixel 6, 6 in its middle. The
    // picture has one colour, so scaling cannot alter what is read there.
    const auto drawnCentre = [&](SDL_Texture* texture) {
        SDL_Texture* sized = cache.Sized(texture, {0, 0, kSide, kSide}, 3 * kSide, 3 * kSide);
        EXPECT_NE(sized, nullptr);
        const SDL_Rect where{0, 0, 3 * kSide, 3 * kSide};
        SDL_RenderCopy(view.renderer, sized, &where, &where);
        SDL_RenderFlush(view.renderer);
        Uint8 r, g, b, a;
        // Row 6, column 6: the pitch in bytes over four gives the pixels in a row.
        SDL_GetRGBA(static_cast<const Uint32*>(view.surface->pixels)[view.surface->pitch / 4 * 6 + 6],
                    view.surface->format, &r, &g, &b, &a);
        return glm::ivec3(r, g, b);
    };
    paint(255, 0, 0);
    SDL_Texture* label = cache.MakeTexture(surface);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(cache.Sized(label, {0, 0, kSide, kSide}, 8, 8), nullptr) << "not adopted yet";
    cache.Adopt(label);
    EXPECT_EQ(drawnCentre(label), glm::ivec3(255, 0, 0));

    paint(0, 0, 255);
    SDL_UpdateTexture(label, nullptr, surface->pixels, surface->pitch);
    // The pointer is the same as before, so it is this second Adopt that tells the cache of the
    // new picture and makes the red copy out of date.
    cache.Adopt(label);
    EXPECT_EQ(drawnCentre(label), glm::ivec3(0, 0, 255)) << "the sized copy of the old picture was drawn";

    // Forget drops the sized copies and what the cache knows of the label. The texture itself
    // stays with the test, which destroys it below.
    cache.Forget(label);
    EXPECT_EQ(cache.SizedCount(), 0u);
    EXPECT_EQ(cache.Sized(label, {0, 0, kSide, kSide}, 3 * kSide, 3 * kSide), nullptr);
    SDL_DestroyTexture(label);
    SDL_FreeSurface(surface);
}

// A piece growing and shrinking draws a new size every frame: the textures of sizes let go are
// drawn into again, and what a larger size left in them must not show.
TEST_F(SpriteCacheTest, ASizeLetGoLendsItsTextureToASmallerSizeWhichDrawsAsOnANewTexture) {
    View reused, fresh;
    const auto draw = [](Painter& painter, float size) {
        painter.SetView({0.f, 0.f}, 1.f, {kView, kView});
        painter.DrawSprite("Star", glm::mat4(1.f), glm::vec2(-size * 0.5f), glm::vec2(size * 0.5f), glm::vec4(1.f));
    };
    Painter painter(reused.renderer);
    const SpriteTexture* star = painter.Sprites().Get("Star");
    ASSERT_NE(star, nullptr);
    const SDL_Rect whole{0, 0, star->width, star->height};
    // Requested from the cache directly to have its pointer at hand; it is never drawn on the
    // view, which stays blank until the size of 140.
    SDL_Texture* larger = painter.Sprites().Sized(star->texture, whole, 150, 150);
    // A hundred frames without use let the size go. SizedCount then no longer counts it, but its
    // texture is kept to be lent out.
    for (int frame = 0; frame < 100; ++frame) painter.EndFrame();
    ASSERT_EQ(painter.Sprites().SizedCount(), 0u);
    draw(painter, 140.f);
    // The same pointer for a smaller size shows that the 150 by 150 texture now holds the picture
    // of 140 by 140.
    EXPECT_EQ(painter.Sprites().Sized(star->texture, whole, 140, 140), larger) << "a texture was made anew";
    Painter other(fresh.renderer);
    draw(other, 140.f);
    // The fresh painter had no larger texture to borrow, so remains of the old picture, at the
    // edges above all, would show as a difference.
    EXPECT_EQ(reused.LargestDifference(fresh), 0);
}

TEST_F(SpriteCacheTest, PictureBytesDrawAsTheSpriteFileWould) {
    std::ifstream file(Resources::AssetDir() + "/sprites/Star.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    // The name returned can be given to DrawSprite in place of a sprite's name.
    const std::string name = MemoryPictures::Add(bytes);
    View fromFile, fromBytes;
    Painter filePainter(fromFile.renderer), bytesPainter(fromBytes.renderer);
    for (Painter* painter : {&filePainter, &bytesPainter}) painter->SetView({0.f, 0.f}, 1.f, {kView, kView});
    filePainter.DrawSprite("Star", glm::mat4(1.f), glm::vec2(-60.f), glm::vec2(60.f), glm::vec4(1.f));
    bytesPainter.DrawSprite(name, glm::mat4(1.f), glm::vec2(-60.f), glm::vec2(60.f), glm::vec4(1.f));
    EXPECT_LE(fromFile.LargestDifference(fromBytes), 1);
    const View blank;
    // Two empty views would pass the comparison above as well, so the picture must also differ
    // clearly from a view on which nothing was drawn.
    EXPECT_GT(fromBytes.LargestDifference(blank), 128) << "the picture was drawn";
}

TEST_F(SpriteCacheTest, BytesThatAreNoPictureDrawNothingAndAreReportedOnce) {
    View view;
    SpriteCache cache(view.renderer);
    // Begins with the eight bytes that mark a PNG, so the data looks like a picture at its start
    // and fails only when it is decoded.
    const std::string garbage = MemoryPictures::Add("\x89PNG\r\n\x1a\n but nothing more");
    // Begins after Add, so the lines counted below come from the lookups alone.
    const LogCapture log;
    EXPECT_EQ(cache.Get(garbage), nullptr);
    EXPECT_EQ(cache.Get(garbage), nullptr);
    EXPECT_EQ(cache.Get("memory:no-such-picture"), nullptr);
    // Three lookups make two lines: one for the broken bytes, whose second lookup is silent, and
    // one for the name that was never added.
    ASSERT_EQ(log.Lines().size(), 2u) << log.Text();
    EXPECT_TRUE(log.Contains("no picture")) << log.Text();
}

}  // namespace
