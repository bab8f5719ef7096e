#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/SimBot.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawFormat.h"
#include "engine/render/FrameWatch.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldRenderer.h"
#include "game/frame/ManagerPanel.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/scenes/SceneLauncherGame.h"
#include "support/GameHarness.h"

namespace {

// The whole view drawn by a software renderer of its own, as the window draws it.
class View {
public:
    View()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, engine::Screen::width, engine::Screen::height, 32,
                                                  engine::kDrawPixelFormat)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          painter_(std::make_unique<engine::Painter>(renderer_)) {}
    ~View() {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The view pixels drawn.
    engine::Painter::PixelArea Draw(engine::FrameWatch* watch) {
        const engine::Painter::PixelArea drawn = engine::WorldRenderer::Render(*painter_, watch);
        SDL_RenderFlush(renderer_);
        return drawn;
    }
    bool SameAs(const View& other) const {
        return std::memcmp(surface_->pixels, other.surface_->pixels,
                           static_cast<std::size_t>(surface_->pitch) * surface_->h) == 0;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<engine::Painter> painter_;
};

struct SceneCase {
    const char* name;
    SceneName scene;
    int level = 0;
    // Something on it pulses while it is left alone, which only part of the view shows.
    bool pulsesAtRest = false;
    // Done once the scene has settled: a touch, a panel.
    std::function<void(GameHarness&)> act;
};

void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

class FrameWatchTest : public ::testing::TestWithParam<SceneCase> {};

// A frame the watch holds back, or lets through only in part, leaves on the view what drawing it
// whole would have drawn: frame by frame, through a scene's entrance, its rest, and what a touch sets
// moving, the view drawn only where the watch finds it changed matches the view drawn every frame,
// pixel for pixel.
TEST_P(FrameWatchTest, AViewDrawnOnlyWhenItChangesMatchesOneDrawnEveryFrame) {
    GameHarness game;
    game.AskNext({.level = GetParam().level});
    game.OpenScene(GetParam().scene);
    View everyFrame, whenChanged;
    engine::FrameWatch watch;
    const engine::Painter::PixelArea whole{0, 0, engine::Screen::width, engine::Screen::height};
    int held = 0, parts = 0, frame = 0;
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            game.Step();
            everyFrame.Draw(nullptr);
            const engine::Painter::PixelArea drawn = whenChanged.Draw(&watch);
            if (drawn.w == 0) ++held;
            else if (drawn != whole) ++parts;
            ASSERT_TRUE(whenChanged.SameAs(everyFrame)) << "frame " << frame;
        }
    };
    step(150);
    EXPECT_GT(held + parts, 0) << "the settled scene was drawn whole every frame";
    if (GetParam().pulsesAtRest) {
        EXPECT_GT(parts, 0) << "the pulse was drawn with the whole view";
    }
    if (GetParam().act) {
        GetParam().act(game);
        step(150);
    }
}

const SceneCase kScenes[] = {
    {"Title", SceneName::Main, 0, true, {}},
    {"TitleWithSettings", SceneName::Main, 0, true,
     [](GameHarness&) { ManagerPanel::Instance()->EnterPanel(PanelType::PanelSetting); }},
    {"Map", SceneName::Level, 0, true, {}},
    {"LevelAfterATap", SceneName::Game, 10, false,
     [](GameHarness& game) {
         const std::optional<glm::ivec2> tap = SimBot::ChooseTap(*SceneLauncherBase::LevelInPlay());
         ASSERT_TRUE(tap);
         game.TapCell(tap->x, tap->y);
     }},
    {"Farm", SceneName::Farm, 0, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Scenes, FrameWatchTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& scene) { return std::string(scene.param.name); });

}  // namespace
