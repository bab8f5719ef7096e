#pragma once
#include "game/board/SlotBase.h"

// An ordinary cell of the playing area.
class SlotNormal : public SlotBase {
public:
    void Init(int x, int y, int value) override;
};
