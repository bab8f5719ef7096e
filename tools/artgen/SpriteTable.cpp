/*
 * Builds one table by handing it to the family functions in turn; the order of these calls sets
 * the order of the rows.
 */
#include "SpriteTable.h"

namespace art {

SpriteTable AllSprites() {
    SpriteTable table;
    AddPieceSprites(table);
    AddObstacleSprites(table);
    AddIceCreamSprites(table);
    AddBlockSprites(table);
    AddBombSprites(table);
    AddCellSprites(table);
    AddGoalSprites(table);
    AddEffectSprites(table);
    AddUiSprites(table);
    AddBackgroundSprites(table);
    AddFlagSprites(table);
    AddMapSprites(table);
    AddFarmSprites(table);
    AddToolSprites(table);
    AddShopSprites(table);
    return table;
}

}  // namespace art
