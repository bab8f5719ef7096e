/*
 * Enters the level scene by starting the music, then recording the scene name, then initialising
 * the displays, so their Init already sees Level in NowSceneName.
 */
#include "game/frame/SceneLauncherLevel.h"

#include "engine/SceneManager.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/SceneRoots.h"

void SceneLauncherLevel::OnSceneEnter() {
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Level;
    UIBaseInit();
}

// The path must match the root name used in BuildLevelScene, or no display gets initialised.
void SceneLauncherLevel::UIBaseInit() { InitDisplaysUnder("/LevelScene"); }

namespace {
void BuildLevelScene() {
    CreateSceneCamera();
    CreateSceneRoot("LevelScene")->AddComponent<SceneLauncherLevel>();
}
const bool registered = (engine::SceneManager::Register(SceneFileName(SceneName::Level), BuildLevelScene), true);
}  // namespace
