#include "game/scenes/SceneLauncherLevel.h"

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/map/UILevelList.h"
#include "game/scenes/SceneRoots.h"

void SceneLauncherLevel::OnSceneEnter() {
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Level;
    UIBaseInit();
}

void SceneLauncherLevel::UIBaseInit() { InitDisplaysUnder("/LevelScene"); }

namespace {
void BuildLevelScene() {
    CreateSceneCamera();
    engine::GameObject* root = CreateSceneRoot("LevelScene");
    root->AddComponent<SceneLauncherLevel>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    // Waits for: the level map; until then the open levels are a plain list.
    UiBuild::Stretched(canvas, "Background")->AddComponent<engine::Image>()->sprite = "BackgroundLevel";
    UILevelList::Create(canvas);
    engine::Resources::Instantiate("Prefab/UI/UILife", canvas);
    engine::Resources::Instantiate("Prefab/UI/UIGold", canvas);
}
const bool registered = (engine::SceneManager::Register(SceneFileName(SceneName::Level), BuildLevelScene), true);
}  // namespace
