#pragma once
#include "game/frame/PanelBase.h"

// The level failed panel: a failure costs a life unless unlimited lives are running; the player
// tries again or goes back to the map.
class PanelFail : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    void OnEnter() override;
    // Back to the map, which opens the same level's information at once when `isRetry` is set.
    void ButtonRetry(bool isRetry);
};
