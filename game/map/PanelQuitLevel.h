#pragma once
#include "game/frame/PanelBase.h"

// Asks before a level is left early; leaving counts as a failure.
class PanelQuitLevel : public PanelBase {
public:
    void ButtonQuit();
};
