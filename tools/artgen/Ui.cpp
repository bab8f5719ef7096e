// Interface pieces at their reference on-screen size: panel card and ribbon, buttons, icons.
// None carries text: labels are drawn with fonts at run time.
#include "PieceLook.h"
#include "SpriteTable.h"
#include "UiLook.h"

#include <cmath>
#include <numbers>
#include <string>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
const Color kInk = Hex(0x3B2E5A);  // the dark outline shared by the interface

// Two nested cards: a blue frame and a cream face 24 pixels inside it. Both stop 6 pixels short at
// the bottom, which leaves room for the shadow. The table's margins rely on these numbers: at 620
// by 760 the cream corners end 38 + 32 = 70 pixels from the left, inside the margin of 76, so
// change them together.
void DrawPanelBody(cairo_t* cr, double w, double h) {
    const double m = 14, r = 52;
    auto outer = [=](cairo_t* c) { PathRoundRect(c, m, m, w - 2 * m, h - 2 * m - 6, r); };
    SoftShadow(cr, int(w), int(h), outer, 0, 6, 10, {0.1, 0.05, 0.25, 0.4});
    cairo_new_path(cr);
    outer(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0x7CC8FF)}, {0.5, Hex(0x4FA6F0)}, {1, Hex(0x3486DA)}});
    Outline(cr, Hex(0x24549E), 4);
    cairo_new_path(cr);
    Gloss(cr, outer, m + 30, m + 2, w - 2 * m - 60, 40, 0.6);
    // The cream card inside the blue frame.
    const double in = m + 24;
    // The smaller radius, 32 against 52, follows the inset, so the blue frame keeps a nearly even
    // width round the corners.
    auto card = [=](cairo_t* c) { PathRoundRect(c, in, in, w - 2 * in, h - 2 * in - 6, r - 20); };
    cairo_new_path(cr);
    card(cr);
    FillLinear(cr, 0, in, 0, h - in, {{0, Hex(0xFFFCF4)}, {1, Hex(0xFCEBD2)}});
    Outline(cr, Hex(0x2E68B4), 3);
    cairo_new_path(cr);
    // A faint inner shadow along the card's top edge gives it depth.
    cairo_save(cr);
    // Clipping to the card makes the square-cornered strip follow the rounded top. The restore at
    // the end lifts the clip again.
    card(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, in, in, w - 2 * in, 22);
    FillLinear(cr, 0, in, 0, in + 22, {{0, Hex(0xB89A74, 0.35)}, {1, Hex(0xB89A74, 0)}});
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Layers from back to front: the two tails with their folds, then the band, then the stitching.
// The tails run in to 1.1 of `tail` and the band starts at 0.9, so they overlap and no gap shows.
void DrawRibbon(cairo_t* cr, double w, double h) {
    const Color red = Hex(0xF2506E), dark = Hex(0xB52E4E);
    const double tail = w * 0.14, top = h * 0.12, band = h * 0.6;
    // Folded tails behind the band.
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        if (side) {
            // Mirrors the drawing for the right side: x becomes w - x, so the coordinates below
            // serve both tails.
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, tail * 1.1, top + band * 0.35);
        cairo_line_to(cr, 6, top + band * 0.35);
        cairo_line_to(cr, tail * 0.45, top + band * 0.35 + band * 0.5);
        cairo_line_to(cr, 6, top + band * 1.35);
        cairo_line_to(cr, tail * 1.1, top + band * 1.35);
        cairo_close_path(cr);
        FillLinear(cr, 0, top, 0, top + band * 1.35, {{0, Darken(red, 0.05)}, {1, dark}});
        Outline(cr, kInk, 3);
        cairo_new_path(cr);
        cairo_move_to(cr, tail * 1.1, top + band);
        cairo_line_to(cr, tail * 1.1, top + band * 1.35);
        cairo_line_to(cr, tail * 0.6 + tail * 0.5, top + band * 1.35);
        cairo_line_to(cr, tail * 1.6, top + band);
        cairo_close_path(cr);
        FillSolid(cr, Darken(dark, 0.3));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    auto front = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, tail * 0.9, top);
        // Both control points are lowered by 0.18 of the band, and a cubic curve takes three
        // quarters of that: with a band of 78 pixels the middle sags by about 10.5. The lower edge
        // sags the same, so the band keeps its height.
        cairo_curve_to(c, w * 0.35, top + band * 0.18, w * 0.65, top + band * 0.18, w - tail * 0.9, top);
        cairo_line_to(c, w - tail * 0.9, top + band);
        cairo_curve_to(c, w * 0.65, top + band * 1.18, w * 0.35, top + band * 1.18, tail * 0.9, top + band);
        cairo_close_path(c);
    };
    SoftShadow(cr, int(w), int(h), front, 0, 4, 6, {0.2, 0, 0.1, 0.35});
    cairo_new_path(cr);
    front(cr);
    FillLinear(cr, 0, top, 0, top + band * 1.2, {{0, Lighten(red, 0.3)}, {0.5, red}, {1, Darken(red, 0.12)}});
    Outline(cr, kInk, 3.5);
    cairo_new_path(cr);
    // Stitching along both edges.
    cairo_save(cr);
    const double dash[] = {8, 7};
    // The dash pattern is part of the saved state, so the restore stops it from reaching later
    // strokes.
    cairo_set_dash(cr, dash, 2, 0);
    // The stitches copy the band's two curves, moved 9 pixels inward and shortened by 10 at the
    // ends. Two open sub-paths go into one stroke.
    cairo_move_to(cr, tail * 0.9 + 10, top + 9);
    cairo_curve_to(cr, w * 0.35, top + band * 0.18 + 9, w * 0.65, top + band * 0.18 + 9, w - tail * 0.9 - 10, top + 9);
    cairo_move_to(cr, tail * 0.9 + 10, top + band - 9);
    cairo_curve_to(cr, w * 0.35, top + band * 1.18 - 9, w * 0.65, top + band * 1.18 - 9, w - tail * 0.9 - 10,
                   top + band - 9);
    SetColor(cr, {1, 1, 1, 0.55});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A chunky pill button: gradient face over a darker lip, gloss on top.
void DrawButton(cairo_t* cr, double w, double h, Color c) {
    // `lip` is the strip of darker body left showing under the face. At 300 by 110 the radius is
    // (110 - 12) / 2 = 49, so the round ends finish 55 pixels in, within the 58-pixel side margins
    // of the button rows.
    const double m = 6, lip = 9, r = (h - 2 * m) / 2;
    auto body = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m, r); };
    auto face = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m - lip, r); };
    SoftShadow(cr, int(w), int(h), body, 0, 4, 6, {0.1, 0.05, 0.2, 0.35});
    cairo_new_path(cr);
    body(cr);
    FillSolid(cr, Darken(c, 0.3));
    cairo_new_path(cr);
    face(cr);
    FillLinear(cr, 0, m, 0, h - m - lip, {{0, Lighten(c, 0.35)}, {0.5, c}, {1, Darken(c, 0.06)}});
    cairo_new_path(cr);
    Gloss(cr, face, m + r * 0.5, m + 3, w - 2 * m - r, (h - 2 * m - lip) * 0.5, 0.85);
    cairo_new_path(cr);
    // The outline follows the body and not the face, so it takes in the lip; drawn last, it covers
    // the edges of both fills.
    body(cr);
    Outline(cr, Darken(c, 0.55), 3.5);
    cairo_new_path(cr);
}

// A round icon button: coloured disc with gloss; `glyph` draws the white symbol centred at (0,0)
// in a 100-unit frame.
void DrawRoundButton(cairo_t* cr, double w, Color c, const std::function<void()>& glyph) {
    // The centre is raised by 2 pixels to make room for the lip below. At 96 pixels the disc has
    // radius 42 round (48, 46): it runs from y 4 to 88, and the lip reaches 92.
    const double cx = w / 2, cy = w / 2 - 2, r = w / 2 - 6;
    auto disc = [=](cairo_t* p) { PathCircle(p, cx, cy, r); };
    SoftShadow(cr, int(w), int(w), disc, 0, 3, 5, {0.1, 0.05, 0.2, 0.35});
    cairo_new_path(cr);
    PathCircle(cr, cx, cy + 4, r);
    FillSolid(cr, Darken(c, 0.35));
    cairo_new_path(cr);
    disc(cr);
    FillLinear(cr, 0, cy - r, 0, cy + r, {{0, Lighten(c, 0.35)}, {0.6, c}, {1, Darken(c, 0.1)}});
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scales the disc's diameter to 100 units, so a glyph drawn within -50 to 50 fits a button of
    // any size; at 96 pixels a unit is 42 / 50 = 0.84 pixels.
    cairo_scale(cr, r / 50, r / 50);
    // The glyph draws through the `cr` it captured. It may move or turn the frame and change line
    // or fill settings, because the save and restore around it undo this. It starts with an empty
    // path, and it runs before this function returns, so it may capture the caller's locals by
    // reference.
    glyph();
    cairo_restore(cr);
    Gloss(cr, disc, cx - r * 0.7, cy - r + 2, r * 1.4, r * 0.8, 0.7);
    cairo_new_path(cr);
    // Halfway between disc and lip and 2 pixels larger, this circle touches the top of the one and
    // the bottom of the other: y 4 and 92 at 96 pixels.
    PathCircle(cr, cx, cy + 2, r + 2);
    Outline(cr, Darken(c, 0.55), 3.5);
    cairo_new_path(cr);
}

// Fills the current path white with a soft darker edge, the look of every glyph on a button.
void WhiteGlyph(cairo_t* cr, Color button) {
    // The stroke comes before the fill, which hides its inner half and any strokes where parts of
    // the glyph overlap; about 4.5 units of dark edge stay outside. This needs the path to survive
    // the stroke. The path is empty afterwards, ready for the next shape.
    Outline(cr, Darken(button, 0.45), 9);
    FillLinear(cr, 0, -40, 0, 40, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE8EEF8)}});
    cairo_new_path(cr);
}

void PathSpeaker(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -34, -12);
    cairo_line_to(cr, -18, -12);
    cairo_line_to(cr, 2, -30);
    cairo_line_to(cr, 2, 30);
    cairo_line_to(cr, -18, 12);
    cairo_line_to(cr, -34, 12);
    cairo_close_path(cr);
}

// Note heads, stems and beam are separate overlapping parts that read as one glyph once WhiteGlyph
// fills over its own outline. The beam climbs 7 units from left to right, and the right stem and
// head sit higher by the same 7.
void PathNote(cairo_t* cr) {
    // Two beamed eighth notes, centred on the button.
    PathEllipse(cr, -19, 20, 12, 9);
    PathEllipse(cr, 15, 13, 12, 9);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -13, -24, 7, 44);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, 21, -31, 7, 44);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -13, -24);
    cairo_line_to(cr, 28, -31);
    cairo_line_to(cr, 28, -20);
    cairo_line_to(cr, -13, -13);
    cairo_close_path(cr);
}

// Two arcs reaching about 46 degrees up and down from the axis, at radii 16 and 30. The white
// 6-unit stroke over the dark 13-unit one leaves an edge of 3.5, close to the one WhiteGlyph gives
// to filled shapes.
void Waves(cairo_t* cr, Color button) {
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 4, 0, 16 + i * 14, -0.8, 0.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, Darken(button, 0.45));
        cairo_set_line_width(cr, 13);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

// The slash is centred on the origin, so a caller that has moved the frame must move it back
// first. The wide white stroke shows as a rim of 4 units round the red one and parts it from the
// glyph.
void OffSlash(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -30);
    cairo_line_to(cr, 30, 30);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xF0384B));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

void DrawStar(cairo_t* cr, double w, bool filled) {
    const double c = w / 2;
    // The centre lies 3% below the middle because an upright star reaches further above its centre
    // than below it.
    auto star = [=](cairo_t* p) { PathStar(p, c, c + w * 0.03, w * 0.46, w * 0.23, 5, 0, 0.22); };
    if (filled) {
        SoftShadow(cr, int(w), int(w), star, 0, 3, 5, {0.3, 0.15, 0, 0.35});
        cairo_new_path(cr);
        star(cr);
        FillLinear(cr, 0, 0, 0, w, {{0, Hex(0xFFF27A)}, {0.45, Hex(0xFFC928)}, {1, Hex(0xF08A10)}});
        Outline(cr, Hex(0xA8540A), w * 0.035);
        cairo_new_path(cr);
        PathStar(cr, c, c + w * 0.05, w * 0.28, w * 0.14, 5, 0, 0.22);
        FillSolid(cr, Hex(0xFFE55A, 0.9));
        cairo_new_path(cr);
        Gloss(cr, star, c - w * 0.25, w * 0.1, w * 0.5, w * 0.35, 0.8);
        Sparkle(cr, c - w * 0.18, c - w * 0.14, w * 0.08, {1, 1, 1, 1});
    } else {
        star(cr);
        FillLinear(cr, 0, 0, 0, w, {{0, Hex(0x6E6A9A)}, {1, Hex(0x9C98C4)}});
        Outline(cr, Hex(0x4A4678), w * 0.035);
        cairo_new_path(cr);
        // Inner shadow: the slot looks pressed in.
        cairo_save(cr);
        star(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        // A star moved down by 5% of the width and a square over the whole sprite share this path.
        // By the even-odd rule the fill covers what lies outside the moved star, and the clip
        // keeps what lies inside the slot, so a thin shade remains along the upper edges.
        PathStar(cr, c, c + w * 0.08, w * 0.46, w * 0.23, 5, 0, 0.22);
        cairo_rectangle(cr, w, 0, -w, w);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillSolid(cr, Hex(0x2E2A58, 0.35));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

// Gold and sliver coins share the steps below; the flag changes just the three colours and the
// emblem.
void DrawCoin(cairo_t* cr, double w, bool gold) {
    const double c = w / 2, r = w / 2 - 5;
    const Color light = gold ? Hex(0xFFF0A0) : Hex(0xFFFFFF);
    const Color mid = gold ? Hex(0xFFC21E) : Hex(0xC9D2E0);
    const Color dark = gold ? Hex(0xC97A06) : Hex(0x7C889E);
    auto disc = [=](cairo_t* p) { PathCircle(p, c, c, r); };
    SoftShadow(cr, int(w), int(w), disc, 0, 2, 4, {0.2, 0.1, 0, 0.35});
    cairo_new_path(cr);
    // A copy 3 pixels lower shows as the coin's thickness. This offset is in pixels and doesn't
    // scale with `w`, unlike the ring and the emblem.
    PathCircle(cr, c, c + 3, r);
    FillSolid(cr, dark);
    cairo_new_path(cr);
    disc(cr);
    FillLinear(cr, 0, c - r, 0, c + r, {{0, light}, {0.5, mid}, {1, Darken(mid, 0.1)}});
    cairo_new_path(cr);
    PathCircle(cr, c, c, r * 0.74);
    Outline(cr, WithAlpha(dark, 0.7), w * 0.04);
    cairo_new_path(cr);
    // Emboss: a star on gold, a leaf on the sliver coin.
    if (gold) PathStar(cr, c, c + 1, r * 0.5, r * 0.24, 5, 0, 0.2);
    else PathLeaf(cr, c, c, r * 1.0, kPi / 4);
    FillSolid(cr, Lighten(mid, 0.45));
    Outline(cr, dark, w * 0.035);
    cairo_new_path(cr);
    Gloss(cr, disc, c - r * 0.7, c - r, r * 1.4, r * 0.9, 0.7);
    cairo_new_path(cr);
    // Radius and centre both grow by 1.5, so the rim runs from the top of the face to the bottom
    // of the lowered copy.
    PathCircle(cr, c, c + 1.5, r + 1.5);
    Outline(cr, Darken(dark, 0.3), w * 0.04);
    cairo_new_path(cr);
}

void DrawLife(cairo_t* cr, double w) {
    const double c = w / 2;
    auto heart = [=](cairo_t* p) { PathHeart(p, c, c + w * 0.02, w * 0.9); };
    SoftShadow(cr, int(w), int(w), heart, 0, 3, 4, {0.3, 0, 0.1, 0.35});
    cairo_new_path(cr);
    heart(cr);
    FillLinear(cr, 0, 0, 0, w, {{0, Hex(0xFF8A9A)}, {0.5, Hex(0xF0384B)}, {1, Hex(0xC41E3A)}});
    Outline(cr, Hex(0x7E1028), w * 0.04);
    cairo_new_path(cr);
    Gloss(cr, heart, c - w * 0.38, w * 0.1, w * 0.42, w * 0.32, 0.9);
    cairo_new_path(cr);
    PathEllipse(cr, c - w * 0.22, c - w * 0.18, w * 0.07, w * 0.045);
    FillSolid(cr, {1, 1, 1, 0.9});
    cairo_new_path(cr);
}

void DrawCheck(cairo_t* cr, double w) {
    const double c = w / 2;
    auto tick = [=](cairo_t* p) { PathCheck(p, c, c, w * 0.78, w * 0.2); };
    SoftShadow(cr, int(w), int(w), tick, 0, 3, 4, {0, 0.2, 0, 0.35});
    cairo_new_path(cr);
    tick(cr);
    // From wide to narrow: the white stroke is laid first, the green one over it and the fill over
    // both. At 96 pixels they are 11.5 and 4.8 wide, so a white rim stays outside the green line.
    // Another order would bury the narrower layers.
    Outline(cr, Hex(0xFFFFFF), w * 0.12);
    Outline(cr, Hex(0x1F7A2A), w * 0.05);
    FillLinear(cr, 0, 0, 0, w, {{0, Hex(0x9BF07A)}, {1, Hex(0x2FB040)}});
    cairo_new_path(cr);
}

// The arrow from a value to the one it becomes, as in "3 → 4": a warm orange arrow with a dark rim.
void DrawArrowNext(cairo_t* cr, double w, double h) {
    auto arrow = [=](cairo_t* p) {
        const double m = 6, mid = h / 2, shaft = h * 0.17, neck = w - m - w * 0.42;
        cairo_move_to(p, m, mid - shaft);
        cairo_line_to(p, neck, mid - shaft);
        cairo_line_to(p, neck, m);
        cairo_line_to(p, w - m, mid);
        cairo_line_to(p, neck, h - m);
        cairo_line_to(p, neck, mid + shaft);
        cairo_line_to(p, m, mid + shaft);
        cairo_close_path(p);
    };
    SoftShadow(cr, int(w), int(h), arrow, 0, 2, 3, {0.35, 0.22, 0.1, 0.3});
    cairo_new_path(cr);
    arrow(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0xFFC15A)}, {1, Hex(0xE9790C)}});
    Outline(cr, Hex(0x7A3E0A), 3);
    cairo_new_path(cr);
}

// An entry of a list on a panel card: a soft white tile with a pale rim, lighter than a button.
void DrawListEntry(cairo_t* cr, double w, double h) {
    // The corner radius is about a third of the tile's height: 66 × 0.32 = 21 pixels at the
    // table's size. Its row has no border margins, so the tile counts as art that is scaled whole.
    const double m = 5, r = (h - 2 * m) * 0.32;
    auto tile = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m - 2, r); };
    SoftShadow(cr, int(w), int(h), tile, 0, 2, 3, {0.35, 0.22, 0.1, 0.25});
    cairo_new_path(cr);
    tile(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF6EBDA)}});
    Outline(cr, Hex(0xD9BE98), 2.5);
    cairo_new_path(cr);
}

// The mark of what the keys (or a controller) have in focus: a warm golden ring with a dark rim,
// lit from above, that reads on any card, button or board colour.
void DrawFocusRing(cairo_t* cr, double w, double h) {
    const double m = 11, r = 40;
    auto ring = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m, r); };
    ring(cr);
    Outline(cr, Hex(0x6B3206), 17);
    cairo_new_path(cr);
    ring(cr);
    SetColor(cr, Hex(0xFFC21E));
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    PathRoundRect(cr, m - 2.5, m - 2.5, w - 2 * m + 5, h - 2 * m + 5, r + 2.5);
    SetColor(cr, Hex(0xFFF8D6));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// The board's focus ring: white on a dark rim, so that it reads on pieces of every colour, gold too.
void DrawBoardFocusRing(cairo_t* cr, double w, double h) {
    const double m = 11, r = 30;
    auto ring = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m, r); };
    ring(cr);
    Outline(cr, Hex(0x2B1400, 0.85), 21);
    cairo_new_path(cr);
    ring(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    PathRoundRect(cr, m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 12, r - 6);
    SetColor(cr, Hex(0xFFC21E));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The count badge on a button's corner: a red disc with a white rim.
void DrawCountBadge(cairo_t* cr, double w) {
    const double c = w / 2, r = w / 2 - 4;
    auto disc = [=](cairo_t* p) { PathCircle(p, c, c, r); };
    SoftShadow(cr, int(w), int(w), disc, 0, 2, 3, {0.2, 0, 0, 0.35});
    cairo_new_path(cr);
    disc(cr);
    FillLinear(cr, 0, c - r, 0, c + r, {{0, Hex(0xFF6A6A)}, {1, Hex(0xD8253A)}});
    Outline(cr, Hex(0xFFFFFF), 3.5);
    cairo_new_path(cr);
}

// A title plaque for the logo text: a puffy cloud-like card with stars at its corners.
void DrawTitleLogo(cairo_t* cr, double w, double h) {
    // A rounded card with puffs over its edge: five along the top at alternating heights, four
    // below placed between them, and a larger one at either end. The card covers the middle, so
    // the puffs can overlap freely.
    auto cloud = [=](cairo_t* p) {
        PathRoundRect(p, w * 0.06, h * 0.22, w * 0.88, h * 0.6, h * 0.3);
        for (int i = 0; i < 5; ++i) PathCircle(p, w * (0.2 + 0.15 * i), h * (i % 2 ? 0.26 : 0.3), h * 0.2);
        for (int i = 0; i < 4; ++i) PathCircle(p, w * (0.27 + 0.15 * i), h * 0.76, h * 0.14);
        PathCircle(p, w * 0.84, h * 0.42, h * 0.24);
        PathCircle(p, w * 0.16, h * 0.42, h * 0.24);
    };
    SoftShadow(cr, int(w), int(h), cloud, 0, 8, 12, {0.1, 0.1, 0.35, 0.35});
    cairo_new_path(cr);
    cloud(cr);
    // Stroked before the fill because the stroke also follows the edges inside the cloud; the fill
    // then hides those lines and leaves about 7 of the 14 pixels round the outside.
    Outline(cr, Hex(0x3478C8), 14);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0xFFFFFF)}, {0.7, Hex(0xEAF6FF)}, {1, Hex(0xC8E4FA)}});
    cairo_new_path(cr);
    PathStar(cr, w * 0.08, h * 0.2, h * 0.13, h * 0.06, 5, -0.2, 0.2);
    FillSolid(cr, Hex(0xFFCC2A));
    Outline(cr, Hex(0xB8720A), 4);
    cairo_new_path(cr);
    PathStar(cr, w * 0.93, h * 0.72, h * 0.1, h * 0.045, 5, 0.25, 0.2);
    FillSolid(cr, Hex(0xFF7AB8));
    Outline(cr, Hex(0xA8306E), 4);
    cairo_new_path(cr);
    Sparkle(cr, w * 0.88, h * 0.14, h * 0.08, {1, 1, 1, 1});
    Sparkle(cr, w * 0.14, h * 0.86, h * 0.06, {1, 1, 1, 1});
}

// A horizontal bar track, or its fill: a rounded capsule that can be stretched lengthwise.
void DrawBar(cairo_t* cr, double w, double h, bool fill) {
    // Track and fill use the same capsule, so the fill lies exactly over the track at equal size.
    // At 400 by 40 the radius is 17 and the round ends finish 20 pixels in, within the 22-pixel
    // side margins of the two rows.
    const double m = 3, r = (h - 2 * m) / 2;
    auto capsule = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m, r); };
    cairo_new_path(cr);
    capsule(cr);
    if (fill) {
        FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0xFFF07A)}, {0.5, Hex(0xFFC21E)}, {1, Hex(0xF08A10)}});
        cairo_new_path(cr);
        Gloss(cr, capsule, m + r * 0.5, m + 1, w - 2 * m - r, (h - 2 * m) * 0.45, 0.8);
        cairo_new_path(cr);
        capsule(cr);
        Outline(cr, Hex(0xA8540A), 2.5);
    } else {
        FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0x2E2A58)}, {1, Hex(0x5A568C)}});
        Outline(cr, Hex(0xFFFFFF, 0.9), 3);
    }
    cairo_new_path(cr);
}

// A level button on the map: a round token; the number is drawn on it at run time. Open levels are
// pink, passed ones green, locked ones grey with a padlock.
void DrawLevelNode(cairo_t* cr, double w, bool locked, bool passed = false) {
    // Locked is tested first, so a locked level looks locked even when `passed` is also set.
    const Color c = locked ? Hex(0x9AA0B8) : passed ? Hex(0x3FB85C) : Hex(0xFF6C9A);
    DrawRoundButton(cr, w, c, [&] {
        if (!locked) return;
        // A small padlock low on the token, clear of the number drawn in its middle.
        cairo_translate(cr, 0, 34);
        // Shrinks the 52 by 40 lock body to about 22 by 17 units. The round button's restore
        // undoes this and the shift above.
        cairo_scale(cr, 0.42, 0.42);
        cairo_new_path(cr);
        // The shackle: the half circle over the top, ending at y = -8, where the lock's body
        // begins.
        cairo_arc(cr, 0, -8, 16, std::numbers::pi, 2 * std::numbers::pi);
        SetColor(cr, Darken(c, 0.45));
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        PathRoundRect(cr, -26, -8, 52, 40, 9);
        WhiteGlyph(cr, c);
        PathCircle(cr, 0, 10, 6);
        FillSolid(cr, Darken(c, 0.4));
        cairo_new_path(cr);
    });
}

// A reward box of the map: a rounded chest with a domed lid, golden bands and a lock plate that
// carries its emblem, a star for the star box and a pennant for the level box.
void DrawBonusBox(cairo_t* cr, double w, double h, Color wood, bool star) {
    // Positions as shares of the sprite, which at 300 by 255 put the seam at y 107 and the bottom
    // at 229.5. Body and lid are built from these, so moving `seam` moves the lid's edge, the gold
    // strip and the lock plate with it.
    const double left = w * 0.08, right = w * 0.92, lidTop = h * 0.1, seam = h * 0.42, bottom = h * 0.9;
    auto body = [=](cairo_t* c) { PathRoundRect(c, left, seam, right - left, bottom - seam, w * 0.06); };
    auto lid = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, left, seam + 4);
        // Both control points are at `lidTop`, but the curve climbs three quarters of the way: at
        // 255 pixels high its crown is near y 47, not 25.5. Starting 4 pixels below the seam makes
        // the lid overlap the body, so no gap opens between them.
        cairo_curve_to(c, left, lidTop, right, lidTop, right, seam + 4);
        cairo_close_path(c);
    };
    SoftShadow(cr, int(w), int(h), body, 0, h * 0.03, h * 0.04, {0.1, 0.05, 0.2, 0.4});
    cairo_new_path(cr);
    body(cr);
    FillLinear(cr, 0, seam, 0, bottom, {{0, Lighten(wood, 0.1)}, {1, Darken(wood, 0.25)}});
    Outline(cr, Darken(wood, 0.55), 4);
    cairo_new_path(cr);
    lid(cr);
    FillLinear(cr, 0, lidTop, 0, seam, {{0, Lighten(wood, 0.35)}, {1, wood}});
    Outline(cr, Darken(wood, 0.55), 4);
    cairo_new_path(cr);
    const Color gold = Hex(0xFFC93C);
    for (double x : {w * 0.25, w * 0.75}) {
        cairo_rectangle(cr, x - w * 0.045, lidTop + h * 0.09, w * 0.09, bottom - lidTop - h * 0.09);
        FillLinear(cr, x - w * 0.045, 0, x + w * 0.045, 0, {{0, Lighten(gold, 0.3)}, {1, Darken(gold, 0.2)}});
        cairo_new_path(cr);
    }
    // Covers the join of lid and body, from 3 pixels above the seam to 7 below.
    cairo_rectangle(cr, left, seam - 3, right - left, 10);
    FillSolid(cr, Darken(gold, 0.1));
    cairo_new_path(cr);
    // The lock plate is centred a little below the seam. At 300 by 255 it is 72 pixels square
    // round (150, 127.5), and it comes after the strip and the bands, so it lies on top.
    const double cx = w / 2, cy = seam + h * 0.08, r = w * 0.12;
    PathRoundRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.35);
    FillLinear(cr, 0, cy - r, 0, cy + r, {{0, Lighten(gold, 0.35)}, {1, Darken(gold, 0.15)}});
    Outline(cr, Darken(gold, 0.5), 3);
    cairo_new_path(cr);
    if (star) {
        PathStar(cr, cx, cy, r * 0.75, r * 0.33, 5);
        FillSolid(cr, Hex(0xFFFFFF));
        Outline(cr, Darken(gold, 0.4), 2);
    } else {
        cairo_rectangle(cr, cx - r * 0.45, cy - r * 0.6, r * 0.12, r * 1.2);
        FillSolid(cr, Hex(0xFFFFFF));
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * 0.33, cy - r * 0.6);
        cairo_line_to(cr, cx + r * 0.55, cy - r * 0.32);
        cairo_line_to(cr, cx - r * 0.33, cy - r * 0.04);
        cairo_close_path(cr);
        FillSolid(cr, Hex(0xFF4A6A));
        Outline(cr, Hex(0xFFFFFF), 2);
    }
    cairo_new_path(cr);
    Gloss(cr, lid, left + w * 0.05, lidTop, (right - left) * 0.9, (seam - lidTop) * 0.6, 0.5);
    cairo_new_path(cr);
}

// The player's marker on the map: a map pin with a heart.
void DrawMapAvatar(cairo_t* cr, double w, double h) {
    const double cx = w / 2, r = w * 0.36;
    auto pin = [=](cairo_t* p) {
        cairo_new_sub_path(p);
        // Runs clockwise over the top, from lower left to lower right: 1.4 π, or 252 degrees. The
        // lines to the tip close the remaining opening, which gives the drop shape. The centre at
        // r + 6 leaves 6 pixels above, the same as below the tip.
        cairo_arc(p, cx, r + 6, r, std::numbers::pi * 0.8, std::numbers::pi * 2.2);
        cairo_line_to(p, cx, h - 6);
        cairo_close_path(p);
    };
    SoftShadow(cr, int(w), int(h), pin, 0, 3, 5, {0.1, 0.05, 0.2, 0.4});
    cairo_new_path(cr);
    pin(cr);
    FillLinear(cr, 0, 6, 0, h, {{0, Hex(0x8FD0FF)}, {0.6, Hex(0x3F94EC)}, {1, Hex(0x2A6CC8)}});
    Outline(cr, Hex(0x1E4A8E), 3.5);
    cairo_new_path(cr);
    PathCircle(cr, cx, r + 6, r * 0.62);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
    PathHeart(cr, cx, r + 7, r * 0.72);
    FillLinear(cr, 0, r - 10, 0, r + 24, {{0, Hex(0xFF8A9A)}, {1, Hex(0xE02848)}});
    cairo_new_path(cr);
    Gloss(cr, pin, cx - r * 0.7, 8, r * 1.4, r * 0.8, 0.6);
}

// The farm's entry on the map: a red barn on a green disc, drawn in colour (not a white glyph) so
// it reads as a place to visit rather than a setting.
void DrawFarmIcon(cairo_t* cr, double w) {
    const Color meadow = Hex(0x5CC45A), red = Hex(0xD8483A), ink = Hex(0x5A2420);
    // Painted from back to front: ground, roof, wall, loft window, door and the door's cross
    // brace. The wall's top at -10 overlaps the roof's base at -6, so no background shows between
    // them.
    DrawRoundButton(cr, w, meadow, [&] {
        cairo_new_path(cr);
        PathEllipse(cr, 0, 31, 40, 8);
        FillSolid(cr, Darken(meadow, 0.25));
        cairo_new_path(cr);
        cairo_move_to(cr, -38, -6);
        cairo_line_to(cr, 0, -38);
        cairo_line_to(cr, 38, -6);
        cairo_close_path(cr);
        FillLinear(cr, 0, -38, 0, -6, {{0, Lighten(red, 0.1)}, {1, Darken(red, 0.3)}});
        Outline(cr, ink, 3);
        cairo_new_path(cr);
        PathRoundRect(cr, -29, -10, 58, 42, 3);
        FillLinear(cr, 0, -10, 0, 32, {{0, Lighten(red, 0.2)}, {1, red}});
        Outline(cr, ink, 3);
        cairo_new_path(cr);
        PathCircle(cr, 0, -18, 6);
        FillSolid(cr, Hex(0xFFE07A));
        Outline(cr, ink, 2);
        cairo_new_path(cr);
        PathRoundRect(cr, -12, 6, 24, 26, 2);
        FillSolid(cr, Hex(0xFFF2DC));
        Outline(cr, ink, 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, -12, 6);
        cairo_line_to(cr, 12, 32);
        cairo_move_to(cr, 12, 6);
        cairo_line_to(cr, -12, 32);
        Outline(cr, red, 3);
        cairo_new_path(cr);
    });
}

// The bar behind a currency display: a dark translucent pill with a soft inner shadow, so the
// white value reads on any background.
void DrawCurrencyBar(cairo_t* cr, double w, double h) {
    const double m = 4, r = (h - 2 * m) / 2;
    auto pill = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m, r); };
    pill(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0x2A1F4E, 0.78)}, {1, Hex(0x3E2F6E, 0.7)}});
    Outline(cr, Hex(0xFFFFFF, 0.85), 3.5);
    cairo_new_path(cr);
    cairo_save(cr);
    pill(cr);
    // The shade is a plain rectangle 12 pixels high; the clip bends it to the pill's round ends.
    // Starting at `m` puts its darkest row at the pill's top edge.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, m, w, 12);
    FillLinear(cr, 0, m, 0, m + 12, {{0, Hex(0x000000, 0.3)}, {1, Hex(0x000000, 0)}});
    cairo_new_path(cr);
    cairo_restore(cr);
}

// A gold pack of the gold shop: a pile of coins that grows with the pack, from one coin to six.
void DrawGoldPack(cairo_t* cr, double w, double h, int pack) {
    // Bottom row first, so the coins above overlap the ones below.
    constexpr double spots[6][2] = {{0.5, 0.68}, {0.24, 0.7}, {0.76, 0.7}, {0.37, 0.45}, {0.63, 0.45}, {0.5, 0.22}};
    // Row `pack - 1` lists which spots to fill and in what order, so `pack` must be 1 to 6. From
    // four coins on, the bottom row goes left, middle, right, and the coins overlap in that
    // direction. Shorter rows are padded with zeros, which the loop doesn't reach because it stops
    // at `pack`.
    constexpr int drawOrder[6][6] = {{0}, {1, 2}, {1, 2, 3}, {1, 0, 2, 3}, {1, 0, 2, 3, 4}, {1, 0, 2, 3, 4, 5}};
    // A single coin is larger and centred: on a 160 by 140 sprite it is 112 pixels wide at (24,
    // 14). Coins of a pile are 70.4 wide; the left one goes to x = 0.24 × 160 - 35.2 = 3.2.
    const double coin = pack == 1 ? w * 0.7 : w * 0.44;
    for (int i = 0; i < pack; ++i) {
        const auto& spot = spots[pack == 1 ? 0 : drawOrder[pack - 1][i]];
        const double x = pack == 1 ? (w - coin) / 2 : spot[0] * w - coin / 2;
        const double y = pack == 1 ? (h - coin) / 2 : spot[1] * h - coin / 2;
        cairo_save(cr);
        // DrawCoin paints from its own origin, so the frame is moved to the coin's corner and put
        // back before the next.
        cairo_translate(cr, x, y);
        DrawCoin(cr, coin, true);
        cairo_restore(cr);
    }
}

// A reward's card on the reward panel: a cream tile with a warm glow where its icon sits.
void DrawBonusItemSlot(cairo_t* cr, double w, double h) {
    const double m = 5, r = 26;
    auto tile = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m - 3, r); };
    SoftShadow(cr, int(w), int(h), tile, 0, 3, 4, {0.35, 0.22, 0.1, 0.3});
    cairo_new_path(cr);
    tile(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF4E4CC)}});
    Outline(cr, Hex(0xE0B878), 3);
    cairo_new_path(cr);
    // The glow fades to alpha 0 exactly at the circle's radius, so the circle shows no edge. At
    // 126 by 150 it spans 12.6 to 113.4 across, inside the tile.
    PathCircle(cr, w / 2, h * 0.4, w * 0.4);
    FillRadial(cr, w / 2, h * 0.4, 0, w / 2, h * 0.4, w * 0.4,
               {{0, Hex(0xFFF1A8, 0.9)}, {0.6, Hex(0xFFE07A, 0.35)}, {1, Hex(0xFFE07A, 0)}});
    cairo_new_path(cr);
}

// The lucky spin's wheel: eight segments, the five-move ones in one green, the tool ones in two warm
// colours, a gold rim with studs and a hub. Segment k is centred 45 × k degrees round from the top.
void DrawSpinWheel(cairo_t* cr, double w, double h) {
    // Back to front: shadow, wedges, rim, studs, hub. At 520 pixels `r` is 252, which leaves 8
    // pixels for the shadow.
    const double cx = w / 2, cy = h / 2, r = w / 2 - 8;
    SoftShadow(cr, int(w), int(h), [=](cairo_t* p) { PathCircle(p, cx, cy, r); }, 0, 3, 5, {0.35, 0.22, 0.1, 0.35});
    // Four colours used twice round the wheel: odd segments are green, and the even ones alternate
    // between the two warm colours.
    const Color fills[] = {Hex(0xF6B24A), Hex(0x7CC85A), Hex(0xF07F5C), Hex(0x7CC85A)};
    const double step = std::numbers::pi / 4;
    for (int k = 0; k < 8; ++k) {
        // Cairo's angles run clockwise from the right; counter-clockwise from the top is -pi/2 - a.
        const double mid = -std::numbers::pi / 2 - step * k;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        // Starting at the centre, the arc brings the first straight side with it and the close
        // adds the second. A wedge covers half a step either side of `mid`: segment 0 runs from
        // -112.5 to -67.5 degrees, with the top at -90.
        cairo_arc(cr, cx, cy, r - 14, mid - step / 2, mid + step / 2);
        cairo_close_path(cr);
        const Color c = fills[k % 4];
        FillRadial(cr, cx, cy, 0, cx, cy, r, {{0, Lighten(c, 0.35)}, {1, c}});
        Outline(cr, Hex(0xFFF6E0), 4);
    }
    cairo_new_path(cr);
    // A 14-pixel stroke centred at r - 7 fills the ring from r - 14, where the wedges stop, out to
    // r. It covers the outer half of their cream outline there.
    PathCircle(cr, cx, cy, r - 7);
    Outline(cr, Hex(0xE0A83A), 14);
    for (int k = 0; k < 8; ++k) {
        // Half a step on from the segment's middle lies its border with the one before, so the
        // studs mark the joins: the first is at -67.5 degrees.
        const double a = -std::numbers::pi / 2 - step * k + step / 2;
        cairo_new_path(cr);
        PathCircle(cr, cx + (r - 7) * std::cos(a), cy + (r - 7) * std::sin(a), 4.5);
        FillSolid(cr, Hex(0xFFF1A8));
    }
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, r * 0.13);
    FillRadial(cr, cx - 6, cy - 6, 0, cx, cy, r * 0.13, {{0, Hex(0xFFF1A8)}, {1, Hex(0xD89A2E)}});
    Outline(cr, Hex(0xB87A1E), 3);
    cairo_new_path(cr);
}

// The pointer above the wheel: a red drop pointing down at the segment it chooses.
void DrawSpinPointer(cairo_t* cr, double w, double h) {
    auto shape = [=](cairo_t* p) {
        cairo_new_path(p);
        cairo_move_to(p, w / 2, h - 6);
        cairo_line_to(p, 8, h * 0.42);
        // The arc passes over the top from 0.92 π to 2.08 π, about 209 degrees, and cairo joins it
        // to the left side drawn before. At 70 by 90 the tip is at (35, 84) and the round head has
        // radius 27.
        cairo_arc(p, w / 2, h * 0.36, w / 2 - 8, std::numbers::pi * 0.92, std::numbers::pi * 2.08);
        cairo_close_path(p);
    };
    SoftShadow(cr, int(w), int(h), shape, 0, 3, 3, {0.3, 0.1, 0.05, 0.4});
    shape(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0xF2705A)}, {1, Hex(0xC0392B)}});
    Outline(cr, Hex(0xFFF6E0), 4);
    cairo_new_path(cr);
    PathCircle(cr, w / 2, h * 0.36, w * 0.14);
    FillSolid(cr, Hex(0xFFF6E0));
    cairo_new_path(cr);
}

// The glow over the winning segment: a soft wedge fanning up from the hub.
void DrawSpinLight(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h);
    // The wedge is 45 degrees wide, the same as one segment, with its point at the middle of the
    // lower edge. Its radius of 260 pixels is half the wheel's 520, so with that point on the hub
    // it reaches the edge of the wheel sprite.
    cairo_arc(cr, w / 2, h, h, -std::numbers::pi / 2 - std::numbers::pi / 8,
              -std::numbers::pi / 2 + std::numbers::pi / 8);
    cairo_close_path(cr);
    FillRadial(cr, w / 2, h, 0, w / 2, h, h,
               {{0, Hex(0xFFFFFF, 0.2)}, {0.6, Hex(0xFFF6C0, 0.55)}, {1, Hex(0xFFF6C0, 0.1)}});
    cairo_new_path(cr);
}

// `arm` is half the length of a bar. The two bars cross in the middle and wind the same way, so
// the default fill rule merges them; even-odd would leave a hole there.
void PathPlus(cairo_t* cr, double arm, double thickness) {
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -thickness / 2, -arm, thickness, 2 * arm);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -arm, -thickness / 2, 2 * arm, thickness);
}

// A double-headed arrow along x, centred, in the 100-unit glyph frame.
void PathDoubleArrow(cairo_t* cr) {
    // Symmetric about the origin, so a quarter turn of the frame gives the column arrow without a
    // second shape.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -38, 0);
    cairo_line_to(cr, -16, -20);
    cairo_line_to(cr, -16, -8);
    cairo_line_to(cr, 16, -8);
    cairo_line_to(cr, 16, -20);
    cairo_line_to(cr, 38, 0);
    cairo_line_to(cr, 16, 20);
    cairo_line_to(cr, 16, 8);
    cairo_line_to(cr, -16, 8);
    cairo_line_to(cr, -16, 20);
    cairo_close_path(cr);
}

void PathHammer(cairo_t* cr) {
    cairo_save(cr);
    // The turn is undone at the end, yet the points already in the path stay turned. WhiteGlyph
    // therefore paints its gradient straight down over a slanted hammer.
    cairo_rotate(cr, -kPi / 4);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -6, -8, 12, 46);
    PathRoundRect(cr, -26, -34, 52, 28, 8);
    cairo_restore(cr);
}

// Two arrows chasing each other round a circle: the shuffle.
void ShuffleArrows(cairo_t* cr, Color button) {
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi);
        cairo_new_path(cr);
        // A lower arc of 126 degrees. Its end at 0.85 π is (-23.2, 11.8), and the arrowhead is
        // placed round that point, painted later so that it hides the round cap.
        cairo_arc(cr, 0, 0, 26, kPi * 0.15, kPi * 0.85);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, Darken(button, 0.45));
        cairo_set_line_width(cr, 17);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        cairo_new_path(cr);
        const double a = kPi * 0.85, x = 26 * std::cos(a), y = 26 * std::sin(a);
        cairo_move_to(cr, x - 15, y + 2);
        cairo_line_to(cr, x + 8, y - 14);
        cairo_line_to(cr, x + 9, y + 13);
        cairo_close_path(cr);
        WhiteGlyph(cr, button);
        cairo_restore(cr);
    }
}

void PathRocket(cairo_t* cr) {
    cairo_save(cr);
    // Points the rocket up and to the left, with the turn kept in the path, as in PathHammer.
    cairo_rotate(cr, -kPi / 4);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -40);
    cairo_curve_to(cr, 16, -26, 16, -6, 12, 18);
    cairo_line_to(cr, -12, 18);
    cairo_curve_to(cr, -16, -6, -16, -26, 0, -40);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -12, 2);
    cairo_line_to(cr, -24, 26);
    cairo_line_to(cr, -10, 22);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 12, 2);
    cairo_line_to(cr, 24, 26);
    cairo_line_to(cr, 10, 22);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Uses the same 100-unit frame as the path glyphs, but paints itself, since its fill is dark and
// not white. The badge colour is used for the edge alone. Edge first and body second, as in
// WhiteGlyph.
void DrawRoundBomb(cairo_t* cr, Color button) {
    PathCircle(cr, -4, 6, 27);
    Outline(cr, Darken(button, 0.45), 9);
    FillLinear(cr, 0, -22, 0, 34, {{0, Hex(0x6A6480)}, {1, Hex(0x2A2638)}});
    cairo_new_path(cr);
    PathEllipse(cr, -13, -4, 8, 5);
    FillSolid(cr, {1, 1, 1, 0.7});
    cairo_new_path(cr);
    cairo_move_to(cr, 12, -14);
    cairo_curve_to(cr, 18, -26, 26, -28, 30, -34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Sparkle(cr, 31, -36, 16, Hex(0xFFE070));
}

void DrawDiscoOrb(cairo_t* cr, Color button) {
    PathCircle(cr, 0, 2, 30);
    Outline(cr, Darken(button, 0.45), 9);
    FillRadial(cr, -10, -8, 2, 0, 2, 30, {{0, Hex(0xFFFFFF)}, {0.5, Hex(0xB8E8FF)}, {1, Hex(0x7A6CF0)}});
    cairo_new_path(cr);
    // The mirror tiles.
    for (int row = -2; row <= 2; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Drops the four corner tiles. The furthest corner of the tile at (2, 1) is 26 across
            // and 15 down from the orb's centre, a distance of 30, which is its radius; a tile at
            // (2, 2) would reach 36.8.
            if (row * row + col * col > 5) continue;
            // Tiles of 8 units on a pitch of 11 leave gaps of 3. The offset of -2 against -4
            // centres the rows on y = 2, the orb's own centre.
            cairo_rectangle(cr, col * 11 - 4, row * 11 - 2, 8, 8);
        }
    FillSolid(cr, {1, 1, 1, 0.45});
    cairo_new_path(cr);
    Sparkle(cr, -14, -14, 14, Hex(0xFFFFFF));
}

// The booster tools as round badges, each in its own colour and symbol.
void DrawToolIcon(cairo_t* cr, double w, int tool) {
    static const Color colours[] = {Hex(0xFF9A1E), Hex(0x3FA2F0), Hex(0x9A5CF0), Hex(0x5CCB3A),
                                    Hex(0xF0506E), Hex(0xFFC21E), Hex(0xFF6FC8)};
    // Tools count from 1 to 7 and the array from 0. The colour also serves the glyph, which
    // darkens it for its edge.
    const Color c = colours[tool - 1];
    DrawRoundButton(cr, w, c, [=] {
        switch (tool) {
            case 1:
                PathHammer(cr);
                WhiteGlyph(cr, c);
                break;
            case 2:
                PathDoubleArrow(cr);
                WhiteGlyph(cr, c);
                break;
            case 3:
                cairo_save(cr);
                // Turns the row arrow upright. The paint is inside the turn as well, so the
                // gradient runs across the arrow's shaft in both tools.
                cairo_rotate(cr, kPi / 2);
                PathDoubleArrow(cr);
                WhiteGlyph(cr, c);
                cairo_restore(cr);
                break;
            case 4: ShuffleArrows(cr, c); break;
            case 5:
                PathRocket(cr);
                WhiteGlyph(cr, c);
                break;
            case 6: DrawRoundBomb(cr, c); break;
            default: DrawDiscoOrb(cr, c); break;
        }
    });
}

// A round little hen, facing right.
void DrawChickenIcon(cairo_t* cr, double w) {
    // The hen is laid out in a frame of 100 units, scaled to the sprite; this is why the shadow
    // below is given 100 by 100 and not the width.
    const double s = w / 100;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    auto body = [](cairo_t* p) {
        PathEllipse(p, 48, 60, 34, 28);
        PathCircle(p, 62, 36, 18);
    };
    SoftShadow(cr, 100, 100, body, 0, 3, 4, {0.3, 0.2, 0.1, 0.35});
    cairo_new_path(cr);
    // Comb and wattle.
    PathCircle(cr, 58, 17, 6);
    PathCircle(cr, 66, 16, 6);
    PathCircle(cr, 73, 20, 5);
    PathEllipse(cr, 77, 48, 4, 6);
    FillSolid(cr, Hex(0xF0384B));
    Outline(cr, Hex(0x8E1A2A), 2);
    cairo_new_path(cr);
    body(cr);
    FillLinear(cr, 0, 18, 0, 88, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF2E4D0)}});
    Outline(cr, Hex(0x8A6A4A), 3);
    cairo_new_path(cr);
    // Wing.
    PathEllipse(cr, 40, 62, 16, 11);
    FillSolid(cr, Hex(0xF0DEC4));
    Outline(cr, Hex(0xB89870), 2);
    cairo_new_path(cr);
    // Beak and eye.
    cairo_move_to(cr, 78, 34);
    cairo_line_to(cr, 92, 39);
    cairo_line_to(cr, 78, 44);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0xFFB21E));
    Outline(cr, Hex(0xB86A06), 2);
    cairo_new_path(cr);
    PathCircle(cr, 67, 33, 3.5);
    FillSolid(cr, Hex(0x2A1F3A));
    cairo_new_path(cr);
    PathCircle(cr, 68, 32, 1.2);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
    // Legs.
    for (double x : {40.0, 54.0}) {
        // The legs start at 86, just inside the body, whose lower edge is at 88; both are gathered
        // in one path and stroked together.
        cairo_move_to(cr, x, 86);
        cairo_line_to(cr, x, 95);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0xFFA01E));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A fluffy sheep: a cloud of wool round a dark face.
void DrawSheepIcon(cairo_t* cr, double w) {
    const double s = w / 100;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    auto wool = [](cairo_t* p) {
        static const double puffs[][3] = {{30, 46, 16}, {48, 38, 18}, {66, 44, 16}, {24, 62, 15},
                                          {44, 66, 18}, {64, 64, 16}, {50, 52, 20}};
        // A puff is x, y and radius. Seven overlapping circles make the wool, and the same builder
        // serves shadow and fill.
        for (const auto& puff : puffs) PathCircle(p, puff[0], puff[1], puff[2]);
    };
    SoftShadow(cr, 100, 100, wool, 0, 3, 4, {0.3, 0.2, 0.1, 0.35});
    cairo_new_path(cr);
    // Legs behind the wool.
    for (double x : {32.0, 44.0, 58.0, 68.0}) cairo_rectangle(cr, x - 3, 72, 6, 20);
    FillSolid(cr, Hex(0x3A3048));
    cairo_new_path(cr);
    wool(cr);
    FillLinear(cr, 0, 20, 0, 84, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE4E0EC)}});
    Outline(cr, Hex(0x8A86A0), 3);
    cairo_new_path(cr);
    // Face, ears and eyes.
    PathEllipse(cr, 76, 44, 6, 4);
    // The ears are filled before the face so that the face covers their inner ends.
    PathEllipse(cr, 92, 44, 6, 4);
    FillSolid(cr, Hex(0x4A3E5A));
    cairo_new_path(cr);
    PathEllipse(cr, 84, 52, 12, 15);
    FillLinear(cr, 0, 38, 0, 66, {{0, Hex(0x5A4E6A)}, {1, Hex(0x33293F)}});
    cairo_new_path(cr);
    PathCircle(cr, 79, 48, 3);
    PathCircle(cr, 89, 48, 3);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
    PathCircle(cr, 84, 36, 7);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
    cairo_restore(cr);
}

// The piggy bank on the level complete panel: a round pink pig with a coin slot on its back.
void DrawPiggyBank(cairo_t* cr, double w, double h) {
    const Color pink = Hex(0xFF9EC0), dark = Hex(0xC2507E);
    // Body centre and radii, from which the other parts are placed. At 190 by 160 they are (95,
    // 89.6), 76 and 57.6. The centre is below the middle, which leaves room for the ear.
    const double cx = w * 0.5, cy = h * 0.56, rx = w * 0.4, ry = h * 0.36;
    for (double lx : {cx - rx * 0.55, cx + rx * 0.45}) {
        cairo_new_path(cr);
        // The legs are painted before the body, which covers their upper ends; they finish at cy +
        // 1.15 ry, about 156 of 160 pixels.
        PathRoundRect(cr, lx - 14, cy + ry * 0.6, 28, ry * 0.55, 10);
        FillSolid(cr, Darken(pink, 0.12));
        Outline(cr, kInk, 3);
    }
    auto body = [=](cairo_t* c) { PathEllipse(c, cx, cy, rx, ry); };
    SoftShadow(cr, int(w), int(h), body, 0, 4, 6, {0.3, 0.05, 0.15, 0.35});
    cairo_new_path(cr);
    // Ear and tail behind the outline of the body.
    cairo_move_to(cr, cx + rx * 0.2, cy - ry * 0.8);
    // Both lower corners of the ear lie inside the body, which is painted next and hides its base.
    cairo_line_to(cr, cx + rx * 0.42, cy - ry * 1.25);
    cairo_line_to(cr, cx + rx * 0.6, cy - ry * 0.62);
    cairo_close_path(cr);
    FillSolid(cr, Darken(pink, 0.08));
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    body(cr);
    FillRadial(cr, cx - rx * 0.3, cy - ry * 0.4, 4, cx, cy, rx * 1.1, {{0, Lighten(pink, 0.45)}, {1, pink}});
    Outline(cr, kInk, 4);
    cairo_new_path(cr);
    Gloss(cr, body, cx - rx * 0.7, cy - ry, rx * 1.2, ry * 0.7, 0.5);
    // Snout, eye and slot.
    cairo_new_path(cr);
    PathEllipse(cr, cx + rx * 0.92, cy + ry * 0.05, rx * 0.2, ry * 0.28);
    FillSolid(cr, Darken(pink, 0.1));
    Outline(cr, kInk, 3);
    for (double dy : {-0.08, 0.16}) {
        cairo_new_path(cr);
        PathEllipse(cr, cx + rx * 0.95, cy + ry * dy, rx * 0.04, ry * 0.06);
        FillSolid(cr, dark);
    }
    cairo_new_path(cr);
    PathCircle(cr, cx + rx * 0.52, cy - ry * 0.2, rx * 0.07);
    FillSolid(cr, kInk);
    cairo_new_path(cr);
    PathRoundRect(cr, cx - rx * 0.3, cy - ry * 0.86, rx * 0.5, ry * 0.12, ry * 0.06);
    FillSolid(cr, Darken(dark, 0.3));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, cy - ry * 0.1);
    cairo_curve_to(cr, cx - rx * 1.2, cy - ry * 0.4, cx - rx * 1.05, cy - ry * 0.7, cx - rx * 1.2, cy - ry * 0.65);
    Outline(cr, dark, 4);
    cairo_new_path(cr);
}

// The game's mascot, a round sunflower face; `happy` smiles with rosy cheeks, otherwise it pouts.
void DrawMascot(cairo_t* cr, double w, bool happy) {
    const double c = w / 2;
    auto petals = [=](cairo_t* p) { PathFlower(p, c, c, w * 0.47, 12); };
    SoftShadow(cr, int(w), int(w), petals, 0, 4, 6, {0.3, 0.2, 0, 0.35});
    cairo_new_path(cr);
    petals(cr);
    FillRadial(cr, c, c, w * 0.1, c, c, w * 0.47, {{0, Hex(0xFFE070)}, {1, happy ? Hex(0xFFB41E) : Hex(0xE0A43A)}});
    Outline(cr, Hex(0xA8640A), 3);
    cairo_new_path(cr);
    auto face = [=](cairo_t* p) { PathCircle(p, c, c, w * 0.3); };
    face(cr);
    FillLinear(cr, 0, c - w * 0.3, 0, c + w * 0.3, {{0, Hex(0xB77A40)}, {1, Hex(0x8A5226)}});
    Outline(cr, Hex(0x5A3214), 3);
    cairo_new_path(cr);
    Gloss(cr, face, c - w * 0.22, c - w * 0.3, w * 0.44, w * 0.2, 0.4);
    // One pass for the left half at -1 and one for the right at 1, which mirrors the eyes and the
    // cheeks.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = c + side * w * 0.1, ey = c - w * 0.05;
        cairo_new_path(cr);
        PathEllipse(cr, ex, ey, w * 0.045, w * 0.06);
        FillSolid(cr, Hex(0x2A160A));
        cairo_new_path(cr);
        PathCircle(cr, ex - w * 0.012, ey - w * 0.02, w * 0.016);
        FillSolid(cr, {1, 1, 1, 1});
        if (happy) {
            cairo_new_path(cr);
            PathEllipse(cr, c + side * w * 0.19, c + w * 0.07, w * 0.05, w * 0.03);
            FillSolid(cr, Hex(0xFF7A8A, 0.7));
        } else {
            // A worried brow.
            cairo_new_path(cr);
            cairo_move_to(cr, ex - w * 0.05, ey - w * 0.08 - side * w * 0.0);
            cairo_line_to(cr, ex + w * 0.05, ey - w * 0.08 - side * w * 0.025);
            Outline(cr, Hex(0x2A160A), w * 0.018);
        }
    }
    cairo_new_path(cr);
    if (happy) {
        // With y pointing down, angles from 0.15 π to 0.85 π trace the lower part of the circle: a
        // smile.
        cairo_arc(cr, c, c + w * 0.06, w * 0.12, 0.15 * kPi, 0.85 * kPi);
    } else {
        // The negative arc goes from -36 to -144 degrees over the top, which bends the mouth down.
        // A plain cairo_arc would take the long way round through the bottom.
        cairo_arc_negative(cr, c, c + w * 0.2, w * 0.09, -0.2 * kPi, -0.8 * kPi);
    }
    Outline(cr, Hex(0x2A160A), w * 0.025);
    cairo_new_path(cr);
    if (!happy) {
        // A tear on one cheek.
        PathDrop(cr, c + w * 0.14, c + w * 0.08, w * 0.07);
        FillLinear(cr, 0, c, 0, c + w * 0.15, {{0, Hex(0xCFF3FF)}, {1, Hex(0x5EB8EC)}});
        cairo_new_path(cr);
    }
}

}  // namespace

// These functions sit outside the unnamed namespace, so other sprite files can share the ink,
// buttons, coin and pig while the versions above stay local to this one.
Color InterfaceInk() { return kInk; }
void DrawPillButton(cairo_t* cr, double w, double h, Color c) { DrawButton(cr, w, h, c); }
void DrawIconButton(cairo_t* cr, double w, Color c, const std::function<void()>& glyph) {
    DrawRoundButton(cr, w, c, glyph);
}
void FillWhiteGlyph(cairo_t* cr, Color button) { WhiteGlyph(cr, button); }
void DrawGoldCoin(cairo_t* cr, double w) { DrawCoin(cr, w, true); }
void DrawPiggyBankPicture(cairo_t* cr, double w, double h) { DrawPiggyBank(cr, w, h); }

// A sliding switch: a rounded track, green with the knob at the right when on, grey with the knob at
// the left when off, so that the state reads without colour too.
void DrawSwitch(cairo_t* cr, double w, double h, bool on) {
    const double m = 6, r = (h - 2 * m) / 2;
    const Color track = on ? Hex(0x5CCB3A) : Hex(0xB8B2C6);
    auto body = [=](cairo_t* p) { PathRoundRect(p, m, m, w - 2 * m, h - 2 * m, r); };
    SoftShadow(cr, int(w), int(h), body, 0, 2, 4, {0.1, 0.05, 0.2, 0.3});
    cairo_new_path(cr);
    body(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Darken(track, 0.18)}, {0.5, track}, {1, Lighten(track, 0.15)}});
    cairo_new_path(cr);
    body(cr);
    Outline(cr, Darken(track, 0.5), 3);
    cairo_new_path(cr);
    const double cx = on ? w - m - r : m + r, cy = h / 2, kr = r - 5;
    auto knob = [=](cairo_t* p) { PathCircle(p, cx, cy, kr); };
    SoftShadow(cr, int(w), int(h), knob, 0, 2, 3, {0.1, 0.05, 0.2, 0.4});
    cairo_new_path(cr);
    knob(cr);
    FillLinear(cr, 0, cy - kr, 0, cy + kr, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE4E8F0)}});
    cairo_new_path(cr);
    knob(cr);
    Outline(cr, Darken(track, 0.45), 2.5);
    cairo_new_path(cr);
}

void AddUiSprites(SpriteTable& table) {
    const Color blue = Hex(0x3FA2F0), green = Hex(0x5CCB3A), orange = Hex(0xFF9A1E), red = Hex(0xF04858),
                purple = Hex(0x8E62E0);
    table.push_back({"PanelBody", 620, 760, DrawPanelBody, {76, 80, 76, 84}});
    table.push_back({"PanelRibbon", 560, 130, DrawRibbon, {130, 0, 130, 0}});
    table.push_back({"ButtonGreen",
                     300,
                     110,
                     [=](cairo_t* cr, double w, double h) { DrawButton(cr, w, h, green); },
                     {58, 54, 58, 54}});
    table.push_back({"ButtonOrange",
                     300,
                     110,
                     [=](cairo_t* cr, double w, double h) { DrawButton(cr, w, h, orange); },
                     {58, 54, 58, 54}});
    table.push_back({"ButtonBlue",
                     300,
                     110,
                     [=](cairo_t* cr, double w, double h) { DrawButton(cr, w, h, blue); },
                     {58, 54, 58, 54}});
    table.push_back({"ButtonClose", 88, 88, [=](cairo_t* cr, double w, double) {
                         DrawRoundButton(cr, w, red, [&] {
                             cairo_new_path(cr);
                             cairo_rotate(cr, kPi / 4);
                             PathRoundRect(cr, -32, -9, 64, 18, 9);
                             PathRoundRect(cr, -9, -32, 18, 64, 9);
                             WhiteGlyph(cr, red);
                         });
                     }});
    table.push_back({"FocusRing", 128, 128, DrawFocusRing, {52, 52, 52, 52}});
    table.push_back({"BoardFocusRing", 128, 128, DrawBoardFocusRing});
    table.push_back({"Check", 96, 96, [](cairo_t* cr, double w, double) { DrawCheck(cr, w); }});
    for (const bool on : {true, false})
        table.push_back({on ? "SwitchOn" : "SwitchOff", 128, 72,
                         [on](cairo_t* cr, double w, double h) { DrawSwitch(cr, w, h, on); }});
    table.push_back({"ListEntry", 300, 76, DrawListEntry});
    table.push_back({"ArrowNext", 96, 64, DrawArrowNext});
    table.push_back({"CountBadge", 48, 48, [](cairo_t* cr, double w, double) { DrawCountBadge(cr, w); }});
    table.push_back({"Star", 128, 128, [](cairo_t* cr, double w, double) { DrawStar(cr, w, true); }});
    table.push_back({"StarEmpty", 128, 128, [](cairo_t* cr, double w, double) { DrawStar(cr, w, false); }});
    table.push_back({"IconGold", 80, 80, [](cairo_t* cr, double w, double) { DrawCoin(cr, w, true); }});
    table.push_back({"IconSliver", 80, 80, [](cairo_t* cr, double w, double) { DrawCoin(cr, w, false); }});
    table.push_back({"IconLife", 80, 80, [](cairo_t* cr, double w, double) { DrawLife(cr, w); }});
    table.push_back({"IconSetting", 96, 96, [=](cairo_t* cr, double w, double) {
                         DrawRoundButton(cr, w, purple, [&] {
                             cairo_new_path(cr);
                             PathGear(cr, 0, 0, 36, 27, 8);
                             PathCircle(cr, 0, 0, 11);
                             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                             WhiteGlyph(cr, purple);
                             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                         });
                     }});
    for (const bool on : {true, false}) {
        table.push_back({on ? "IconSoundOn" : "IconSoundOff", 96, 96, [=](cairo_t* cr, double w, double) {
                             DrawRoundButton(cr, w, blue, [&] {
                                 cairo_new_path(cr);
                                 cairo_translate(cr, -6, 0);
                                 PathSpeaker(cr);
                                 WhiteGlyph(cr, blue);
                                 if (on) Waves(cr, blue);
                                 cairo_translate(cr, 6, 0);
                                 if (!on) OffSlash(cr);
                             });
                         }});
        table.push_back({on ? "IconMusicOn" : "IconMusicOff", 96, 96, [=](cairo_t* cr, double w, double) {
                             DrawRoundButton(cr, w, green, [&] {
                                 cairo_new_path(cr);
                                 PathNote(cr);
                                 WhiteGlyph(cr, green);
                                 if (!on) OffSlash(cr);
                             });
                         }});
    }
    table.push_back({"IconLanguage", 96, 96, [=](cairo_t* cr, double w, double) {
                         DrawRoundButton(cr, w, orange, [&] {
                             cairo_new_path(cr);
                             PathCircle(cr, 0, 0, 34);
                             WhiteGlyph(cr, orange);
                             // Meridians and parallels of the globe.
                             const Color line = Darken(orange, 0.2);
                             PathEllipse(cr, 0, 0, 14, 34);
                             Outline(cr, line, 4.5);
                             cairo_new_path(cr);
                             cairo_move_to(cr, 0, -34);
                             cairo_line_to(cr, 0, 34);
                             cairo_move_to(cr, -34, 0);
                             cairo_line_to(cr, 34, 0);
                             cairo_move_to(cr, -29, -17);
                             cairo_line_to(cr, 29, -17);
                             cairo_move_to(cr, -29, 17);
                             cairo_line_to(cr, 29, 17);
                             Outline(cr, line, 4.5);
                             cairo_new_path(cr);
                         });
                     }});
    table.push_back({"IconRank", 96, 96, [=](cairo_t* cr, double w, double) {
                         const Color gold = Hex(0xF2B52C);
                         DrawRoundButton(cr, w, gold, [&] {
                             // A trophy: cup, two handles, stem and foot.
                             cairo_new_path(cr);
                             cairo_move_to(cr, -20, -26);
                             cairo_line_to(cr, 20, -26);
                             cairo_curve_to(cr, 20, -2, 12, 6, 0, 8);
                             cairo_curve_to(cr, -12, 6, -20, -2, -20, -26);
                             cairo_close_path(cr);
                             PathRoundRect(cr, -4, 6, 8, 12, 2);
                             PathRoundRect(cr, -15, 17, 30, 9, 4);
                             WhiteGlyph(cr, gold);
                             cairo_new_path(cr);
                             cairo_arc(cr, -20, -16, 9, kPi / 2, 3 * kPi / 2);
                             cairo_new_sub_path(cr);
                             cairo_arc_negative(cr, 20, -16, 9, kPi / 2, -kPi / 2);
                             Outline(cr, Hex(0xFFFFFF), 5);
                             cairo_new_path(cr);
                         });
                     }});
    table.push_back({"IconVideo", 104, 104, [=](cairo_t* cr, double w, double) {
                         const Color videoRed = Hex(0xE8505B);
                         DrawRoundButton(cr, w, videoRed, [&] {
                             // A screen with a play mark: the rewarded video.
                             cairo_new_path(cr);
                             PathRoundRect(cr, -26, -20, 52, 40, 8);
                             cairo_move_to(cr, -8, -11);
                             cairo_line_to(cr, 12, 0);
                             cairo_line_to(cr, -8, 11);
                             cairo_close_path(cr);
                             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                             WhiteGlyph(cr, videoRed);
                             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                             cairo_new_path(cr);
                         });
                     }});
    table.push_back({"TitleLogo", 640, 320, DrawTitleLogo});
    table.push_back(
        {"BarBack", 400, 40, [](cairo_t* cr, double w, double h) { DrawBar(cr, w, h, false); }, {22, 19, 22, 19}});
    table.push_back(
        {"BarFill", 400, 40, [](cairo_t* cr, double w, double h) { DrawBar(cr, w, h, true); }, {22, 19, 22, 19}});
    table.push_back({"LevelNode", 110, 110, [](cairo_t* cr, double w, double) { DrawLevelNode(cr, w, false); }});
    table.push_back(
        {"LevelNodePassed", 110, 110, [](cairo_t* cr, double w, double) { DrawLevelNode(cr, w, false, true); }});
    table.push_back({"LevelNodeLocked", 110, 110, [](cairo_t* cr, double w, double) { DrawLevelNode(cr, w, true); }});
    table.push_back({"MapAvatar", 96, 120, DrawMapAvatar});
    table.push_back({"IconFarm", 136, 136, [](cairo_t* cr, double w, double) { DrawFarmIcon(cr, w); }});
    table.push_back({"BonusBoxStar", 300, 255,
                     [](cairo_t* cr, double w, double h) { DrawBonusBox(cr, w, h, Hex(0x8A5CD8), true); }});
    table.push_back({"BonusBoxLevel", 300, 255,
                     [](cairo_t* cr, double w, double h) { DrawBonusBox(cr, w, h, Hex(0xD8643C), false); }});
    table.push_back({"Pixel", 8, 8, [](cairo_t* cr, double w, double h) {
                         cairo_rectangle(cr, 0, 0, w, h);
                         FillSolid(cr, {1, 1, 1, 1});
                     }});
    table.push_back({"LoadSceneMask", 16, 16, [](cairo_t* cr, double w, double h) {
                         cairo_rectangle(cr, 0, 0, w, h);
                         FillSolid(cr, {0, 0, 0, 1});
                     }});
    table.push_back({"CurrencyBar", 236, 72, DrawCurrencyBar});
    table.push_back({"ButtonPlus", 64, 64, [=](cairo_t* cr, double w, double) {
                         DrawRoundButton(cr, w, green, [=] {
                             PathPlus(cr, 26, 14);
                             WhiteGlyph(cr, green);
                         });
                     }});
    table.push_back({"BonusItemSlot", 126, 150, DrawBonusItemSlot});
    table.push_back({"SpinWheel", 520, 520, DrawSpinWheel});
    table.push_back({"SpinPointer", 70, 90, DrawSpinPointer});
    table.push_back({"SpinLight", 236, 260, DrawSpinLight});
    // The daily bonus: a calendar page with a ring binding, on a red button.
    table.push_back({"IconDaily", 104, 104, [=](cairo_t* cr, double w, double) {
                         DrawRoundButton(cr, w, red, [&] {
                             cairo_new_path(cr);
                             PathRoundRect(cr, -26, -22, 52, 48, 8);
                             WhiteGlyph(cr, red);
                             cairo_new_path(cr);
                             cairo_rectangle(cr, -26, -12, 52, 5);
                             cairo_set_source_rgba(cr, red.r, red.g, red.b, 1);
                             cairo_fill(cr);
                             for (const double x : {-13.0, 13.0}) {
                                 PathRoundRect(cr, x - 3, -30, 6, 14, 3);
                                 WhiteGlyph(cr, red);
                             }
                             PathCircle(cr, 0, 9, 9);
                             cairo_set_source_rgba(cr, red.r, red.g, red.b, 1);
                             cairo_fill(cr);
                         });
                     }});
    for (int pack = 1; pack <= 6; ++pack)
        table.push_back({"GoldPack" + std::to_string(pack), 160, 140,
                         [pack](cairo_t* cr, double w, double h) { DrawGoldPack(cr, w, h, pack); }});
    for (int tool = 1; tool <= 7; ++tool)
        table.push_back({"IconTool" + std::to_string(tool), 96, 96,
                         [tool](cairo_t* cr, double w, double) { DrawToolIcon(cr, w, tool); }});
    table.push_back({"IconChicken", 96, 96, [](cairo_t* cr, double w, double) { DrawChickenIcon(cr, w); }});
    table.push_back({"IconSheep", 96, 96, [](cairo_t* cr, double w, double) { DrawSheepIcon(cr, w); }});
    table.push_back({"PiggyBank", 190, 160, DrawPiggyBank});
    table.push_back({"Mascot", 190, 190, [](cairo_t* cr, double w, double) { DrawMascot(cr, w, true); }});
    table.push_back({"MascotSad", 210, 210, [](cairo_t* cr, double w, double) { DrawMascot(cr, w, false); }});
}

}  // namespace art
