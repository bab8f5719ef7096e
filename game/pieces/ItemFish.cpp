/*
 * Turns one cell of the line the fish faces into a bubble cell each time a fill of the board ends.
 * Init turns the picture and subscribes ShooterBobble, which picks at random from the cells that
 * Targets lists. IsBusy stays set from the shot until the landing step has replaced the cell.
 */
#include "game/pieces/ItemFish.h"

#include <glm/vec3.hpp>

#include "engine/anim/Tweens.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotBase.h"
#include "game/board/SlotBubble.h"
#include "game/board/LevelBoard.h"
#include "game/types/SortingLayer.h"

namespace {
constexpr float kGrowTime = 0.2f;
constexpr float kFlightTime = 0.5f;

// The picture is drawn looking left.
glm::vec3 FacingOf(int direction) {
    switch (direction) {
        case 0: return {0.f, 180.f, 0.f};
        case 2: return {0.f, 0.f, 90.f};
        case 3: return {0.f, 0.f, 270.f};
        default: return glm::vec3(0.f);
    }
}

// An intact bubble is refused, as is any slot that is neither plain nor a SlotBubble. A refused
// cell does not block the shot: Targets goes on to the cells behind it.
bool CanTakeBubble(const SlotBase& slot) {
    if (slot.SlotType == SlotType::SlotNormal) return true;
    const auto* bubble = dynamic_cast<const SlotBubble*>(&slot);
    return bubble != nullptr && bubble->isBubbleBroken;
}
}  // namespace

void ItemFish::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemFish;
    CanFall = false;
    OnFillMapEnd.Subscribe([this] { ShooterBobble(); });
    if (fishGo) fishGo->transform.localEulerAngles = FacingOf(value);
}

std::vector<SlotBase*> ItemFish::Targets() const {
    const BoardGrid<SlotBase*>& slots = Board().slotList;
    int fromX = X, toX = X, fromY = Y, toY = Y;
    // X is the row, Y the column. At the edge the range comes out empty: with 9 columns, Y = 8 and
    // Value 0 it runs from 9 to 8, so there are no targets.
    switch (Value) {
        case 0: fromY = Y + 1, toY = slots.Columns() - 1; break;
        case 1: fromY = 0, toY = Y - 1; break;
        case 2: fromX = X + 1, toX = slots.Rows() - 1; break;
        case 3: fromX = 0, toX = X - 1; break;
        default: return {};
    }
    std::vector<SlotBase*> targets;
    for (int x = fromX; x <= toX; ++x)
        for (int y = fromY; y <= toY; ++y)
            if (CanTakeBubble(*slots(x, y))) targets.push_back(slots(x, y));
    return targets;
}

void ItemFish::ShooterBobble() {
    const std::vector<SlotBase*> targets = Targets();
    if (targets.empty()) return;
    IsBusy = true;
    SlotBase* target = engine::Random::Pick(targets);
    const int x = target->X;
    const int y = target->Y;
    // Busy until the bubble lands, so the board is settled only with its new bubble cell.
    auto land = [this, x, y] {
        // The cell is looked up again: the board may have replaced it while the bubble flew.
        Board().slotList(x, y)->Replace(SlotType::SlotBubble, 0);
        IsBusy = false;
    };
    engine::GameObject* bubble = ShowPooledEffect(EffectType::ShooterBubble, transform().GetPosition(), kFlightTime);
    // Without a bubble object no tween would ever call land, and the fish would stay busy; the
    // cell is changed at once instead.
    if (!bubble) {
        land();
        return;
    }
    // Starts at nothing and reaches the board's scale after 0.2 s of the 0.5 s flight.
    bubble->transform.localScale = glm::vec3(0.f);
    engine::Tweens::Scale(*bubble, glm::vec3(Board().matchMap->scale), kGrowTime);
    // The pool takes the bubble back as it lands.
    engine::Tweens::Move(*bubble, target->transform().GetPosition(), kFlightTime).OnComplete(land);
}

void ItemFish::BuildTemplate(engine::GameObject& root) {
    auto* fish = root.AddComponent<ItemFish>();
    fish->fishGo = engine::GameObject::Create("Fish", &root);
    fish->picture = fish->fishGo->AddComponent<engine::SpriteRenderer>();
    fish->picture->sprite = "ItemFish";
    fish->picture->size = glm::vec2(ItemBase::kPieceSize);
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);
}
