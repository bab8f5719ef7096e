#pragma once
#include <gtest/gtest.h>

#include "game/boosters/PanelLevelInfo.h"
#include "game/frame/ManagerPanel.h"
#include "support/GameHarness.h"

// A level chosen on the map first shows its information panel; this waits for it and presses Play.
inline void PlayFromLevelInfo(GameHarness& game) {
    ASSERT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo); }, 3.0));
    game.StepSeconds(0.6);
    ManagerPanel::Instance()
        ->panelResourcesDictionary.at(PanelType::PanelLevelInfo)
        ->GetComponent<PanelLevelInfo>()
        ->ButtonPlay();
}
