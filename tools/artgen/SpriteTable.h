// The table of every sprite the game can load: name, pixel size and the function that draws it.
// Each family file adds its rows; adding a sprite is one draw function and one row.
#pragma once

#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct SpriteDef {
    std::string name;
    int width;
    int height;
    // Draws onto a transparent surface of width x height pixels.
    std::function<void(cairo_t*, double width, double height)> draw;
    // Cards, buttons and bars: the margins (left, top, right, bottom pixels) that hold the corners,
    // so the game can stretch the rest to any size. All zero for art that is only scaled whole.
    std::array<int, 4> border{};
};

using SpriteTable = std::vector<SpriteDef>;

void AddPieceSprites(SpriteTable& table);
void AddObstacleSprites(SpriteTable& table);
void AddIceCreamSprites(SpriteTable& table);
void AddBlockSprites(SpriteTable& table);
void AddBombSprites(SpriteTable& table);
void AddCellSprites(SpriteTable& table);
void AddGoalSprites(SpriteTable& table);
void AddEffectSprites(SpriteTable& table);
void AddUiSprites(SpriteTable& table);
void AddBackgroundSprites(SpriteTable& table);
void AddToolSprites(SpriteTable& table);
void AddFlagSprites(SpriteTable& table);
void AddMapSprites(SpriteTable& table);
void AddFarmSprites(SpriteTable& table);
void AddShopSprites(SpriteTable& table);

// Every sprite, in a stable order.
SpriteTable AllSprites();

}  // namespace art
