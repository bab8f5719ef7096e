#pragma once
#include "game/match/LevelPanel.h"

// Asks before a level is left early; leaving counts as a failure.
class PanelQuitLevel : public LevelPanel {
public:
    static void BuildTemplate(engine::GameObject& root);
    void ButtonQuit();
    // Leaves `level` (if any) as its Quit button does: lost, and the failure panel opens.
    static void QuitLevel(MatchController* level);
};
