#include "SpriteTable.h"
namespace art {
void AddCellSprites(SpriteTable&) {}
void AddGoalSprites(SpriteTable&) {}
void AddEffectSprites(SpriteTable&) {}
void AddUiSprites(SpriteTable&) {}
void AddBackgroundSprites(SpriteTable&) {}
}
