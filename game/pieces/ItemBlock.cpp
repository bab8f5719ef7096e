/*
 * Ties four pieces into one 2 x 2 block. Init splits the level's value into part number and block
 * value, finds the main part on the board and registers this part with it. Position queries then
 * work from any part through targetItem, while emptying, removing and animating use the main
 * part's own list and picture.
 */
#include "game/pieces/ItemBlock.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Check.h"
#include "game/board/BlockLayout.h"
#include "game/board/PooledEffect.h"
#include "game/board/LevelBoard.h"

void ItemBlock::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, BlockLayout::BlockValueOf(value));
    CanFall = false;
    CanMatch = false;
    blockIndex = BlockLayout::PartOf(value);
    // A pooled piece may return in mid-tween or scaled, so its picture starts afresh.
    engine::Tweens::Kill(*blockPicture);
    blockPicture->transform.localScale = glm::vec3(1.f);
    blockPicture->SetActive(blockIndex == 1);
    // The board is built row by row from the top, so the main part is set up before the others;
    // the level reader has refused any block whose parts are not all in place.
    const BlockLayout::Offset offset = BlockLayout::OffsetOf(blockIndex);
    const BoardGrid<ItemBase*>& items = Board().itemList;
    engine::Check(items.Contains(x - offset.rows, y - offset.columns), "a block part lies off the board");
    // Part 1 finds itself here, so it must already stand in itemList.
    targetItem = dynamic_cast<ItemBlock*>(items(x - offset.rows, y - offset.columns));
    engine::Check(targetItem != nullptr && targetItem->blockIndex == 1, "a block part has no main part");
    // Drops the pointers of an earlier use before the parts register.
    if (blockIndex == 1) parts.fill(nullptr);
    targetItem->parts[static_cast<std::size_t>(blockIndex - 1)] = this;
}

void ItemBlock::Recycle() {
    engine::Tweens::Kill(*blockPicture);
    ItemObstacle::Recycle();
}

std::array<std::pair<int, int>, 4> ItemBlock::Cells() const {
    const int x = targetItem->X;
    const int y = targetItem->Y;
    return {{{x, y}, {x, y + 1}, {x + 1, y}, {x + 1, y + 1}}};
}

bool ItemBlock::Covers(int x, int y) const {
    // With the main part at (3, 4), cell (4, 5) gives 1 and 1 and is covered; (2, 4) gives -1 rows
    // and is not.
    const int rows = x - targetItem->X;
    const int columns = y - targetItem->Y;
    return rows >= 0 && rows <= 1 && columns >= 0 && columns <= 1;
}

glm::vec3 ItemBlock::Centre() const {
    const MatchLevelMap& map = *Board().matchMap;
    // Half a cell's pitch in the scene: a distance of 0.85 at scale 1 gives 0.425.
    const float d = 0.5f * map.distance * map.scale;
    return targetItem->transform().GetPosition() + glm::vec3(d, -d, 0.f);
}

void ItemBlock::EmptyBlock() {
    for (ItemBlock* part : parts)
        if (part) part->EmptyCell();
}

void ItemBlock::RemoveParts() {
    for (ItemBlock* part : parts)
        if (part) part->InstantRemoval();
}

void ItemBlock::PulseBlock() { Pulse(*blockPicture); }

void ItemBlock::FadeOutBlock() {
    FadeOut(*blockPicture, [this] { RemoveParts(); });
}

void ItemBlock::ShowBlockEffect(EffectType kind, float lifetime) { ShowPooledEffect(kind, Centre(), lifetime); }
