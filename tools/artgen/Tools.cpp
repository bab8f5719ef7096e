// The tools: their buttons, badges, icons and the sweep's stripe.
#include <cmath>

#include "BombLook.h"
#include "Draw.h"
#include "SpriteTable.h"

namespace art {
namespace {

// Separate from the kInk of the interface sprites: the unnamed namespace keeps this brown local.
const Color kInk = Hex(0x4A2A12);

void DrawToolSlot(cairo_t* cr, double w, double h, Color top, Color bottom) {
    const double m = 6, r = 28;
    // One path builder serves the shadow, the fill and the gloss, so the three share an outline.
    auto card = [=](cairo_t* c) { PathRoundRect(c, m, m, w - 2 * m, h - 2 * m, r); };
    SoftShadow(cr, int(w), int(h), card, 0, 4, 5, {0.1, 0.05, 0.15, 0.4});
    cairo_new_path(cr);
    card(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, top}, {1, bottom}});
    Outline(cr, kInk, 4);
    cairo_new_path(cr);
    Gloss(cr, card, m + 8, m + 4, w - 2 * m - 16, h * 0.38, 0.45);
}

void DrawBadge(cairo_t* cr, double w, Color fill) {
    const double c = w / 2, r = w / 2 - 4;
    PathCircle(cr, c, c, r);
    FillSolid(cr, fill);
    Outline(cr, {1, 1, 1, 1}, 4);
    cairo_new_path(cr);
}

// Laid out for a 120-pixel sprite and scaled by `s`. The handle is drawn first, so the head covers
// its top: the handle starts at -18 and the head ends at -14.
void DrawHammer(cairo_t* cr, double w) {
    const double s = w / 120;
    cairo_save(cr);
    cairo_translate(cr, w / 2, w / 2);
    // Leans the hammer about 34 degrees to the left, turning round the sprite's centre.
    cairo_rotate(cr, -0.6);
    PathRoundRect(cr, -7 * s, -18 * s, 14 * s, 68 * s, 6 * s);
    FillLinear(cr, -7 * s, 0, 7 * s, 0, {{0, Hex(0xC98B4A)}, {1, Hex(0x8A5424)}});
    Outline(cr, kInk, 3 * s);
    cairo_new_path(cr);
    PathRoundRect(cr, -34 * s, -44 * s, 68 * s, 30 * s, 9 * s);
    FillLinear(cr, 0, -44 * s, 0, -14 * s, {{0, Hex(0xFF7A7A)}, {1, Hex(0xD3303A)}});
    Outline(cr, kInk, 3.5 * s);
    cairo_new_path(cr);
    PathRoundRect(cr, -28 * s, -40 * s, 56 * s, 8 * s, 4 * s);
    FillSolid(cr, {1, 1, 1, 0.45});
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Three pieces in a line with arrows out of both ends: the whole row or column goes.
void DrawSweep(cairo_t* cr, double w, bool upright) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, w / 2);
    // The column tool is the row tool turned a quarter; the rest of the drawing is shared.
    if (upright) cairo_rotate(cr, M_PI / 2);
    const double s = w / 120;
    cairo_rectangle(cr, -50 * s, -9 * s, 100 * s, 18 * s);
    FillLinear(cr, 0, -9 * s, 0, 9 * s, {{0, Hex(0xFFF6B0)}, {1, Hex(0xFFC21E)}});
    cairo_new_path(cr);
    // The sign mirrors the arrowhead; its base at 40 covers the bar's end at 50.
    for (double dir : {-1.0, 1.0}) {
        cairo_move_to(cr, dir * 58 * s, 0);
        cairo_line_to(cr, dir * 40 * s, -20 * s);
        cairo_line_to(cr, dir * 40 * s, 20 * s);
        cairo_close_path(cr);
        FillSolid(cr, Hex(0xFF8E22));
        Outline(cr, kInk, 3 * s);
        cairo_new_path(cr);
    }
    const Color colours[] = {Hex(0x4FB3FF), Hex(0xFF5C7A), Hex(0x6CD65A)};
    for (int i = 0; i < 3; ++i) {
        PathCircle(cr, (i - 1) * 24 * s, 0, 11 * s);
        FillSolid(cr, colours[i]);
        Outline(cr, kInk, 2.5 * s);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

// Two curved arrows chasing each other round four pieces: the board is mixed.
void DrawShuffle(cairo_t* cr, double w) {
    const double c = w / 2, s = w / 120;
    const Color colours[] = {Hex(0x4FB3FF), Hex(0xFF5C7A), Hex(0x6CD65A), Hex(0xFFC21E)};
    for (int i = 0; i < 4; ++i) {
        // Lays out a 2 by 2 grid: `i % 2` picks the column and `i / 2` the row, so piece 1 is top
        // right and piece 2 bottom left.
        PathCircle(cr, c + ((i % 2) ? 13 : -13) * s, c + ((i / 2) ? 13 : -13) * s, 11 * s);
        FillSolid(cr, colours[i]);
        Outline(cr, kInk, 2.5 * s);
        cairo_new_path(cr);
    }
    // The arrows start half a turn apart. Each sweeps 2.3 radians and leaves 0.84 for the
    // arrowhead and a gap.
    for (double start : {0.15, M_PI + 0.15}) {
        cairo_arc(cr, c, c, 42 * s, start, start + 2.3);
        cairo_set_line_width(cr, 9 * s);
        SetColor(cr, kInk);
        // Keeps the arc for the thinner white stroke on top; 9 against 5 units leaves a dark edge
        // of 2 on either side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5 * s);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_stroke(cr);
        const double end = start + 2.3;
        const double ex = c + 42 * s * std::cos(end), ey = c + 42 * s * std::sin(end);
        // The tangent at the arc's end, in the direction of travel. The tip lies 14 units along
        // it, and the base corners lie 11 units either way along the radius.
        const double tx = -std::sin(end), ty = std::cos(end);
        cairo_move_to(cr, ex + tx * 14 * s, ey + ty * 14 * s);
        cairo_line_to(cr, ex + std::cos(end) * 11 * s, ey + std::sin(end) * 11 * s);
        cairo_line_to(cr, ex - std::cos(end) * 11 * s, ey - std::sin(end) * 11 * s);
        cairo_close_path(cr);
        FillSolid(cr, Hex(0xFFFFFF));
        Outline(cr, kInk, 2.5 * s);
        cairo_new_path(cr);
    }
}

// A striped parachute over the bomb it brings: a pre-level tool drops its bomb onto the board.
void DrawParachute(cairo_t* cr, double w, Color canopy) {
    const double s = w / 120, c = w / 2;
    const double rim = 42 * s, half = 48 * s, height = 34 * s;
    // Cords from the rim down to the load.
    cairo_set_line_width(cr, 2.2 * s);
    SetColor(cr, kInk);
    // The cords hang from the joints of the hem's three panels and draw together to 0.3 of their
    // spread: 48 units out at the rim become 14.4 at the load.
    for (double x : {-half, -half / 3, half / 3, half}) {
        cairo_move_to(cr, c + x, rim);
        cairo_line_to(cr, c + x * 0.3, 74 * s);
    }
    cairo_stroke(cr);
    // A half ellipse with a scalloped hem of three panels.
    auto dome = [=](cairo_t* k) {
        // Runs over the top from left to right, then back along the hem from right to left, as one
        // closed shape.
        cairo_new_sub_path(k);
        cairo_save(k);
        cairo_translate(k, c, rim);
        cairo_scale(k, half, height);
        // A half unit circle, stretched to an ellipse by the scale. The path keeps its shape after
        // the restore, which returns the pen to an unstretched width for the later outline.
        cairo_arc(k, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(k);
        for (int i = 2; i >= 0; --i) {
            // With half = 48 the panels meet or end at 48, 16, -16 and -48 from the centre.
            const double x0 = c - half + (i + 1) * half * 2 / 3, x1 = x0 - half * 2 / 3;
            cairo_curve_to(k, x0 - 4 * s, rim - 8 * s, x1 + 4 * s, rim - 8 * s, x1, rim);
        }
        cairo_close_path(k);
    };
    dome(cr);
    FillLinear(cr, 0, rim - height, 0, rim, {{0, Lighten(canopy, 0.35)}, {1, canopy}});
    // The middle panel is white, as the stripes of a toy parachute.
    cairo_save(cr);
    // The clip trims the white panel's straight lower edge to the scalloped hem; it must be gone
    // before the outline, or half the stroke would be cut off.
    dome(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, c - 3 * s, rim - height - 2 * s);
    cairo_line_to(cr, c + 3 * s, rim - height - 2 * s);
    cairo_line_to(cr, c + half / 3, rim);
    cairo_line_to(cr, c - half / 3, rim);
    cairo_close_path(cr);
    FillSolid(cr, {1, 1, 1, 0.8});
    cairo_restore(cr);
    dome(cr);
    Outline(cr, kInk, 3 * s);
    cairo_new_path(cr);
    Sparkle(cr, c - half * 0.45, rim - height * 0.55, 7 * s, {1, 1, 1, 0.9});
}

// The load is drawn after the parachute so that it lies over the cords. `w` stands for both sides,
// as these sprites are square.
void DrawLevelRockets(cairo_t* cr, double w) {
    DrawParachute(cr, w, Hex(0x4FB3FF));
    const double s = w / 120;
    DrawRocket(cr, int(w), int(w), Hex(0xFF5C7A), true, 26 * s, 58 * s, 68 * s);
}

void DrawLevelBomb(cairo_t* cr, double w) {
    DrawParachute(cr, w, Hex(0xFF8E22));
    const double s = w / 120;
    DrawRoundBomb(cr, int(w), int(w), Hex(0x5A5F7A), 28 * s, 56 * s, 64 * s);
}

void DrawLevelOrb(cairo_t* cr, double w) {
    DrawParachute(cr, w, Hex(0xB46CFF));
    const double s = w / 120;
    DrawDiscoOrb(cr, int(w), int(w), Hex(0xFF7AD9), 28 * s, 56 * s, 64 * s);
}

// Both bars go into one path: they wind the same way, so the fill covers their crossing as well,
// with no seam.
void DrawPlus(cairo_t* cr, double w) {
    const double c = w / 2, a = w * 0.26, t = w * 0.09;
    cairo_rectangle(cr, c - a, c - t, 2 * a, 2 * t);
    cairo_rectangle(cr, c - t, c - a, 2 * t, 2 * a);
    FillSolid(cr, {1, 1, 1, 1});
    cairo_new_path(cr);
}

}  // namespace

// Lambdas for the square badges and icons ignore the height and draw from the width alone.
void AddToolSprites(SpriteTable& table) {
    table.push_back({"ToolSlot", 128, 128,
                     [](cairo_t* cr, double w, double h) { DrawToolSlot(cr, w, h, Hex(0xFFE9A8), Hex(0xF2B64A)); }});
    table.push_back({"ToolSlotLocked", 128, 128,
                     [](cairo_t* cr, double w, double h) { DrawToolSlot(cr, w, h, Hex(0xC9C2CF), Hex(0x8E8598)); }});
    table.push_back({"ToolCountBadge", 56, 56, [](cairo_t* cr, double w, double) { DrawBadge(cr, w, Hex(0x3F8FE0)); }});
    table.push_back({"ToolBuyBadge", 56, 56, [](cairo_t* cr, double w, double) {
                         DrawBadge(cr, w, Hex(0x36B24A));
                         DrawPlus(cr, w);
                     }});
    table.push_back({"ToolHammer", 120, 120, [](cairo_t* cr, double w, double) { DrawHammer(cr, w); }});
    table.push_back({"ToolRow", 120, 120, [](cairo_t* cr, double w, double) { DrawSweep(cr, w, false); }});
    table.push_back({"ToolColumn", 120, 120, [](cairo_t* cr, double w, double) { DrawSweep(cr, w, true); }});
    table.push_back({"ToolShuffle", 120, 120, [](cairo_t* cr, double w, double) { DrawShuffle(cr, w); }});
    table.push_back({"LevelToolRocket", 120, 120, [](cairo_t* cr, double w, double) { DrawLevelRockets(cr, w); }});
    table.push_back({"LevelToolBomb", 120, 120, [](cairo_t* cr, double w, double) { DrawLevelBomb(cr, w); }});
    table.push_back({"LevelToolOrb", 120, 120, [](cairo_t* cr, double w, double) { DrawLevelOrb(cr, w); }});
    table.push_back({"ToolSweepStripe", 320, 180, [](cairo_t* cr, double w, double h) {
                         const double cy = h / 2;
                         // Three nested bands brighten toward the middle. Half heights are 0.42,
                         // 0.29 and 0.16 of h, and the right-end alphas 0.4, 0.7 and 1.0; the left
                         // end is clear, so the stripe trails off.
                         for (int band = 0; band < 3; ++band) {
                             const double half = h * (0.42 - band * 0.13);
                             cairo_rectangle(cr, 0, cy - half, w, 2 * half);
                             FillLinear(cr, 0, 0, w, 0,
                                        {{0, {1, 1, 0.8, 0}},
                                         {0.35, {1, 0.95, 0.6, 0.35 + band * 0.25}},
                                         {1, {1, 1, 1, 0.4 + band * 0.3}}});
                             cairo_new_path(cr);
                         }
                     }});
}

}  // namespace art
