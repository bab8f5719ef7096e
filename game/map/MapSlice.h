#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/map/MapPath.h"

namespace engine {
class GameObject;
}
class LevelButton;

// One of the three stretches of map art that, moved by whole cycles, show the whole map. Its buttons
// are numbered by the cycle it shows.
class MapSlice : public engine::Component {
public:
    static constexpr int totalLevelButtonCount = MapPath::kButtonsPerCycle;
    static constexpr int kNoCycle = -10;

    int startIndex = 1;
    std::vector<LevelButton*> levelButton;
    int mapIndex = kNoCycle;

    // Shows cycle `index`: renumbers the buttons and refreshes them. Showing the cycle it already
    // shows changes nothing, since scrolling asks for it every frame.
    void SetMapSlice(int index);
    // Renumbers and refreshes every button of the cycle shown.
    void Refresh();
    // The button that stands for `level` now, nullptr when this slice does not show it.
    LevelButton* FindButton(int level) const;

    // The slice `slice` (0 to 2 from the bottom of a cycle), with its art and buttons, under `content`.
    static MapSlice* Create(engine::GameObject* content, int slice);
};
