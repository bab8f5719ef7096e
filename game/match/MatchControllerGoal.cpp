/*
 * Passes what the pieces report on to the rules and plays out the end of a level. When
 * OnFillMapEnd finds the goals met with moves left, it starts StepBonus, which turns each move
 * into a bomb, sets the bombs off and goes back through OnMatchEnd. With no moves left it picks
 * OnTargetComplete, or OnOutOfMove when a goal is still open. Those two share isGameOver, so
 * whichever comes first shuts out the other.
 */
#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Random.h"
#include "engine/text/Text.h"
#include "game/board/ItemBase.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerPool.h"
#include "game/match/MatchController.h"
#include "game/match/UIMove.h"
#include "game/platform/SystemPorting.h"
#include "game/types/BombType.h"

namespace {
// The banner's root is scaled up by this and its animated child down by the same factor, so the
// two cancel to a scale of 1. Change both together.
constexpr float kCompleteTipScale = 1000.f;
constexpr float kCompleteTipLifetime = 1.8f;
constexpr float kCompleteTipShowDelay = 0.1f;
constexpr float kAfterCompleteTip = 1.5f;
constexpr float kBetweenBonusMoves = 0.2f;
constexpr float kBeforeBonusBlast = 0.75f;
// Equals the flight's delay plus its time, so the effect lasts exactly as long as its journey.
constexpr float kStepBonusEffectLifetime = 0.75f;
constexpr float kStepBonusFlightDelay = 0.25f;
constexpr float kStepBonusFlightTime = 0.5f;
constexpr int kTargetDraws = 10;
constexpr int kMaxTargetAttempts = 1000;

int CurrentLevel() { return ManagerData::Instance()->dataLevel.currentLevelIndex; }
}  // namespace

void MatchController::ChangeScoreValue(int value) {
    if (rules) rules->AddScore(value);
}

void MatchController::ChangeTargetCount(ItemType itemType, int value, glm::vec3 pos) {
    if (rules) rules->CountCleared(itemType, value, pos);
}

void MatchController::RaiseGoal(ItemType itemType) {
    // The value is passed as 0, so the goal is found from the item type alone.
    if (rules) rules->RaiseGoal(LevelRules::GoalKind(itemType, 0));
}

bool MatchController::IsGoalComplete() const { return rules && rules->GoalsMet(); }

engine::Task MatchController::OnTargetComplete() {
    if (isGameOver) co_return;
    isResultSent = true;
    SystemPorting::WinStage(CurrentLevel());
    // Set before the first wait, so a second start while the board is still settling stops at the
    // check above.
    isGameOver = true;
    SetTouchEffective(false);
    co_await engine::WaitUntil([this] { return IsBoardSettled(); });
    // Win stores the score once only, so it waits until no piece is busy and comes before the
    // panel opens.
    rules->Win();
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelPass);
}

// Lose is not called here: this method reports the stage and opens the panel, but leaves the
// rules' result as it was.
void MatchController::OnOutOfMove() {
    if (isGameOver) return;
    isResultSent = true;
    SystemPorting::LoseStage(CurrentLevel());
    isGameOver = true;
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelAddMove);
}

engine::Task MatchController::StepBonus() {
    bombBonusList.clear();
    // The banner and the search for bombs already on the board happen on the first run only; a
    // later run sets off just the bombs its own moves made.
    if (!isCompleted) {
        isCompleted = true;
        ManagerAudio::Instance()->PlaySound(SoundName::Complete);
        // Held weakly because the banner may be gone by the time the wait below ends.
        engine::Weak<engine::SkeletonAnimation> banner;
        if (engine::GameObject* tip = ManagerPool::Instance()->poolEffect->GetObject(EffectType::CompleteTip)) {
            tip->transform.SetPosition(glm::vec3(0.f));
            tip->transform.localScale = glm::vec3(kCompleteTipScale);
            tip->SetActive(true);
            if (auto* animation = tip->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
                animation->gameObject->transform.localScale = glm::vec3(0.f);
                animation->SetAnimation(0, "animation", false);
                banner = animation;
            }
            engine::GameObject::Destroy(tip, kCompleteTipLifetime);
        }
        co_await engine::Wait(kCompleteTipShowDelay);
        if (engine::SkeletonAnimation* animation = banner.Get())
            animation->gameObject->transform.localScale = glm::vec3(1.f / kCompleteTipScale);
        for (int x = 0; x < itemList.Rows(); ++x)
            for (int y = 0; y < itemList.Columns(); ++y)
                if (itemList(x, y)->ItemType == ItemType::ItemBomb) bombBonusList.push_back(itemList(x, y));
        co_await engine::Wait(kAfterCompleteTip);
    }
    // Taken once because StepBonusAni lowers the count as the loop runs. Testing Moves() each time
    // would turn 5 moves into only 3 bombs.
    const int bonusMoves = rules->Moves();
    for (int move = 0; move < bonusMoves; ++move) {
        StepBonusAni();
        co_await engine::Wait(kBetweenBonusMoves);
    }
    co_await engine::Wait(kBeforeBonusBlast);
    // A bomb may have been struck by an earlier one's blast and be gone from the board by now.
    const std::vector<ItemBase*> bombs = bombBonusList;
    for (ItemBase* bomb : bombs)
        if (itemList(bomb->X, bomb->Y) == bomb) bomb->Bomb(false);
    StartCoroutine(OnMatchEnd(0.f));
}

// The move is spent at launch, but the bomb joins the board and bombBonusList only when it lands.
void MatchController::StepBonusAni() {
    rules->ChangeMoves(-1);
    ManagerAudio::Instance()->PlaySound(SoundName::StepBonus);
    // Each bonus move leaves from the moves' counter; with no counter shown, from the board's middle.
    const glm::vec3 from = uIMove ? uIMove->moveText->transform().GetPosition() : glm::vec3(0.f);
    engine::GameObject* effect = ShowPooledEffect(EffectType::StepBonus, from, kStepBonusEffectLifetime);

    // Draws count only cells of the playing area: a bomb dropped into a gap would sit in the void.
    int x = 0;
    int y = 0;
    // Stops at the first plain piece. After ten playable cells without one, the last cell drawn is
    // taken whatever it holds. Gaps use up attempts but not draws, and the cap on attempts ends
    // the search on a board that is nearly all gaps.
    for (int draw = 0, attempts = 0; draw < kTargetDraws && attempts < kMaxTargetAttempts; ++attempts) {
        x = engine::Random::Range(0, itemList.Rows());
        y = engine::Random::Range(0, itemList.Columns());
        if (slotList(x, y)->SlotType == SlotType::SlotNull) continue;
        ++draw;
        if (itemList(x, y)->ItemType == ItemType::ItemNormal) break;
    }
    // The attempts can run out on a gap; the move is then spent without a bomb.
    if (slotList(x, y)->SlotType == SlotType::SlotNull) return;
    // A line or a row bomb.
    const int bombValue =
        BombValue(static_cast<BombType>(engine::Random::Range(ToInt(BombType::BombLine), ToInt(BombType::BombCircle))));
    // The landing comes 0.75 seconds later, when the controller may be gone, so it is held weakly.
    // The cell is read at landing, not at launch, because an earlier bonus bomb may have replaced
    // its piece meanwhile.
    auto placeBomb = [self = engine::Weak<MatchController>(this), x, y, bombValue] {
        MatchController* controller = self.Get();
        if (!controller) return;
        ItemBase* piece = controller->itemList(x, y);
        // Two bonus moves may land on one cell: the bomb replaced first must not stay listed.
        std::erase(controller->bombBonusList, piece);
        if (ItemBase* bomb = piece->Replace(ItemType::ItemBomb, bombValue, true))
            controller->bombBonusList.push_back(bomb);
    };
    // With no effect to carry it, the bomb still appears after the same 0.75 seconds, so StepBonus
    // can keep its timing.
    if (!effect) {
        Invoke(placeBomb, kStepBonusFlightDelay + kStepBonusFlightTime);
        return;
    }
    engine::Tweens::Move(*effect, slotList(x, y)->transform().GetPosition(), kStepBonusFlightTime)
        .SetDelay(kStepBonusFlightDelay)
        .OnComplete(placeBomb);
}
