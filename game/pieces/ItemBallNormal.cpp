/*
 * Pops a balloon on the first hit it accepts. Bomb and Match hand Trigger the balloon's own Value,
 * so a coloured balloon passes its colour test there; a direct Trigger call may bring another
 * colour and be refused. An accepted hit frees the cell, starts the fade and reports the goal,
 * while sound and burst follow from a coroutine.
 */
#include "game/pieces/ItemBallNormal.h"

#include "engine/services/Resources.h"
#include "game/board/PooledEffect.h"
#include "game/frame/ManagerAudio.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kBusyTime = 0.45f;
constexpr float kEffectDelay = 0.1f;
}  // namespace

void ItemBallNormal::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemBallNormal;
    CanFall = true;
}

void ItemBallNormal::Bomb(bool) { Trigger(Value, true); }

void ItemBallNormal::Match(bool) { Trigger(Value, true); }

void ItemBallNormal::Trigger(int value, bool isShowEffect) {
    if (!BeginHit()) return;
    if (!PopsFor(value)) {
        RefuseHit();
        return;
    }
    EmptyCell();
    FadeOutRemoval();
    BusyFor(kBusyTime);
    // Every balloon, coloured or not, counts towards the one balloon goal.
    ReportToGoals(ItemType::ItemBallNormal, Value);
    // Run on the board, since the balloon may be back in its pool before the wait ends.
    if (isShowEffect) Board().StartCoroutine(ShowDesEffect());
}

engine::Task ItemBallNormal::ShowDesEffect() {
    // Read now: the balloon is back in its pool before the pop shows.
    const glm::vec3 position = transform().GetPosition();
    const EffectType burst = DesEffect();
    co_await engine::Wait(kEffectDelay);
    ManagerAudio::Instance()->PlaySound(SoundName::DesBalloon);
    ShowPooledEffect(burst, position, 1.f);
}

bool ItemBallNormal::PopsFor(int) const { return true; }

EffectType ItemBallNormal::DesEffect() const { return EffectType::DesBall0; }

void ItemBallNormal::BuildTemplate(engine::GameObject& root) { BuildObstacle<ItemBallNormal>(root, "ItemBallNormal"); }
