#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/board/SlotBase.h"

// A cell covered by a bubble, which breaks once when a plain piece or a bomb in it is cleared. The
// cell stays a bubble cell, without a visible bubble, for the rest of the level.
class SlotBubble : public SlotBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    engine::SpriteRenderer* bubble = nullptr;
    bool isBubbleBroken = false;

    void Init(int x, int y, int value) override;
    void OnItemMatch() override;
    // A reused bubble cell shows its bubble whole again.
    void Recycle() override;

    void BreakBubble();
    // The bubble covers the piece in it: it rests on the piece's layer and goes above the tutorial
    // mask with it.
    void ShowBubbleTip(bool isTip);
};
