#pragma once
#include "engine/core/Handle.h"
#include "game/frame/PanelBase.h"

class MatchController;

// A panel that acts on the level being played: the scene that made the level hands it over each
// time the panel is entered.
class LevelPanel : public PanelBase {
public:
    void ShowLevel(MatchController& shown);

protected:
    engine::Weak<MatchController> shownLevel;
};
