/*
 * Turns a tapped group of bombs into a single blast. The coroutine ranks the bombs of matchList by
 * bombType, maps the two strongest to a combined effect and stores it on the touched bomb, then
 * draws the others into it and plays the sound and effect of the mix. matchList must hold the
 * group before the start and keep it across the first wait, because it is read again afterwards.
 * The outcome is left in the touched bomb's bombEffectType and Value.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Tweens.h"
#include "game/board/PooledEffect.h"
#include "game/bombs/ItemBomb.h"
#include "game/frame/ManagerAudio.h"
#include "game/match/MatchController.h"
#include "game/types/BombType.h"
#include "game/types/SortingLayer.h"

namespace {
constexpr float kPullBackDistance = 0.2f;
constexpr float kPullBackTime = 0.15f;
constexpr float kGatherTime = 0.2f;
// Equals the pull-back plus the gathering, 0.15 + 0.2, so the coroutine resumes as the bombs reach
// the centre; change the three together.
constexpr float kMixWaitTime = 0.35f;
constexpr float kMixEffectTime = 1.f;

// The blast of a group from its strongest bomb kind and the strongest of the others (0 for none).
BombEffectType CombinedBlast(int firstBombType, int secondBombType) {
    switch (firstBombType) {
        case ToInt(BombType::BombLine):
            // Any second bomb gives the cross, whichever way it points: two line bombs also make
            // BombLine_Row.
            return secondBombType == 0 ? BombEffectType::BombLine : BombEffectType::BombLine_Row;
        case ToInt(BombType::BombRow):
            return secondBombType == 0 ? BombEffectType::BombRow : BombEffectType::BombLine_Row;
        case ToInt(BombType::BombCircle):
            if (secondBombType == 0) return BombEffectType::BombCircle;
            return secondBombType == ToInt(BombType::BombCircle) ? BombEffectType::BombCircle_Circle
                                                                 : BombEffectType::BombCircle_Line;
        case ToInt(BombType::BombColor):
            switch (secondBombType) {
                case ToInt(BombType::BombLine): return BombEffectType::BombColor_Line;
                case ToInt(BombType::BombRow): return BombEffectType::BombColor_Row;
                case ToInt(BombType::BombCircle): return BombEffectType::BombColor_Circle;
                case ToInt(BombType::BombColor): return BombEffectType::BombColor_Color;
                default: return BombEffectType::BombColor;
            }
        // A kind without a case keeps its own number as the effect; so does 0, when no bomb of the
        // group ranked above it.
        default: return static_cast<BombEffectType>(firstBombType);
    }
}
}  // namespace

engine::Task MatchController::MixBomb(ItemBase* item) {
    if (item->ItemType != ItemType::ItemBomb) co_return;
    auto* touched = &item->As<ItemBomb>();
    for (ItemBase* bomb : matchList) AddInBombList(bomb);

    // The strongest kind wins, the earliest in the group on a tie; then the strongest of the rest.
    std::vector<ItemBase*> tempList = matchList;
    int firstBombType = 0;
    int secondBombType = 0;
    // Stays the touched bomb's own Value if no bomb in the loop ranks higher than 0.
    int firstValue = touched->Value;
    std::size_t tempIndex = 0;
    for (std::size_t i = 0; i < tempList.size(); ++i) {
        const ItemBomb& bomb = tempList[i]->As<ItemBomb>();
        if (bomb.bombType > firstBombType) {
            firstBombType = bomb.bombType;
            firstValue = bomb.Value;
            tempIndex = i;
        }
    }
    // Removes just the winner's entry, so another bomb of the same kind still counts as the
    // second. Row, Circle, Circle gives index 1 here, leaves Row and Circle, and ends as
    // BombCircle_Circle.
    if (!tempList.empty()) tempList.erase(tempList.begin() + static_cast<std::ptrdiff_t>(tempIndex));
    for (ItemBase* bomb : tempList) secondBombType = std::max(secondBombType, bomb->As<ItemBomb>().bombType);
    touched->bombEffectType = CombinedBlast(firstBombType, secondBombType);

    // The others back off a little, then are drawn into the touched bomb.
    const glm::vec3 centre = touched->transform().GetPosition();
    for (ItemBase* bomb : matchList) {
        // The touched bomb is the centre itself; normalising its zero offset would divide by zero.
        if (bomb == touched) continue;
        bomb->SetLayer(SortingLayer::Effect);
        const glm::vec3 position = bomb->transform().GetPosition();
        const glm::vec3 away = glm::normalize(position - centre);
        engine::Tweens::Move(*bomb->gameObject, position + away * kPullBackDistance, kPullBackTime)
            .SetEase(engine::Ease::OutQuad);
        // Queued together with the pull-back and delayed by its length, so the two moves run one
        // after the other.
        engine::Tweens::Move(*bomb->gameObject, centre, kGatherTime)
            .SetDelay(kPullBackTime)
            .SetEase(engine::Ease::InQuad);
    }
    for (ItemBase* bomb : matchList) bomb->As<ItemBomb>().ShowBombTip(false);
    // A lone bomb has nothing to gather and goes on without the pause.
    if (matchList.size() > 1) co_await engine::Wait(kMixWaitTime);

    for (ItemBase* bomb : matchList) {
        if (bomb != touched) bomb->SetLayer(SortingLayer::Item);
    }
    touched->Value = firstValue;
    switch (touched->bombEffectType) {
        case BombEffectType::BombCircle_Circle:
            ManagerAudio::Instance()->PlaySound(SoundName::MixBomb);
            ShowPooledEffect(EffectType::MixBombEffect, centre, kMixEffectTime);
            ShowPooledEffect(EffectType::MixBombAndBomb, centre, kMixEffectTime);
            co_await engine::Wait(kMixEffectTime);
            break;
        case BombEffectType::BombCircle_Line:
            ManagerAudio::Instance()->PlaySound(SoundName::MixBomb);
            ShowPooledEffect(EffectType::MixBombEffect, centre, kMixEffectTime);
            ShowPooledEffect(EffectType::MixBombAndRocket, centre, kMixEffectTime);
            co_await engine::Wait(kMixEffectTime);
            break;
        case BombEffectType::BombLine_Row:
            ManagerAudio::Instance()->PlaySound(SoundName::MixBomb);
            // Unlike the two circle mixes, this one does not wait: the coroutine ends while the
            // effect is still playing.
            ShowPooledEffect(EffectType::MixRocket, centre, kMixEffectTime);
            break;
        default: break;
    }
}
