#include "game/board/ItemBase.h"

#include "engine/anim/Tweens.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotBase.h"
#include "game/board/SlotBubble.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kReplaceBusyTime = 0.5f;
constexpr float kCreateBombEffectTime = 1.f;
constexpr float kFadeInTime = 0.2f;
constexpr float kGrowTime = 0.25f;

std::vector<engine::SpriteRenderer*> SpritesOf(const engine::GameObject& object) {
    return object.GetComponentsInChildren<engine::SpriteRenderer>(true);
}
}  // namespace

void ItemBase::Init(int x, int y, int value) {
    LeavePlace(x, y);
    X = x;
    Y = y;
    Value = value;
    IsFalling = false;
    IsBusy = false;
    OnFillMapEnd.Clear();
    gameObject->name = SlotBase::PositionName(x, y);
    for (engine::SpriteRenderer* sprite : SpritesOf(*gameObject)) {
        sprite->color = glm::vec4(1.f);
        sprite->sortingLayer = ToInt(SortingLayer::Item);
    }
}

void ItemBase::LeavePlace(int x, int y) {
    // A cleared piece stays in the grid until its cell is refilled. When the pool hands its object out
    // again as a new piece elsewhere, the old cell must not name it any more: a blast reaching that
    // cell would strike the new piece, and the move's list of struck pieces would count it as struck.
    // (A placeholder handed back by the refill is replaced in the same step.)
    LevelBoard* controller = levelBoard.Get();
    if (!controller || ItemType == ::ItemType::ItemNull || (x == X && y == Y)) return;
    const BoardGrid<ItemBase*>& items = controller->itemList;
    if (!items.Contains(X, Y) || items(X, Y) != this) return;
    SlotBase* slot = Slot();
    const bool waiting = slot->IsEmpty;
    controller->PlaceItemNull(slot);
    slot->IsEmpty = waiting;
    std::erase(controller->bombList, this);
}

void ItemBase::Bomb(bool) {}

void ItemBase::Match(bool) {}

void ItemBase::Trigger(int, bool) {}

void ItemBase::Recycle() {
    // A shrink or a pulse still running would act on the piece in its next place.
    engine::Tweens::Kill(*gameObject);
    ManagerPool::Instance()->poolItem->RecycleObject(ItemType, gameObject);
}

void ItemBase::ShowTip(bool isTip) {
    SetLayer(isTip ? SortingLayer::Tip : SortingLayer::Item);
    if (SlotBase* slot = Slot(); slot->SlotType == SlotType::SlotBubble)
        static_cast<SlotBubble*>(slot)->ShowBubbleTip(isTip);
}

void ItemBase::SetLayer(SortingLayer sortingLayer) {
    for (engine::SpriteRenderer* sprite : SpritesOf(*gameObject)) sprite->sortingLayer = ToInt(sortingLayer);
}

void ItemBase::TriggerNear() {
    const BoardGrid<ItemBase*>& items = Board().itemList;
    for (const auto& [x, y] : {std::pair{X - 1, Y}, std::pair{X + 1, Y}, std::pair{X, Y - 1}, std::pair{X, Y + 1}}) {
        if (items.Contains(x, y)) items(x, y)->Trigger(Value, true);
    }
}

ItemBase* ItemBase::Replace(::ItemType itemType, int value, bool isAni) {
    engine::GameObject* made = ManagerPool::Instance()->poolItem->GetObject(itemType);
    if (!made) return nullptr;
    if (itemType == ItemType::ItemBomb) {
        ManagerAudio::Instance()->PlaySound(SoundName::BombCreate);
        ShowPooledEffect(EffectType::CreatBomb, transform().GetPosition(), kCreateBombEffectTime);
    }
    ItemBase* item = made->GetComponent<ItemBase>();
    item->levelBoard = levelBoard;
    item->Init(X, Y, value);
    made->SetActive(true);
    item->IsBusy = true;
    item->EndTriggerAfter(kReplaceBusyTime);

    SlotBase* slot = Slot();
    Board().itemList(X, Y) = item;
    slot->SetItem(item);
    made->transform.localPosition = glm::vec3(0.f);
    made->transform.localScale = glm::vec3(1.f);

    if (isAni) {
        for (engine::SpriteRenderer* sprite : SpritesOf(*made)) {
            sprite->color = {1.f, 1.f, 1.f, 0.f};
            engine::Tweens::Float(*sprite, 0.f, 1.f, kFadeInTime, [sprite](float a) { sprite->color.a = a; });
        }
        made->transform.localScale = glm::vec3(0.f);
        engine::Tweens::Scale(*made, glm::vec3(1.f), kGrowTime).SetEase(engine::Ease::OutBack);
    }
    Recycle();
    return item;
}

void ItemBase::OnTriggerEnd() { IsBusy = false; }

void ItemBase::ShowCollider(bool isShow) {
    if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(isShow);
}

LevelBoard& ItemBase::Board() const { return *levelBoard.Get(); }

SlotBase* ItemBase::Slot() const { return Board().slotList(X, Y); }

void ItemBase::EndTriggerAfter(float delayTime) {
    Invoke([this] { OnTriggerEnd(); }, delayTime);
}
