/*
 * Declares the main scene's launcher, which adds a play handler to the entry hooks.
 */
#pragma once
#include "game/frame/SceneLauncherBase.h"

class SceneLauncherMain : public SceneLauncherBase {
public:
    void OnSceneEnter() override;
    void UIBaseInit() override;
    void ButtonPlay();
};
