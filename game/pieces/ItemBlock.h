#pragma once
#include <array>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "game/pieces/ItemObstacle.h"

// One of the four parts of a piece that covers 2 x 2 cells. Every part forwards its hits to the
// main part (part 1, top left), which holds the block's state and draws the block across its cells.
// A block never falls and is never linked.
class ItemBlock : public ItemObstacle {
public:
    // Inside a cell, whose pitch is the board's spacing of 0.85: the block's centre lies half a pitch
    // right of and below the main part's, and its picture keeps a piece's margin round the block.
    static constexpr float kHalfPitch = 0.425f;
    static constexpr float kBlockSize = 2.f * kHalfPitch + ItemBase::kPieceSize;

    // The block's picture, centred on the block; only the main part shows it.
    engine::GameObject* blockPicture = nullptr;
    // Which part this piece is, 1 to 4.
    int blockIndex = 1;
    // The main part; itself for part 1.
    ItemBlock* targetItem = nullptr;

    // `value` is part x 10 + the block's value; Value keeps the block's value.
    void Init(int x, int y, int value) override;
    void Recycle() override;

    // The cells of the block, row by row: the main part's, right of it, below it, below right.
    std::array<std::pair<int, int>, 4> Cells() const;
    bool Covers(int x, int y) const;
    // The block's state, as its main part holds it.
    int BlockValue() const { return targetItem->Value; }
    // The centre of the block in the scene.
    glm::vec3 Centre() const;

protected:
    ItemBlock& Main() { return *targetItem; }
    // On the main part: empties the four cells at once for the refill.
    void EmptyBlock();
    // On the main part: hands the four parts back to the pool.
    void RemoveParts();
    // On the main part: swells the block's picture and back.
    void PulseBlock();
    // On the main part: fades the block's picture out, then hands the four parts back.
    void FadeOutBlock();
    void ShowBlockEffect(EffectType kind, float lifetime);

private:
    // On the main part: the four parts by part number, registered as the board is built.
    std::array<ItemBlock*, 4> parts{};
};

// Builds the object of a 2 x 2 kind: the component, the block's picture across four cells and the
// touch area of its own cell.
template <class Kind>
Kind* BuildBlock(engine::GameObject& root, const std::string& sprite) {
    auto* item = root.AddComponent<Kind>();
    item->blockPicture = engine::GameObject::Create("Block", &root);
    item->blockPicture->transform.localPosition = {ItemBlock::kHalfPitch, -ItemBlock::kHalfPitch, 0.f};
    item->picture = item->blockPicture->template AddComponent<engine::SpriteRenderer>();
    item->picture->sprite = sprite;
    item->picture->size = glm::vec2(ItemBlock::kBlockSize);
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);
    return item;
}
