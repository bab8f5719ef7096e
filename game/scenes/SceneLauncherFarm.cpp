#include "game/scenes/SceneLauncherFarm.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/scenes/SceneRoots.h"
#include "game/ui/UISettingButton.h"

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
    engine::GameObject* root = CreateSceneRoot("FarmScene");
    root->AddComponent<SceneLauncherFarm>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    // Waits for: the farm screen; until then the scene holds only its settings button.
    UISettingButton::Create(canvas, {290.f, 570.f});
}
const bool registered = (engine::SceneManager::Register(SceneFileName(SceneName::Farm), BuildFarmScene), true);
}  // namespace
