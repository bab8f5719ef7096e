#pragma once
#include "game/scenes/SceneLauncherBase.h"

class SceneLauncherMain : public SceneLauncherBase {
public:
    // Builds the scene's objects; registered under the scene's stored name.
    static void BuildScene();
    void OnSceneEnter() override;
    void UIBaseInit() override;
    void ButtonPlay();
};
