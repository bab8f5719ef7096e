/*
 * Enters the game scene by settling the level, creating the match controller, initialising the
 * displays and only then starting the match coroutine.
 */
#include "game/frame/SceneLauncherGame.h"

#include "engine/SceneManager.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/SceneRoots.h"
#include "game/match/MatchController.h"

void SceneLauncherGame::OnSceneEnter() {
    // Zero or less keeps the level index already stored in the player's data.
    if (levelIndex > 0) ManagerData::Instance()->dataLevel.currentLevelIndex = levelIndex;
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Game;
    GameInit();
    UIBaseInit();
    if (MatchController* controller = MatchController::Instance.Get()) controller->StartCoroutine(controller->GameStart());
}

void SceneLauncherGame::UIBaseInit() { InitDisplaysUnder("/GameScene"); }

void SceneLauncherGame::GameInit() {
    engine::GameObject* object = engine::GameObject::Create("MatchController");
    object->AddComponent<MatchController>()->Init();
}

namespace {
void BuildGameScene() {
    CreateSceneCamera();
    // The static index is copied when the scene is built, so a caller must set it before loading
    // the scene.
    CreateSceneRoot("GameScene")->AddComponent<SceneLauncherGame>()->levelIndex = SceneLauncherGame::sceneLevelIndex;
}
const bool registered = (engine::SceneManager::Register(SceneFileName(SceneName::Game), BuildGameScene), true);
}  // namespace
