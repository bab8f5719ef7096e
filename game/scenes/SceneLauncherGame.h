#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "game/scenes/SceneLauncherBase.h"

class MatchController;
namespace engine {
class GameObject;
}

class SceneLauncherGame : public SceneLauncherBase {
public:
    // Builds the scene's objects; registered under the scene's stored name.
    static void BuildScene();
    // The level the scene opens on, replacing the current level when above 0; the scene builder sets
    // it from `sceneLevelIndex` (0 in normal play, the --level option in development).
    int levelIndex = 0;
    // Taken by the next Game scene built, so that the level buttons choose the levels after it.
    static inline int sceneLevelIndex = 0;
    // The seed the next level's dice start from, taken by it. None: in a game that keeps its plays
    // the level draws a seed of its own, so that its play can be watched again; otherwise the dice
    // run on from where they are and the play is not kept.
    static inline std::optional<std::uint32_t> sceneSeed;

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
    static std::optional<std::uint32_t> TakeLevelSeed();

    // The level this scene made, which its displays are handed.
    engine::Weak<MatchController> level_;
};
