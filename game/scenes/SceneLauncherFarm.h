/*
 * A launcher that overrides the base's scene entry and display setup.
 */
#pragma once
#include "game/scenes/SceneLauncherBase.h"

class SceneLauncherFarm : public SceneLauncherBase {
public:
    void OnSceneEnter() override;
    void UIBaseInit() override;
    void ButtonQuitFarm();
};
