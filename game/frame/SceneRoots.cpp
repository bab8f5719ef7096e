/*
 * Creates plain objects for the scene builders: the camera object gets its Camera component here,
 * while the root stays bare until the caller adds a launcher.
 */
#include "game/frame/SceneRoots.h"

#include "engine/Camera.h"

engine::GameObject* CreateSceneCamera() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform.localPosition = {0.f, 0.f, 10.f};
    camera->AddComponent<engine::Camera>();
    return camera;
}

engine::GameObject* CreateSceneRoot(const std::string& name) { return engine::GameObject::Create(name); }
