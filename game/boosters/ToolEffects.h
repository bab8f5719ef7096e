#pragma once

// The pictures the in-level tools show over the board.
class ToolEffects {
public:
    // Under "Prefab/Effect/", each by its name.
    static void RegisterTemplates();
};
