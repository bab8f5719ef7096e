#pragma once

// The pooled effects of the level map and its bonus boxes.
class MapEffects {
public:
    // Under "Prefab/Effect/", each by its name.
    static void RegisterTemplates();
};
