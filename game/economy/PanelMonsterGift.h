#pragma once
#include "game/frame/PanelBase.h"

// The monster gift: lives and two of every tool, for money.
class PanelMonsterGift : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Buy();
};
