#include "game/scenes/SceneLauncherEditor.h"

#include <charconv>

#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherGame.h"
#include "game/scenes/SceneRoots.h"
#include "game/ui/UISettingButton.h"

void SceneLauncherEditor::OnSceneEnter() {
    ManagerAudio::Instance()->PlayMusic(MusicName::BGM);
    ManagerScene::Instance()->NowSceneName = SceneName::Editor;
    MatchController* controller = SceneLauncherGame::GameInit();
    if (!controller) return;
    UIBaseInit();
    controller->StartCoroutine(controller->GameStart());
}

void SceneLauncherEditor::UIBaseInit() { InitDisplaysUnder("/EditorScene"); }

void SceneLauncherEditor::ReLoad() {
    int level = 0;
    const char* end = inputField.data() + inputField.size();
    auto [ptr, ec] = std::from_chars(inputField.data(), end, level);
    if (ec != std::errc() || ptr != end) {
        engine::Log::Error("editor: '" + inputField + "' is not a level number");
        return;
    }
    ManagerData::Instance()->dataLevel.currentLevelIndex = level;
    MatchController* controller = MatchController::Instance.Get();
    if (!controller) return;
    controller->RecycleItemAndSlot();
    controller->Init();
    if (!controller->matchMap) return;
    UIBaseInit();
    controller->StartCoroutine(controller->GameStart());
}

namespace {
void BuildEditorScene() {
    CreateSceneCamera();
    engine::GameObject* root = CreateSceneRoot("EditorScene");
    root->AddComponent<SceneLauncherEditor>();
    engine::GameObject* canvas = UiBuild::Canvas("Canvas", engine::SortingLayers::Default, 0, root)->gameObject;
    UISettingButton::Create(canvas, {290.f, 570.f});
}
const bool registered = (engine::SceneManager::Register(SceneFileName(SceneName::Editor), BuildEditorScene), true);
}  // namespace
