#pragma once
#include "engine/core/Component.h"

class UIMap;

// The map by keys: Page Up and Page Down glide it a screen up or down (a controller's shoulders),
// Home back to the current level, and the focus follows to the open level button nearest the
// middle of the screen (the ring goes while none is in sight). It waits while a panel is open or the map takes no touches (an unlock
// playing).
class MapKeys : public engine::Component {
public:
    static constexpr float kPageShare = 0.8f;  // of the screen's height
    static constexpr float kGlideTime = 0.3f;

    void Update() override;

private:
    void Glide(float distance, int levelToFocus);
    void FocusNearestLevel(int level) const;
    bool gliding_ = false;
};
