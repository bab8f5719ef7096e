#pragma once
#include "game/board/SlotBase.h"

// A gap: not part of the playing area, not drawn, holding an ItemNull. It draws only the inner
// corners where the outline of the board turns inwards beside it.
class SlotNull : public SlotBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void ShowSide() override;
};
