#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/SceneRequest.h"

class MatchController;
namespace engine {
class GameObject;
}

class SceneLauncherGame : public SceneLauncherBase {
public:
    // Builds the scene's objects; registered under the scene's stored name.
    static void BuildScene();
    void OnSceneEnter() override;
    void UIBaseInit() override;
    MatchController* Level() const override { return level_.Get(); }

    // Creates the level controller, which loads the current level and builds the board; nullptr when
    // the level could not be read.
    static MatchController* GameInit();
    // The level's displays around the board (moves, goals, score, stars, the settings button, the
    // tutorial's text box, the goals announcement) and, `withTools`, the in-level tools under it.
    static void BuildHud(engine::GameObject& root, engine::GameObject& canvas, bool withTools);

private:
    static std::optional<std::uint32_t> TakeLevelSeed(const SceneRequest& asked);

    // The level this scene made, which its displays are handed.
    engine::Weak<MatchController> level_;
};
