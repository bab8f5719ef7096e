#pragma once
#include <string>

#include "engine/core/GameObject.h"

// What every scene starts with: the main camera, and the root object its launcher searches (made
// next to the scene object "SystemNotify" that hears the host).
engine::GameObject* CreateSceneCamera();
engine::GameObject* CreateSceneRoot(const std::string& name);
