#pragma once
#include <string>

#include "game/scenes/SceneLauncherBase.h"

class SceneLauncherEditor : public SceneLauncherBase {
public:
    // Text of the level-number field.
    std::string inputField;

    void OnSceneEnter() override;
    void UIBaseInit() override;
    // Reloads the typed level in place, without a scene change.
    void ReLoad();
};
