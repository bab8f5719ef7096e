#pragma once

// The effects of the 2 x 2 obstacles.
class BlockEffects {
public:
    // Under "Prefab/Effect/", each by its name.
    static void RegisterTemplates();
};
