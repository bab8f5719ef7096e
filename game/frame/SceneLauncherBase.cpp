/*
 * Forwards the component callbacks Start and Update to the scene hooks OnSceneEnter and
 * OnSceneUpdate, and gives launchers a shared way to initialise the displays under their root.
 */
#include "game/frame/SceneLauncherBase.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/frame/UIBase.h"

void SceneLauncherBase::Start() { OnSceneEnter(); }

void SceneLauncherBase::Update() { OnSceneUpdate(); }

void SceneLauncherBase::InitDisplaysUnder(const std::string& rootPath) {
    engine::GameObject* root = engine::GameObject::Find(rootPath);
    if (!root) {
        engine::Log::Error("scene root " + rootPath + " is missing");
        return;
    }
    for (UIBase* display : root->GetComponentsInChildren<UIBase>(true)) display->Init();
}
