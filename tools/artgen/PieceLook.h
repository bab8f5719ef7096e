// The look shared by everything that shows a coloured piece: the six piece colours, their
// symbols and the glossy rounded cube itself (board pieces, goal icons, bursts, bomb tints).
#pragma once

#include "Draw.h"

namespace art {

constexpr int kPieceColors = 6;

// Piece colour 1..6 (red, yellow, green, blue, purple, pink).
Color PieceColor(int colour);
// The colour-blind aid of each colour: heart, star, leaf, drop, moon, flower.
void PathPieceSymbol(cairo_t* cr, int colour, double cx, double cy, double size);
// Small inner marks drawn over the filled symbol (the leaf's vein, the flower's heart).
void DrawPieceSymbolDetail(cairo_t* cr, int colour, double cx, double cy, double size);
// A glossy rounded cube of `colour` filling the square (x, y, size); `width`/`height` is the surface.
// Without `symbol`, the face is bare, for players who switch the symbols off.
void DrawPlainPiece(cairo_t* cr, int width, int height, int colour, double x, double y, double size,
                    bool symbol = true);

}  // namespace art
