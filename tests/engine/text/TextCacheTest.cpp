/*
 * Counts cache hits, misses and stored textures to show that a label is rendered once and reused
 * while its text and font size stay the same. Labels are drawn by WorldRenderer through a painter
 * whose software renderer draws into a surface in memory, so these tests need no window of their
 * own.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/WorldRenderer.h"
#include "engine/text/Text.h"
#include "engine/text/TextCache.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

class TextCacheTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        painter = std::make_unique<Painter>(renderer);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the painter uses the renderer, and the
        // renderer draws into the surface.
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        UiFixture::TearDown();
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
};

TEST_F(TextCacheTest, ALabelIsRenderedOnceWhateverItsColour) {
    auto* label = Element<Text>("label", nullptr, {400.f, 100.f});
    label->text = "Level 7";
    WorldRenderer::Render(*painter);
    // Colour, alpha and scale change but the string and font size don't, so the second frame has
    // to be the one hit.
    label->color = {1.f, 0.f, 0.f, 0.5f};
    label->transform().localScale = {0.5f, 0.5f, 1.f};  // a panel growing in
    WorldRenderer::Render(*painter);
    EXPECT_EQ(painter->Texts().Misses(), 1u);
    EXPECT_EQ(painter->Texts().Hits(), 1u);

    label->text = "Level 8";
    WorldRenderer::Render(*painter);
    label->fontSize = 20;
    WorldRenderer::Render(*painter);
    // The first frame missed once; the new string and the new size add one each, which makes 3.
    EXPECT_EQ(painter->Texts().Misses(), 3u) << "a new string or size is rendered anew";
}

// The software renderer would otherwise scale it through a scratch surface on every frame.
TEST_F(TextCacheTest, ALabelDrawnAtAnotherSizeIsScaledOnceWhileItIsDrawnSo) {
    auto* label = Element<Text>("label", nullptr, {400.f, 100.f});
    label->text = "Level 7";
    label->transform().localScale = {0.8f, 0.8f, 1.f};
    for (int frame = 0; frame < 3; ++frame) {
        WorldRenderer::Render(*painter);
        painter->EndFrame();
    }
    // Three frames at the same 0.8 scale have to share a single sized copy.
    EXPECT_EQ(painter->Sprites().SizedCount(), 1u);
    painter.reset();  // the label's texture goes, and its sized copy with it: no leak under the sanitizer
}

TEST_F(TextCacheTest, EmptyTextDrawsNothing) {
    TextStyle style;
    EXPECT_EQ(painter->Texts().Get("", style), nullptr);
    const TextTexture* texture = painter->Texts().Get("Wrapped text", style);
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->width, 0);
    // Only the second string is stored; the empty one left no entry behind.
    EXPECT_EQ(painter->Texts().Size(), 1u);
}

}  // namespace
