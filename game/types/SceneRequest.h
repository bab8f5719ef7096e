#pragma once
#include <array>
#include <cstdint>
#include <optional>

// What a scene asks of the next one, handed over with the change of scene.
struct SceneRequest {
    // The Game and Editor scenes open this level instead of the current one (0: the current).
    int level = 0;
    // The pre-level tools chosen for the level the Game scene opens.
    std::array<bool, 3> preLevelTools{};
    // The seed that level's dice start from. None: in a game that keeps its plays the level draws a
    // seed of its own, so that its play can be watched again; otherwise the dice run on from where
    // they are and the play is not kept.
    std::optional<std::uint32_t> seed{};
    // The map, on entry after a level: move on to the next level, open the same level's information
    // again, ask for a rating first, show the next level being unlocked.
    bool mapNext = false;
    bool mapRetry = false;
    bool mapRate = false;
    bool mapUnlockLevel = false;
    // The map shows this level instead of the frontier (0: the frontier); for development.
    int mapLevel = 0;
};
