/*
 * Ties the game to the engine in one call: the registration function of each folder runs in a
 * fixed order, and the scene builders are handed to the scene manager last. A function-local
 * static guards the whole run, so a repeated call does nothing.
 */
#include "game/scenes/Registry.h"

#include "engine/core/SceneManager.h"
#include "game/board/Registry.h"
#include "game/bombs/Registry.h"
#include "game/boosters/Registry.h"
#include "game/data/Registry.h"
#include "game/economy/Registry.h"
#include "game/farm/Registry.h"
#include "game/frame/Registry.h"
#include "game/map/Registry.h"
#include "game/match/Registry.h"
#include "game/pieces/Registry.h"
#include "game/platform/Registry.h"
#include "game/replay/Registry.h"
#include "game/scenes/SceneLauncherEditor.h"
#include "game/scenes/SceneLauncherFarm.h"
#include "game/scenes/SceneLauncherGame.h"
#include "game/scenes/SceneLauncherLevel.h"
#include "game/scenes/SceneLauncherMain.h"
#include "game/types/SceneName.h"
#include "game/ui/Registry.h"

namespace {
void RegisterScenes() {
    // Pairs a scene's stored name with the static function that creates its objects. A new scene
    // needs its own pair here before it can be built by name.
    engine::SceneManager::Register(SceneFileName(SceneName::Main), &SceneLauncherMain::BuildScene);
    engine::SceneManager::Register(SceneFileName(SceneName::Level), &SceneLauncherLevel::BuildScene);
    engine::SceneManager::Register(SceneFileName(SceneName::Game), &SceneLauncherGame::BuildScene);
    engine::SceneManager::Register(SceneFileName(SceneName::Farm), &SceneLauncherFarm::BuildScene);
    engine::SceneManager::Register(SceneFileName(SceneName::Editor), &SceneLauncherEditor::BuildScene);
}
}  // namespace

void RegisterGame() {
    // The promotion's rotations would be added twice.
    static const bool registered = [] {
        RegisterFrame();
        RegisterData();
        RegisterPlatform();
        RegisterUi();
        RegisterEconomy();
        RegisterBoard();
        RegisterBombs();
        RegisterPieces();
        RegisterMatch();
        RegisterBoosters();
        RegisterMap();
        RegisterFarm();
        RegisterReplay();
        RegisterScenes();
        // The value only gives the static something to hold; the language runs its initialiser
        // once, even when two threads arrive together.
        return true;
    }();
    (void)registered;
}
