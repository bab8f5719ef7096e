/*
 * Runs the main scene, whose play handler sounds a click and loads the level scene.
 */
#include "game/frame/SceneLauncherMain.h"

#include "engine/SceneManager.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/SceneRoots.h"

void SceneLauncherMain::OnSceneEnter() {
    // The displays come first here, so their Init runs before the music is requested and while
    // NowSceneName still holds its earlier value.
    UIBaseInit();
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Main;
}

void SceneLauncherMain::UIBaseInit() { InitDisplaysUnder("/MainScene"); }

void SceneLauncherMain::ButtonPlay() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene::Instance()->LoadScene(SceneName::Level);
}

namespace {
void BuildMainScene() {
    CreateSceneCamera();
    CreateSceneRoot("MainScene")->AddComponent<SceneLauncherMain>();
}
const bool registered = (engine::SceneManager::Register(SceneFileName(SceneName::Main), BuildMainScene), true);
}  // namespace
