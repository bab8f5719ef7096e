#pragma once
#include "game/board/ItemBase.h"

// An empty place: the content of a gap, and of a cell waiting for a piece. It ignores every hit.
class ItemNull : public ItemBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
};
