/*
 * Opens a box on a hit of its own colour. Bomb and Match pass the box's own Value, so they fit; a
 * direct Trigger with another colour is refused and the box stays. An accepted hit empties the
 * cell at once, while the picture still pulses and then fades.
 */
#include "game/pieces/ItemBoxColor.h"

#include "engine/services/Resources.h"
#include "game/board/PooledEffect.h"
#include "game/board/LevelBoard.h"
#include "game/types/BombType.h"

namespace {
constexpr float kBusyTime = 0.45f;
constexpr float kEffectDelay = 0.1f;
}  // namespace

void ItemBoxColor::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value == 0 ? RandomLevelColour() : value);
    ItemType = ItemType::ItemBoxColor;
    CanFall = false;
    ShowPicture(boxSprite, Value - 1);
}

void ItemBoxColor::Bomb(bool) { Trigger(Value, true); }

void ItemBoxColor::Match(bool) { Trigger(Value, true); }

void ItemBoxColor::Trigger(int value, bool isShowEffect) {
    if (!BeginHit()) return;
    if (value != Value) {
        RefuseHit();
        return;
    }
    EmptyCell();
    Pulse([this] { FadeOutRemoval(); });
    BusyFor(kBusyTime);
    // Reported as the plain box's kind, so both sorts of box count towards one goal.
    ReportToGoals(ItemType::ItemBoxNormal, Value);
    if (isShowEffect) Board().StartCoroutine(ShowDesEffect());
}

engine::Task ItemBoxColor::ShowDesEffect() {
    // Position and burst are taken before the wait, as the box may be gone when it ends.
    const glm::vec3 position = transform().GetPosition();
    const EffectType burst =
        IsColour(Value) ? static_cast<EffectType>(ToInt(EffectType::DesBox1) + static_cast<int>(ColourIndex(Value)))
                        : EffectType::DesBox1;
    co_await engine::Wait(kEffectDelay);
    ShowPooledEffect(burst, position, 1.f);
}

void ItemBoxColor::BuildTemplate(engine::GameObject& root) {
    auto* box = BuildObstacle<ItemBoxColor>(root, "ItemBoxColor1");
    box->boxSprite = ItemObstacle::Numbered("ItemBoxColor", 1, ColourCount);
}
