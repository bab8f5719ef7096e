#pragma once
#include "game/frame/UIBase.h"

class MatchController;

// A display of the level being played. Once the level is built, its scene hands it the level in
// place of Init; from then on it shows what the level's rules announce.
class LevelDisplay : public UIBase {
public:
    virtual void ShowLevel(MatchController& level) = 0;
};
