#pragma once
#include <string>

#include "engine/GameObject.h"

// What every scene starts with: the main camera, and the root object its launcher searches.
engine::GameObject* CreateSceneCamera();
engine::GameObject* CreateSceneRoot(const std::string& name);
