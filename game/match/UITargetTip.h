#pragma once
#include "game/match/TargetIcons.h"

namespace engine {
class GameObject;
}

// The goals announced at the start of a level: a card that drops in from above the screen, shows
// every goal and leaves the same way.
class UITargetTip : public TargetIcons {
public:
    // Holds the icons; its own layout places them.
    engine::GameObject* targetSlotSlot = nullptr;

    void ShowLevel(MatchController& level) override;
    // Drops the card onto the screen (true) or sends it back up (false).
    void ShowTip(bool isShow);
};
