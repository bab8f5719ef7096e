/*
 * Keeps a bubble over a board cell and takes it off at the first clearing of a plain piece or a
 * bomb there. BuildTemplate creates the bubble's sprite; OnItemMatch leads to BreakBubble, which
 * fades that sprite, and Recycle makes it opaque again for reuse, while Init resets
 * isBubbleBroken.
 */
#include "game/board/SlotBubble.h"

#include "engine/anim/Tweens.h"
#include "engine/services/Resources.h"
#include "game/board/ItemBase.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotOutline.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kFadeTime = 0.2f;
constexpr float kBurstLifetime = 3.f;
// Over every piece, so that pieces falling through the cell pass under the bubble.
constexpr int kBubbleOrder = 10;
}  // namespace

void SlotBubble::Init(int x, int y, int value) {
    SlotBase::Init(x, y, value);
    SlotType = SlotType::SlotBubble;
    isBubbleBroken = false;
}

void SlotBubble::OnItemMatch() {
    SlotBase::OnItemMatch();
    BreakBubble();
}

void SlotBubble::Recycle() {
    SlotBase::Recycle();
    // A fade still running would hide the bubble of the next level.
    engine::Tweens::Kill(*bubble);
    bubble->color = glm::vec4(1.f);
}

void SlotBubble::BreakBubble() {
    if (isBubbleBroken) return;
    // The piece is read from the board's grid, so the cell must be told of the match while the
    // piece is still entered there. Other kinds leave the bubble whole for a later match.
    const ::ItemType held = Board().itemList(X, Y)->ItemType;
    if (held != ItemType::ItemNormal && held != ItemType::ItemBomb) return;
    // Set at once, not when the fade ends, so that a second match within the 0.2 s cannot count
    // the target twice.
    isBubbleBroken = true;
    engine::SpriteRenderer* shown = bubble;
    engine::Tweens::Float(*shown, shown->color.a, 0.f, kFadeTime, [shown](float a) { shown->color.a = a; });
    Board().ChangeTargetCount(ItemType::SlotBubble, 0, transform().GetPosition());
    if (engine::GameObject* burst =
            ShowPooledEffect(EffectType::DesBubble, transform().GetPosition(), kBurstLifetime)) {
        burst->transform.localEulerAngles = {-90.f, 0.f, 0.f};
    }
}

void SlotBubble::ShowBubbleTip(bool isTip) {
    bubble->sortingLayer = ToInt(isTip ? SortingLayer::Tip : SortingLayer::Item);
}

void SlotBubble::BuildTemplate(engine::GameObject& root) {
    SlotOutline::AddTile(root);
    SlotBubble* slot = root.AddComponent<SlotBubble>();
    engine::GameObject* bubbleObject = engine::GameObject::Create("Bubble", &root);
    slot->bubble = bubbleObject->AddComponent<engine::SpriteRenderer>();
    slot->bubble->sprite = "SlotBubble";
    slot->bubble->size = {0.86f, 0.86f};
    slot->bubble->sortingLayer = ToInt(SortingLayer::Item);
    slot->bubble->sortingOrder = kBubbleOrder;
    SlotOutline::AddOutline(root, *slot, false);
}
