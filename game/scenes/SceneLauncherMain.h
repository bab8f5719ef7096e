/*
 * Declares the Main scene's launcher, whose OnDestroy undoes a setting made on entry.
 */
#pragma once
#include "game/scenes/SceneLauncherBase.h"

class SceneLauncherMain : public SceneLauncherBase {
public:
    void OnSceneEnter() override;
    void OnDestroy() override;
    void UIBaseInit() override;
    void ButtonPlay();
};
