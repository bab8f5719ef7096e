#pragma once

// The pooled pieces of the coin flight into the gold display.
class GoldFlightEffects {
public:
    // Under "Prefab/Effect/", each by its name.
    static void RegisterTemplates();
};
