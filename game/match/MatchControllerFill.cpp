// Refilling the board after a move: pieces fall straight down, new pieces chosen by the level's
// rules drop in from above, and the end-of-refill step decides how the level goes on.
#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/services/Random.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "game/match/MatchController.h"

namespace {
constexpr float kFallTimePerRootRow = 0.15f;
constexpr glm::vec3 kStretched{0.95f, 1.05f, 1.f};
constexpr glm::vec3 kSquashed{1.05f, 0.95f, 1.f};
constexpr float kStretchTime = 0.05f;
constexpr float kSquashTime = 0.05f;
constexpr float kReboundTime = 0.1f;
constexpr float kSettleTime = 0.07f;
constexpr glm::vec3 kBallBump{0.1f, -0.1f, 0.f};
constexpr float kBallBumpTime = 0.4f;
constexpr int kBallBumpVibrato = 8;
// Enough draws to find a colour that keeps the group small whenever the level has one; past them
// the piece keeps its last colour rather than hold up the refill.
constexpr int kMaxEarlyRedraws = 32;

struct NewItem {
    ItemType type;
    int value;
};

// Steps the new-piece cycle on and answers its entry. Wraps past the end too: a forced piece may
// have left the index beyond the cycle.
NewItem NextInCycle(MatchLevelMap& map) {
    if (++map.getItemTypeIndex >= static_cast<int>(map.resetItemType.size())) map.getItemTypeIndex = 0;
    const auto index = static_cast<std::size_t>(map.getItemTypeIndex);
    return {map.resetItemType[index], map.resetItemValue[index]};
}

// The next entry of the new-piece cycle that its cap lets through, unless a forced piece is due.
NewItem ChooseNewItem(MatchLevelMap& map) {
    // Counts only grow, so an entry refused once is refused for good: after a whole lap of
    // refusals no entry can pass, and the cycle goes on as if uncapped rather than loop for ever.
    const int entries = static_cast<int>(map.resetItemType.size());
    NewItem candidate = NextInCycle(map);
    for (int refused = 0; !map.CanGetForceRandomResetItem(candidate.type, candidate.value); ++refused) {
        candidate = NextInCycle(map);
        if (refused + 1 == entries) break;
    }

    std::vector<int>& used = map.resetForceItemCount;
    const std::vector<int>& most = map.resetForceItemCountMax;
    bool forcedLeft = false;
    for (std::size_t i = 0; i < used.size(); ++i) forcedLeft = forcedLeft || used[i] < most[i];
    if (!forcedLeft) return candidate;
    std::size_t forced = 0;
    do {
        map.getItemTypeIndex = engine::Random::Range(0, static_cast<int>(used.size()));
        forced = static_cast<std::size_t>(map.getItemTypeIndex);
    } while (used[forced] >= most[forced]);
    ++used[forced];
    return {map.resetForceItemType[forced], map.resetForceItemValue[forced]};
}

// The first levels keep new pieces from joining groups this large; 0 for no limit.
std::size_t EarlyGroupLimit(int levelIndex) {
    switch (levelIndex) {
        case 1: return 4;
        case 2: return 6;
        case 3: return 8;
        default: return 0;
    }
}

bool IsBall(const ItemBase* item) {
    return item->ItemType == ItemType::ItemBallNormal || item->ItemType == ItemType::ItemBallColor;
}

// Lands with a squash, springs up a little and settles; the higher it fell, the higher it springs.
void Land(const MatchController& controller, ItemBase* piece, float rows) {
    ManagerAudio::Instance()->PlaySound(SoundName::ItemFall);
    if (const BoardGrid<ItemBase*>& items = controller.itemList; items.Contains(piece->X + 1, piece->Y)) {
        if (ItemBase* below = items(piece->X + 1, piece->Y); IsBall(below)) {
            engine::Tweens::PunchScale(*below->gameObject, kBallBump, kBallBumpTime, kBallBumpVibrato, 1.f);
        }
    }
    engine::GameObject& object = *piece->gameObject;
    // Inside the cell, whose scale is the board's, so the rise is already scaled in the scene.
    const float rise = 0.01f * std::sqrt(rows) + 0.02f;
    engine::Tweens::Scale(object, kSquashed, kSquashTime);
    engine::Tweens::Scale(object, kStretched, kReboundTime).SetDelay(kSquashTime).SetEase(engine::Ease::OutSine);
    engine::Tweens::MoveLocal(object, {0.f, rise, 0.f}, kReboundTime)
        .SetDelay(kSquashTime)
        .SetEase(engine::Ease::OutSine);
    engine::Tweens::Scale(object, glm::vec3(1.f), kSettleTime)
        .SetDelay(kSquashTime + kReboundTime)
        .SetEase(engine::Ease::InSine);
    engine::Tweens::MoveLocal(object, glm::vec3(0.f), kSettleTime)
        .SetDelay(kSquashTime + kReboundTime)
        .SetEase(engine::Ease::InSine);
}
// The first levels keep a new piece out of big groups: while the group it would join is too large,
// it takes another value of the cycle's entries.
void KeepEarlyGroupSmall(MatchController& controller, ItemBase* item) {
    const std::size_t limit = EarlyGroupLimit(ManagerData::Instance()->dataLevel.currentLevelIndex);
    if (limit == 0) return;
    const std::vector<int>& values = controller.matchMap->resetItemValue;
    // Each try is judged alone: the group of an earlier try of this piece does not count as seen.
    const std::size_t seen = controller.matchList.size();
    for (int redraw = 0;; ++redraw) {
        controller.matchList.resize(seen);
        controller.linkItemList.clear();
        controller.LinkItem(item);
        if (controller.linkItemList.size() < limit || redraw == kMaxEarlyRedraws) return;
        item->Init(item->X, item->Y, engine::Random::Pick(values));
    }
}

// Falls into the cell it has been given, stretched, and shows once below `upperEdge` if hidden.
void Fall(MatchController& controller, ItemBase* piece, float fallTime, float rows, float upperEdge) {
    engine::GameObject& object = *piece->gameObject;
    // A piece still springing from its last landing starts this fall afresh.
    engine::Tweens::Kill(object);
    engine::Tweens::Scale(object, kStretched, kStretchTime);
    engine::Weak<MatchController> level = &controller;
    engine::Tweens::MoveLocal(object, glm::vec3(0.f), fallTime)
        .SetEase(engine::Ease::InSine)
        .OnUpdate([&object, upperEdge] {
            if (!object.ActiveSelf() && object.transform.GetPosition().y < upperEdge) object.SetActive(true);
        })
        .OnComplete([level, piece, &object, rows] {
            // A board left before the landing is back in its pools.
            const MatchController* board = level.Get();
            if (!board) return;
            object.SetActive(true);
            Land(*board, piece, rows);
        });
}
}  // namespace

void MatchController::PlaceItemNull(SlotBase* slot) {
    ItemBase* placeholder = ManagerPool::Instance()->poolItem->GetObject(ItemType::ItemNull)->GetComponent<ItemBase>();
    placeholder->levelBoard = this;
    placeholder->Init(slot->X, slot->Y, 0);
    slot->SetItem(placeholder);
    placeholder->gameObject->SetActive(true);
    placeholder->transform().localPosition = glm::vec3(0.f);
}

float MatchController::FillMatchMap() {
    newItemCount.assign(static_cast<std::size_t>(slotList.Columns()), 0);
    float longest = 0.f;
    for (int x = slotList.Rows() - 1; x >= 0; --x) {
        for (int y = 0; y < slotList.Columns(); ++y) {
            SlotBase* slot = slotList(x, y);
            const bool unfilled =
                slot->SlotType != SlotType::SlotNull && itemList(x, y)->ItemType == ItemType::ItemNull;
            if (slot->IsEmpty || unfilled) longest = std::max(longest, FillMatchSlot(slot));
        }
    }
    return longest;
}

float MatchController::FillMatchSlot(SlotBase* slot) {
    const int X = slot->X;
    const int Y = slot->Y;
    const auto column = static_cast<std::size_t>(Y);
    if (ItemBase* waiting = itemList(X, Y); waiting->ItemType == ItemType::ItemNull) waiting->Recycle();

    const int topRow = matchMap->topX[column];
    ItemBase* moving = nullptr;
    int sourceRow = topRow;
    for (int x = X - 1; x >= topRow; --x) {
        if (slotList(x, Y)->IsEmpty) continue;
        ItemBase* above = itemList(x, Y);
        if (above->CanFall) {
            moving = above;
            sourceRow = x;
            break;
        }
        if (above->ItemType == ItemType::ItemNull) continue;
        // The cell waits without a real piece, behind a piece that cannot fall.
        PlaceItemNull(slot);
        return 0.f;
    }

    const float pitch = matchMap->distance * matchMap->scale;
    const glm::vec3 top = slotList(topRow, Y)->transform().GetPosition();
    if (moving) {
        slotList(sourceRow, Y)->IsEmpty = true;
    } else {
        const NewItem choice = ChooseNewItem(*matchMap);
        const int stacked = ++newItemCount[column];
        engine::GameObject* made = ManagerPool::Instance()->poolItem->GetObject(choice.type);
        if (!made) {
            PlaceItemNull(slot);
            return 0.f;
        }
        moving = made->GetComponent<ItemBase>();
        moving->levelBoard = this;
        moving->Init(X, Y, choice.value);
        KeepEarlyGroupSmall(*this, moving);
        made->transform.SetPosition(top + glm::vec3(0.f, static_cast<float>(stacked) * pitch, 0.f));
    }
    slot->SetItem(moving);

    const float rows = static_cast<float>(std::abs(X - sourceRow) + newItemCount[column]);
    const float fallTime = kFallTimePerRootRow * std::sqrt(rows);
    // New pieces wait hidden above the board and show as they cross its upper edge.
    Fall(*this, moving, fallTime, rows, top.y + 0.5f * pitch);
    return fallTime;
}

void MatchController::OnFillMapEnd() {
    if (HaveEmptySlot()) {
        StartCoroutine(OnMatchEnd(0.f));
        return;
    }
    ShowBombIcon();
    jellyDecidedThisMove = false;
    bombList.clear();
    matchList.clear();
    bombBonusList.clear();
    if (rules) {
        const bool outOfMoves = rules->Moves() <= 0;
        if (rules->GoalsMet()) StartCoroutine(outOfMoves ? OnTargetComplete() : StepBonus());
        else if (outOfMoves) OnOutOfMove();
        else SetTouchEffective(true);
    }
    ShowTip();
}

bool MatchController::HaveEmptySlot() const {
    return std::any_of(slotList.begin(), slotList.end(), [](const SlotBase* slot) { return slot->IsEmpty; });
}
