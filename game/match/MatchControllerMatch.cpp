// Resolving a move: clearing a tapped group or firing a tapped bomb, then refilling until the
// board has settled.
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "game/board/ItemBase.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/board/SlotBubble.h"
#include "game/frame/ManagerAudio.h"
#include "game/match/MatchController.h"
#include "game/types/BombType.h"

namespace {
constexpr int kScorePerPiece = 20;
constexpr int kScorePerBomb = 100;
// The pieces of a bomb-forming group back off a little, then fly into the tapped cell.
constexpr float kBackOffDistance = 0.2f;
constexpr float kBackOffTime = 0.15f;
constexpr float kGatherTime = 0.2f;
// 0.15 + 0.2 = 0.35 seconds, the time SetBomb waits before the tapped piece turns into the bomb.
constexpr float kGatheredTime = kBackOffTime + kGatherTime;
constexpr float kSettleBeforeActions = 0.1f;

void AddScore(MatchController& controller, int points) { controller.rules->AddScore(points); }

// A piece that has just flown into the new bomb vanishes there without its own burst.
bool FlewIntoBomb(const ItemBase* item) {
    const auto* normal = dynamic_cast<const ItemNormal*>(item);
    return normal && normal->bombType != 0;
}
}  // namespace

// Expects matchList to hold the tapped group, as CanMatchItem leaves it.
engine::Task MatchController::MatchItem(ItemBase* item) {
    HideTip();
    ManagerAudio::Instance()->PlaySound(SoundName::DesItem);
    co_await SetBomb(item);
    // Counted after SetBomb, which takes a tapped piece that became a bomb off the list: a group
    // of 5 that leaves a bomb scores 4 * 20 = 80, as does a group of 4 without one.
    AddScore(*this, kScorePerPiece * static_cast<int>(matchList.size()));
    // A copy, so changes to matchList while the pieces clear cannot disturb the loop.
    const std::vector<ItemBase*> group = matchList;
    for (ItemBase* piece : group) piece->Match(!FlewIntoBomb(piece));
    co_await OnMatchEnd(0.f);
}

engine::Task MatchController::MatchBomb(ItemBase* item) {
    HideTip();
    co_await MixBomb(item);
    // Counts what MixBomb leaves in matchList; 2 bombs give 200.
    AddScore(*this, kScorePerBomb * static_cast<int>(matchList.size()));
    for (ItemBase* bomb : matchList) AddInBombList(bomb);
    const std::vector<ItemBase*> group = matchList;
    for (ItemBase* bomb : group) {
        // Only the tapped bomb goes off; the others of the group are just cleared.
        if (bomb == item) bomb->Bomb(true);
        else bomb->Match(false);
    }
    StartCoroutine(OnMatchEnd(0.f));
}

engine::Task MatchController::SetBomb(ItemBase* item) {
    auto* touched = dynamic_cast<ItemNormal*>(item);
    // Without a bomb to form there is no flight to wait for, and the group clears at once.
    if (!touched || touched->bombType <= 0) co_return;

    const glm::vec3 centre = touched->transform().GetPosition();
    std::vector<ItemNormal*> gathered;
    for (ItemBase* piece : matchList) {
        auto* normal = dynamic_cast<ItemNormal*>(piece);
        // The tapped piece stays put. It is also the centre, and normalizing its zero distance
        // would divide by zero.
        if (!normal || normal == touched) continue;
        gathered.push_back(normal);
        normal->SetLayer(SortingLayer::Effect);
        const glm::vec3 from = normal->transform().GetPosition();
        const glm::vec3 away = glm::normalize(from - centre);
        engine::Tweens::Move(*normal->gameObject, from + kBackOffDistance * away, kBackOffTime)
            .SetEase(engine::Ease::OutQuad);
        // Delayed by the length of the back-off, so the two moves on one object follow each other.
        engine::Tweens::Move(*normal->gameObject, centre, kGatherTime)
            .SetDelay(kBackOffTime)
            .SetEase(engine::Ease::InQuad);
        normal->ShowTipLight(true);
    }
    co_await engine::Wait(kGatheredTime);
    for (ItemNormal* normal : gathered) normal->SetLayer(SortingLayer::Item);

    touched->Replace(ItemType::ItemBomb, BombValue(static_cast<BombType>(touched->bombType), touched->Value), true);
    // The tapped piece leaves matchList below and gets no Match call from MatchItem, so its bubble
    // is broken and its neighbours are hit here.
    if (SlotBase* slot = slotList(touched->X, touched->Y); slot->SlotType == SlotType::SlotBubble) {
        static_cast<SlotBubble*>(slot)->BreakBubble();
    }
    matchList.erase(std::remove(matchList.begin(), matchList.end(), item), matchList.end());
    // The old piece still carries the position and the colour the neighbours are hit with.
    touched->TriggerNear();
}

// Waits out the clearing, refills, then lets each piece react through its own OnFillMapEnd event.
// Those reactions can make pieces busy again, hence the second wait before the controller's method
// of the same name closes the move.
engine::Task MatchController::OnMatchEnd(float delayTime) {
    SetTouchEffective(false);
    co_await engine::Wait(delayTime);
    co_await engine::WaitUntil([this] { return IsBoardSettled(); });
    // FillMatchMap starts the refill and returns how many seconds to wait for it.
    co_await engine::Wait(FillMatchMap());
    co_await engine::Wait(kSettleBeforeActions);
    for (int x = 0; x < itemList.Rows(); ++x) {
        for (int y = 0; y < itemList.Columns(); ++y) itemList(x, y)->OnFillMapEnd.Invoke();
    }
    co_await engine::WaitUntil([this] { return IsBoardSettled(); });
    OnFillMapEnd();
}
