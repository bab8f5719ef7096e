// Drawings of the bombs, shared by the bomb sprites and the bomb previews on plain pieces.
// Each draws into the square (x, y, size) of a surface of width x height pixels.
#pragma once

#include "Draw.h"

namespace art {

// A rocket pointing right (horizontal) or up.
void DrawRocket(cairo_t* cr, int width, int height, Color body, bool horizontal, double x, double y, double size);
// A round bomb with a burning fuse.
void DrawRoundBomb(cairo_t* cr, int width, int height, Color body, double x, double y, double size);
// A faceted disco orb tinted with `tint`.
void DrawDiscoOrb(cairo_t* cr, int width, int height, Color tint, double x, double y, double size);
// The spark at the end of a burning fuse, centred at (cx, cy).
void DrawFuseSpark(cairo_t* cr, double cx, double cy, double size);

}  // namespace art
