#pragma once
#include "game/frame/PanelBase.h"

namespace engine {
class Text;
}

// The magic wand offer: three packs of gold with magic wands (tool 1), for money, with the time the
// offer has left. It opens for twenty minutes at some closes of the gold shop; it can still be used
// once the time has run out, only the map's icon goes.
class PanelMagicWindPack : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    engine::Text* timeText = nullptr;

    void Init() override;
    void OnEnter() override;
    void Update() override;
    void ShowTime();
    // `index` is the pack, 0 to 2.
    void Buy(int index);
};
