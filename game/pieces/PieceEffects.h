#pragma once

// The effects shown when obstacles and collectables are hit or leave the board.
class PieceEffects {
public:
    // Under "Prefab/Effect/", each by its name.
    static void RegisterTemplates();
};
