#pragma once
#include "game/board/SlotBase.h"

// An ordinary cell of the playing area.
class SlotNormal : public SlotBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
};
