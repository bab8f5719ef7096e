/*
 * Gives two sprite families empty definitions that add no rows.
 */
#include "SpriteTable.h"
namespace art {
void AddUiSprites(SpriteTable&) {}
void AddBackgroundSprites(SpriteTable&) {}
}
