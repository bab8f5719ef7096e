#pragma once
#include "game/pieces/ItemBlock.h"

// A big ice cream over a block of 2 x 2 cells. Nothing breaks it; it drops as a whole into rows
// cleared under both its columns and is collected when its lower row reaches the bottom row of its
// left column.
class ItemIceCream2X2 : public ItemBlock {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    // Collects this part; only the main part's end-of-refill action calls this.
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;

    // How many rows the block would drop now: rows under both its columns that hold no piece, down to
    // the first row that holds one, is a gap or lies past the bottom of its left column.
    int FallDistance() const;

private:
    // On the bottom rows the block is collected; otherwise it falls as far as both columns are open.
    void FallOrCollect();
    void FallDown(int rows);
};
