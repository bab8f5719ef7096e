/*
 * Declares the level scene's launcher, which fills in the entry hooks of the base class.
 */
#pragma once
#include "game/frame/SceneLauncherBase.h"

class SceneLauncherLevel : public SceneLauncherBase {
public:
    void OnSceneEnter() override;
    void UIBaseInit() override;
};
