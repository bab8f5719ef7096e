#pragma once
#include "game/frame/PanelBase.h"

// Invites the player to rate the game. Rating ends the invitations for good; closing the panel
// leaves them to come back at the next moment.
class PanelRate : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    void ButtonRate();
};
