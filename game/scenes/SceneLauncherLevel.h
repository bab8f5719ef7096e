/*
 * Declares the Level scene's launcher, which overrides entry and display setup.
 */
#pragma once
#include "game/scenes/SceneLauncherBase.h"

class SceneLauncherLevel : public SceneLauncherBase {
public:
    void OnSceneEnter() override;
    void UIBaseInit() override;
};
