#include "game/pieces/ItemIceCream2X2.h"

#include <array>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/services/Resources.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerAudio.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kBusyTime = 0.25f;
constexpr float kFallTimePerRootRow = 0.15f;

// A place the block may drop into: a cell of the board holding no piece.
bool IsOpen(const LevelBoard& board, int x, int y) {
    if (!board.slotList.Contains(x, y) || board.slotList(x, y)->SlotType == SlotType::SlotNull) return false;
    return board.itemList(x, y)->ItemType == ItemType::ItemNull;
}
}  // namespace

void ItemIceCream2X2::Init(int x, int y, int value) {
    ItemBlock::Init(x, y, value);
    ItemType = ItemType::ItemIceCream2X2;
    if (blockIndex == 1) OnFillMapEnd.Subscribe([this] { FallOrCollect(); });
}

void ItemIceCream2X2::Bomb(bool) {}

void ItemIceCream2X2::Match(bool) {
    if (!BeginHit()) return;
    EmptyCell();
    if (blockIndex == 1) FadeOutRemoval();
    else InstantRemoval();
    BusyFor(kBusyTime);
}

void ItemIceCream2X2::Trigger(int, bool) {}

int ItemIceCream2X2::FallDistance() const {
    const int bottom = Board().matchMap->bottomX[static_cast<std::size_t>(Y)];
    int rows = 0;
    while (X + 2 + rows <= bottom && IsOpen(Board(), X + 2 + rows, Y) && IsOpen(Board(), X + 2 + rows, Y + 1)) ++rows;
    return rows;
}

void ItemIceCream2X2::FallOrCollect() {
    // The block is written into its new cells as it starts to drop, so the same round of actions
    // may come upon it again there.
    if (IsBusy) return;
    const int bottom = Board().matchMap->bottomX[static_cast<std::size_t>(Y)];
    if (X + 1 == bottom) {
        ReportToGoals(ItemType::ItemIceCream2X2, Value);
        for (const auto& [x, y] : Cells()) Board().itemList(x, y)->Match(true);
        return;
    }
    if (const int rows = FallDistance(); rows > 0) FallDown(rows);
}

void ItemIceCream2X2::FallDown(int rows) {
    LevelBoard& board = Board();
    IsBusy = true;
    const int x = X;
    const int y = Y;
    for (int i = 0; i < rows; ++i) {
        board.itemList(x + 2 + i, y)->Recycle();
        board.itemList(x + 2 + i, y + 1)->Recycle();
    }
    // Lower row first, so no part is written over another that has not moved yet. The grid takes
    // the parts now, not when they land: an action later in this round must find the block where it
    // is going, not an empty place it could fill.
    const std::array<std::pair<ItemBase*, glm::ivec2>, 4> moves{{{board.itemList(x + 1, y), {x + 1, y}},
                                                                 {board.itemList(x + 1, y + 1), {x + 1, y + 1}},
                                                                 {board.itemList(x, y), {x, y}},
                                                                 {board.itemList(x, y + 1), {x, y + 1}}}};
    for (const auto& [part, from] : moves) board.slotList(from.x + rows, from.y)->SetItem(part);
    for (int i = 0; i < rows; ++i) {
        for (int column : {y, y + 1}) {
            SlotBase* left = board.slotList(x + i, column);
            board.PlaceItemNull(left);
            left->IsEmpty = true;
        }
    }
    const float fallTime = kFallTimePerRootRow * std::sqrt(static_cast<float>(rows));
    engine::Weak<ItemIceCream2X2> self = this;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        engine::Tween& fall = engine::Tweens::MoveLocal(*moves[i].first->gameObject, glm::vec3(0.f), fallTime)
                                  .SetEase(engine::Ease::InSine);
        if (i + 1 == moves.size()) {
            fall.OnComplete([self] {
                if (ItemIceCream2X2* main = self.Get()) {
                    ManagerAudio::Instance()->PlaySound(SoundName::ItemFall);
                    main->IsBusy = false;
                }
            });
        }
    }
}

void ItemIceCream2X2::BuildTemplate(engine::GameObject& root) { BuildBlock<ItemIceCream2X2>(root, "ItemIceCream2X2"); }
