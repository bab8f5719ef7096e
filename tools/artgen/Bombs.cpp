/*
 * Registers four 160 x 160 bomb sprites per piece colour, numbered from 1, and one colourless
 * spark, by wrapping the shared drawing functions in callbacks stored in the table.
 */
#include "BombLook.h"
#include "PieceLook.h"
#include "SpriteTable.h"

#include <string>

namespace art {

void AddBombSprites(SpriteTable& table) {
    for (int c = 1; c <= kPieceColors; ++c) {
        const std::string n = std::to_string(c);
        // The colour is captured by value because the stored callback outlives the loop variable.
        table.push_back({"BombLine" + n, 160, 160, [c](cairo_t* cr, double w, double h) {
                             DrawRocket(cr, int(w), int(h), PieceColor(c), true, 0, 0, 160);
                         }});
        // Differs from the sprite above only in the `false`, which turns the rocket upright.
        table.push_back({"BombRow" + n, 160, 160, [c](cairo_t* cr, double w, double h) {
                             DrawRocket(cr, int(w), int(h), PieceColor(c), false, 0, 0, 160);
                         }});
        table.push_back({"BombCircle" + n, 160, 160, [c](cairo_t* cr, double w, double h) {
                             DrawRoundBomb(cr, int(w), int(h), PieceColor(c), 0, 0, 160);
                         }});
        table.push_back({"BombColor" + n, 160, 160, [c](cairo_t* cr, double w, double h) {
                             DrawDiscoOrb(cr, int(w), int(h), PieceColor(c), 0, 0, 160);
                         }});
    }
    // The fuse spark on its own, so a circle bomb can make it flicker.
    table.push_back({"BombFuseSpark", 64, 64, [](cairo_t* cr, double, double) { DrawFuseSpark(cr, 32, 32, 30); }});
}

}  // namespace art
