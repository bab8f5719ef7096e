/*
 * Draws a coloured piece with cairo, in layers from back to front: shadow, darker body, lighter
 * face, bevel, optional symbol, gloss, glint and contour. One colour number selects the base
 * colour, the symbol's shape and its inner detail, and the other shades are lightened or darkened
 * from that base. The symbol functions can also be used without the cube, but the caller must fill
 * the path before adding the detail.
 */
#include "PieceLook.h"

#include <numbers>

namespace art {

// Any number outside 1 to 5 gets the last colour, so 6 needs no case of its own.
Color PieceColor(int colour) {
    switch (colour) {
        case 1: return Hex(0xF0384B);
        case 2: return Hex(0xFFB61C);
        case 3: return Hex(0x42C048);
        case 4: return Hex(0x2F8CF0);
        case 5: return Hex(0x9A5BE8);
        default: return Hex(0xFF6CC4);
    }
}

// Only lays down the path; filling and outlining are left to the caller. The small offsets and
// factors per shape adjust its position and extent around the given centre.
void PathPieceSymbol(cairo_t* cr, int colour, double cx, double cy, double size) {
    switch (colour) {
        case 1: PathHeart(cr, cx, cy + size * 0.02, size * 0.95); break;
        case 2: PathStar(cr, cx, cy + size * 0.04, size * 0.55, size * 0.25, 5, 0, 0.18); break;
        case 3: PathLeaf(cr, cx, cy, size * 1.0, std::numbers::pi / 4); break;
        case 4: PathDrop(cr, cx, cy, size * 0.98); break;
        case 5: PathMoon(cr, cx - size * 0.04, cy, size * 0.95); break;
        default: PathFlower(cr, cx, cy, size * 0.98, 5); break;
    }
}

// Colours other than 3 and 6 have no inner mark, and nothing is drawn for them.
void DrawPieceSymbolDetail(cairo_t* cr, int colour, double cx, double cy, double size) {
    const Color tone = Lighten(PieceColor(colour), 0.35);
    if (colour == 3) {  // the leaf's midrib
        cairo_move_to(cr, cx - size * 0.3, cy + size * 0.3);
        cairo_curve_to(cr, cx - size * 0.05, cy + size * 0.02, cx + size * 0.1, cy - size * 0.12, cx + size * 0.26,
                       cy - size * 0.26);
        Outline(cr, WithAlpha(tone, 0.9), size * 0.06);
    } else if (colour == 6) {  // the flower's heart
        PathCircle(cr, cx, cy, size * 0.15);
        FillRadial(cr, cx - size * 0.04, cy - size * 0.04, 0, cx, cy, size * 0.15,
                   {{0, Hex(0xFFF3A0)}, {1, Hex(0xFFC23A)}});
    }
}

void DrawPlainPiece(cairo_t* cr, int width, int height, int colour, double x, double y, double size, bool symbol) {
    // All measures below are in units of a 160-unit square, so a size of 80 gives k = 0.5 and
    // halves every inset, radius and line width.
    const double k = size / 160.0;
    const Color base = PieceColor(colour);
    const Color dark = Darken(base, 0.38);
    const double bx = x + 10 * k, by = y + 8 * k, bw = 140 * k, bh = 142 * k, r = 38 * k;
    // The face is this much shorter than the body: 131 units against 142, with the same top edge
    // and width.
    const double lip = 11 * k;
    auto body = [=](cairo_t* c) { PathRoundRect(c, bx, by, bw, bh, r); };
    auto face = [=](cairo_t* c) { PathRoundRect(c, bx, by, bw, bh - lip, r); };

    SoftShadow(cr, width, height, body, 0, 5 * k, 9 * k, {0.1, 0.05, 0.2, 0.35});

    // The cube's lower side shows as a darker lip under the face.
    cairo_new_path(cr);
    body(cr);
    // The gradient starts three lips above the bottom, but the face then covers all but the lowest
    // one, so the visible strip shows mainly the darkest third.
    FillLinear(cr, 0, by + bh - lip * 3, 0, by + bh, {{0, Darken(base, 0.18)}, {1, Darken(base, 0.34)}});
    cairo_new_path(cr);
    face(cr);
    FillLinear(cr, 0, by, 0, by + bh - lip, {{0, Lighten(base, 0.30)}, {0.45, base}, {1, Darken(base, 0.08)}});
    cairo_new_path(cr);
    // Bevel: a soft light rim just inside the face edge.
    PathRoundRect(cr, bx + 5 * k, by + 5 * k, bw - 10 * k, bh - lip - 10 * k, r - 5 * k);
    // The rim is inset by 5 units and its corner radius is reduced by the same 5, which keeps its
    // corners concentric with those of the face.
    Outline(cr, WithAlpha(Lighten(base, 0.55), 0.55), 3 * k);
    cairo_new_path(cr);

    // Symbol: an embossed white shape with a coloured drop shadow.
    if (symbol) {
        const double sx = x + 80 * k, sy = y + 76 * k, ss = 78 * k;
        auto shape = [=](cairo_t* c) { PathPieceSymbol(c, colour, sx, sy, ss); };
        SoftShadow(cr, width, height, shape, 0, 4 * k, 4 * k, WithAlpha(dark, 0.75));
        // Outline first and fill over it, so shapes built from overlapping parts keep only their rim.
        cairo_new_path(cr);
        shape(cr);
        Outline(cr, WithAlpha(dark, 0.35), 4 * k);
        // Fills the path that Outline has just stroked. The fill hides the inner half of the
        // 4-unit line and leaves about 2 units as the rim.
        FillLinear(cr, 0, sy - ss / 2, 0, sy + ss / 2,
                   {{0, {1, 1, 1, 1}}, {0.6, Lighten(base, 0.82)}, {1, Lighten(base, 0.6)}});
        cairo_new_path(cr);
        DrawPieceSymbolDetail(cr, colour, sx, sy, ss);
        cairo_new_path(cr);
    }

    Gloss(cr, face, bx + 12 * k, by + 4 * k, bw - 24 * k, 58 * k, 0.9);
    // A small bright glint on the upper left, like light on plastic.
    cairo_new_path(cr);
    PathEllipse(cr, bx + 30 * k, by + 22 * k, 11 * k, 7 * k);
    FillSolid(cr, {1, 1, 1, 0.8});
    cairo_new_path(cr);

    // The contour comes last and follows the whole body, lip included, so no later layer covers
    // it.
    body(cr);
    Outline(cr, dark, 3.2 * k);
    cairo_new_path(cr);
}

}  // namespace art
