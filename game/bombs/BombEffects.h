#pragma once

// The bomb effects.
class BombEffects {
public:
    // Under "Prefab/Effect/", each by its name.
    static void RegisterTemplates();
};
