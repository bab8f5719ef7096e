/*
 * Collects the piece once a fill has brought it to the bottom of its column. Bomb and Trigger do
 * nothing, so Match, called from CollectAtBottom, does the removal.
 */
#include "game/pieces/ItemIceCream1X1.h"

#include "engine/services/Resources.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kBusyTime = 0.25f;
}  // namespace

void ItemIceCream1X1::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemIceCream1X1;
    CanFall = true;
    OnFillMapEnd.Subscribe([this] { CollectAtBottom(); });
}

void ItemIceCream1X1::Bomb(bool) {}

void ItemIceCream1X1::Match(bool) {
    if (!BeginHit()) return;
    EmptyCell();
    ReportToGoals(ItemType::ItemIceCream1X1, Value);
    InstantRemoval();
    BusyFor(kBusyTime);
}

void ItemIceCream1X1::Trigger(int, bool) {}

void ItemIceCream1X1::CollectAtBottom() {
    // bottomX is indexed by column and holds a row: with bottomX[3] = 7, a piece in column 3 is
    // collected in row 7 only.
    if (X == Board().matchMap->bottomX[static_cast<std::size_t>(Y)]) Match(true);
}

void ItemIceCream1X1::BuildTemplate(engine::GameObject& root) {
    BuildObstacle<ItemIceCream1X1>(root, "ItemIceCream1X1");
}
