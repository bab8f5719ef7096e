/*
 * Draws a small board scene twice per frame, once through a view whose StillCache may keep the
 * pictures marked still, and once through a reference view where nothing is marked. The two
 * surfaces must hold the same bytes after each step, so keeping pictures may never alter the
 * result. The cached view must also report whether it copied kept pixels or drew the cells anew.
 * The steps share one fixture and run in order, since each one starts from the picture and the
 * cache that the step before left behind.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawFormat.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/StillCache.h"
#include "engine/services/Resources.h"

using namespace engine;

namespace {

constexpr int kView = 256;

// A sprite placed in view pixels (the view is one pixel per unit, centred on the origin).
struct Picture : Drawable {
    std::string sprite;
    glm::vec2 centre{0.f};
    glm::vec2 size{0.f};
    glm::vec4 colour{1.f};
    bool still = false;

    // The sprite hangs half its size to either side of the centre: a 60 unit picture centred at x
    // = -60 covers -90 to -30.
    void Draw(Painter& painter) const override {
        const glm::mat4 place = glm::translate(glm::mat4(1.f), glm::vec3(centre, 0.f));
        painter.DrawSprite(sprite, place, -size * 0.5f, size * 0.5f, colour);
    }
    bool IsStill() const override { return still; }
};

Picture Make(const std::string& sprite, glm::vec2 centre, glm::vec2 size, bool still = false) {
    Picture picture;
    picture.sprite = sprite;
    picture.centre = centre;
    picture.size = size;
    picture.still = still;
    return picture;
}

// A software-drawn view of its own, as the headless backend draws.
struct View {
    // The renderer draws into this surface, so the surface has to be declared, and thereby
    // created, first.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kView, kView, 32, kDrawPixelFormat);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Painter* painter = nullptr;
    View() {
        painter = new Painter(renderer);
        painter->SetView({0.f, 0.f}, 1.f, {kView, kView});
    }
    // Teardown runs against the order of creation, because the painter uses the renderer and the
    // renderer draws into the surface.
    ~View() {
        delete painter;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Frame(const std::vector<const Picture*>& pictures) {
        std::vector<DrawItem> items;
        // The running index sets each item apart and follows the order of the list, so later
        // pictures lie over earlier ones.
        for (const Picture* picture : pictures) items.push_back({0, 0, items.size(), picture});
        painter->Clear({0.f, 0.f, 0.f, 1.f});
        painter->Stills().Draw(*painter, items);
        // SDL may batch drawing commands, so they are flushed here to make sure the pixels are in
        // the surface before SamePixels reads its memory.
        SDL_RenderFlush(renderer);
        painter->EndFrame();
    }
    // Both surfaces have the same size and format, so comparing pitch times height bytes covers
    // every row of each.
    bool SamePixels(const View& other) const {
        return std::memcmp(surface->pixels, other.surface->pixels, static_cast<std::size_t>(surface->pitch) * kView) ==
               0;
    }
};

// The board of a level in small: a background, cells that stand still over it, a piece that moves
// over them, and a light beneath the cells that changes now and then.
class StillCacheTest : public ::testing::Test {
public:
    void SetUp() override {
        Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
        background = Make("BackgroundMain", {0.f, 0.f}, {kView, kView});
        // This light has the place and size of the first cell and so lies wholly beneath it. The
        // other one spans y = 85 to 115, while the cells reach only from -30 to 30.
        light = Make("Glow", {-60.f, 0.f}, {60.f, 60.f});
        farLight = Make("Glow", {0.f, 100.f}, {30.f, 30.f});
        // The centres fall at x = -60, 0 and 60, so the three cells meet edge to edge from -90 to
        // 90.
        for (int i = 0; i < 3; ++i) cells.push_back(Make("SlotNormal", {-60.f + 60.f * i, 0.f}, {60.f, 60.f}, true));
        piece = Make("Star", {0.f, -20.f}, {40.f, 40.f});
    }
    // The pointers lead into the fixture's own members and into the cells vector, so the list is
    // built afresh for each use and must not outlive a change to the cells.
    std::vector<const Picture*> Scene() const {
        std::vector<const Picture*> scene{&background, &light, &farLight};
        for (const Picture& cell : cells) scene.push_back(&cell);
        scene.push_back(&piece);
        return scene;
    }
    // Draws a frame with the cache and one of the same pictures, none of them still, without it.
    void Frame() {
        cached.Frame(Scene());
        std::vector<Picture> plain;
        for (const Picture* picture : Scene()) plain.push_back(*picture), plain.back().still = false;
        std::vector<const Picture*> pointers;
        // Addresses are taken only once the vector is full, because a push_back that reallocates
        // would leave earlier pointers dangling.
        for (const Picture& picture : plain) pointers.push_back(&picture);
        reference.Frame(pointers);
    }

    Picture background, light, farLight, piece;
    std::vector<Picture> cells;
    View cached, reference;
};

TEST_F(StillCacheTest, KeptCellsAreCopiedBackUntilTheyOrWhatLiesBeneathThemChange) {
    struct Step {
        const char* name;
        // The change gets the fixture as a StillCacheTest reference, not as the class of this
        // test, which is why the fixture's members have to be public.
        void (*change)(StillCacheTest&);
        bool copied;
    };
    const std::vector<Step> steps = {
        {"first frame", [](StillCacheTest&) {}, false},
        {"nothing changed", [](StillCacheTest&) {}, true},
        {"a piece moved over the cells", [](StillCacheTest& t) { t.piece.centre.x += 13.f; }, true},
        {"a light elsewhere faded", [](StillCacheTest& t) { t.farLight.colour.a = 0.5f; }, true},
        {"the light beneath a cell faded", [](StillCacheTest& t) { t.light.colour.a = 0.4f; }, false},
        {"kept again", [](StillCacheTest&) {}, true},
        {"a cell was tinted",
         [](StillCacheTest& t) {
             t.cells[1].colour = {1.f, 0.5f, 0.5f, 1.f};
         },
         false},
        {"a cell moved", [](StillCacheTest& t) { t.cells[2].centre.y += 3.f; }, false},
        {"a cell left", [](StillCacheTest& t) { t.cells.pop_back(); }, false},
        {"kept at last", [](StillCacheTest&) {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*this);
        Frame();
        // The cells follow one another in the draw list with nothing between them, so when they
        // are kept they come back as a single run.
        EXPECT_EQ(cached.painter->Stills().CopiedRuns(), step.copied ? 1 : 0);
        EXPECT_TRUE(cached.SamePixels(reference)) << "the frame differs from one drawn without keeping";
    }
}

}  // namespace
