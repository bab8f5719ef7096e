/*
 * Creates the objects the scene builders begin with: a camera, and a named root beside a
 * SystemNotify instance.
 */
#include "game/scenes/SceneRoots.h"

#include "engine/render/Camera.h"
#include "engine/services/Resources.h"
#include "game/fx/SetCameraSize.h"

engine::GameObject* CreateSceneCamera() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform.localPosition = {0.f, 0.f, 10.f};
    // Both components are added while the object is inactive, so it first goes live with the
    // camera and its sizing in place.
    camera->SetActive(false);
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<SetCameraSize>();
    camera->SetActive(true);
    return camera;
}

engine::GameObject* CreateSceneRoot(const std::string& name) {
    engine::Resources::Instantiate("Prefab/Platform/SystemNotify");
    return engine::GameObject::Create(name);
}
