/*
 * Draws a single orange square with a headless backend, saves the frame as a PNG and reads it back
 * with SDL_image to check its size and that more than one colour is in it. The world is stepped
 * one frame, then presented, and only then saved. A second test checks that saving to a path that
 * cannot be written is reported by the return value.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "engine/core/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"

using namespace engine;

namespace {

class HeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    }
    void TearDown() override {
        World::Reset();
        // The view size is static and outlives a test, so 720 by 1280 is put back for whichever
        // test runs next in this process.
        Screen::width = 720;
        Screen::height = 1280;
    }
};

TEST_F(HeadlessBackendTest, ScreenshotHasTheViewSizeAndShowsTheScene) {
    auto backend = CreateHeadlessBackend(90, 160);
    auto* square = GameObject::Create("square")->AddComponent<SpriteRenderer>();
    square->sprite = "Pixel";
    square->color = {1.f, 0.5f, 0.f, 1.f};
    square->size = {4.f, 4.f};
    World::Get().Frame(Time::fixedStep);
    backend->Present();

    const std::string path = (std::filesystem::path(::testing::TempDir()) / "headless_scene.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(picture->w, 90);
    EXPECT_EQ(picture->h, 160);
    std::set<Uint32> colours;
    // The pitch counts bytes and an RGBA32 pixel takes four, so pitch / 4 is the step from row to
    // row in whole pixels.
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            colours.insert(static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x]);
    EXPECT_GE(colours.size(), 2u) << "the orange square on the black background";
    SDL_FreeSurface(picture);
    std::filesystem::remove(path);
}

TEST_F(HeadlessBackendTest, ScreenshotToAnUnwritablePathFails) {
    auto backend = CreateHeadlessBackend(16, 16);
    EXPECT_FALSE(backend->SaveScreenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
