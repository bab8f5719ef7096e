/*
 * Runs the farm scene: entering it starts the music, records Farm as the current scene and then
 * initialises the displays, while the quit handler loads the level scene.
 */
#include "game/frame/SceneLauncherFarm.h"

#include "engine/SceneManager.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/SceneRoots.h"

void SceneLauncherFarm::OnSceneEnter() {
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Farm;
    UIBaseInit();
}

void SceneLauncherFarm::UIBaseInit() { InitDisplaysUnder("/FarmScene"); }

void SceneLauncherFarm::ButtonQuitFarm() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene::Instance()->LoadScene(SceneName::Level);
}

namespace {
void BuildFarmScene() {
    CreateSceneCamera();
    CreateSceneRoot("FarmScene")->AddComponent<SceneLauncherFarm>();
}
// The comma operator discards the result of Register and yields true, so the builder is registered
// while this constant is initialised.
const bool registered = (engine::SceneManager::Register(SceneFileName(SceneName::Farm), BuildFarmScene), true);
}  // namespace
