// Goal icons shown on the goals display and flown there by cleared pieces.
#include "PieceLook.h"
#include "SpriteTable.h"

#include <string>

namespace art {

void AddGoalSprites(SpriteTable& table) {
  for (int c = 1; c <= kPieceColors; ++c)
    table.push_back({"TargetItem" + std::to_string(c), 120, 120,
                     [c](cairo_t* cr, double w, double h) {
                       DrawPlainPiece(cr, int(w), int(h), c, 0, 0, 120);
                     }});
  table.push_back({"TargetBubble", 120, 120, [](cairo_t* cr, double w, double h) {
                     // A tinted disc behind the bubble keeps it readable on light panels.
                     SoftShadow(cr, int(w), int(h), [](cairo_t* c) { PathCircle(c, 60, 62, 52); },
                                0, 3, 6, {0.1, 0.2, 0.4, 0.3});
                     cairo_new_path(cr);
                     PathCircle(cr, 60, 60, 52);
                     FillRadial(cr, 50, 48, 4, 60, 60, 52,
                                {{0, Hex(0xCFF3FF)}, {1, Hex(0x5EB8EC)}});
                     cairo_new_path(cr);
                     DrawSoapBubble(cr, 60, 60, 54);
                     Sparkle(cr, 86, 34, 12, {1, 1, 1, 1});
                   }});
}

}  // namespace art
