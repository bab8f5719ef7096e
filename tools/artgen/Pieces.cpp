/*
 * Registers the sprites of the normal pieces: for each colour a plain cube and four variants with
 * a bomb preview badge, all of them with and without the symbol. AddPieceSprites only stores
 * names, sizes and drawing functions in the table. When such a function runs, it draws the cube
 * first and then, for a variant, the badge over its lower right corner.
 */
#include "BombLook.h"
#include "PieceLook.h"
#include "SpriteTable.h"

#include <string>

namespace art {
namespace {

enum class Preview { Line, Row, Circle, Color };

// The preview: a small white badge in the lower right carrying a tiny copy of the bomb to come.
void DrawPreviewBadge(cairo_t* cr, int w, int h, int colour, Preview kind) {
    // Fixed coordinates for a 160 by 160 picture: the badge spans 90 to 154 across and 88 to 152
    // down.
    const double cx = 122, cy = 120, r = 32;
    const Color base = PieceColor(colour);
    SoftShadow(cr, w, h, [=](cairo_t* c) { PathCircle(c, cx, cy, r); }, 0, 3, 5, {0.1, 0.05, 0.2, 0.45});
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, r);
    FillLinear(cr, 0, cy - r, 0, cy + r, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE6E0F2)}});
    Outline(cr, Darken(base, 0.35), 3);
    cairo_new_path(cr);
    // Slightly more than the badge's diameter, 65.6 against 64, so the square given to the tiny
    // bomb reaches just past the rim.
    const double s = r * 2.05;
    switch (kind) {
        case Preview::Line: DrawRocket(cr, w, h, base, true, cx - s / 2, cy - s / 2, s); break;
        case Preview::Row: DrawRocket(cr, w, h, base, false, cx - s / 2, cy - s / 2, s); break;
        case Preview::Circle: DrawRoundBomb(cr, w, h, base, cx - s / 2 + 1, cy - s / 2 - 2, s * 0.95); break;
        case Preview::Color: DrawDiscoOrb(cr, w, h, base, cx - s / 2, cy - s / 2, s); break;
    }
}

}  // namespace

void AddPieceSprites(SpriteTable& table) {
    // Each picture twice: with its colour's symbol, and bare ("Plain") for players who switch the
    // symbols off.
    for (const bool symbol : {true, false}) {
        // The suffix goes last, after the preview's: colour 3 with a row preview and no symbol is
        // "ItemNormal3RowPlain".
        const std::string plain = symbol ? "" : "Plain";
        for (int c = 1; c <= kPieceColors; ++c) {
            const std::string name = "ItemNormal" + std::to_string(c);
            // The table outlives these loops, so the function captures the colour and the symbol
            // flag by value.
            table.push_back({name + plain, 160, 160, [c, symbol](cairo_t* cr, double w, double h) {
                                 DrawPlainPiece(cr, int(w), int(h), c, 0, 0, 160, symbol);
                             }});
            const std::pair<const char*, Preview> previews[] = {
                {"Line", Preview::Line}, {"Row", Preview::Row}, {"Circle", Preview::Circle}, {"Color", Preview::Color}};
            for (const auto& [suffix, kind] : previews) {
                table.push_back({name + suffix + plain, 160, 160, [c, k = kind, symbol](cairo_t* cr, double w, double h) {
                                     DrawPlainPiece(cr, int(w), int(h), c, 0, 0, 160, symbol);
                                     DrawPreviewBadge(cr, int(w), int(h), c, k);
                                 }});
            }
        }
    }
}

}  // namespace art
