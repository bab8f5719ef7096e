// Effect pictures: bursts when pieces and bubbles go, the flying rocket halves, lightning, glows
// and the hint finger. Particles are white so effects can tint them.
#include "BombLook.h"
#include "PieceLook.h"
#include "SpriteTable.h"

#include <cmath>
#include <numbers>
#include <string>

namespace art {
namespace {

// Fills the sprite table with entries made of a name, a pixel size and a callback; the callback
// receives the cairo context and that size and paints the picture in layers, back to front. Most
// measurements are fractions of the width or height, so a picture scales with its table entry. The
// toolkit's fills and outlines keep the current path while cairo_stroke consumes it, which is why
// shapes are separated by cairo_new_path: without it the next fill would take in the previous
// shape too. Line width, dash, operator and transform also live in the context and carry over from
// one step to the next.
constexpr double kPi = std::numbers::pi;

// Takes only the width, so the sprite has to be square. The outermost bits sit at 0.4w and their
// stars reach 0.078w further, to 0.478w; at 256 pixels that is about 122 of the 128 available, so
// larger factors would soon be cut off at the edge.
void DrawBurst(cairo_t* cr, double w, Color c) {
    const double cx = w / 2, cy = w / 2;
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, w * 0.3);
    FillRadial(cr, cx, cy, 0, cx, cy, w * 0.3,
               {{0, {1, 1, 1, 0.95}}, {0.35, WithAlpha(Lighten(c, 0.5), 0.7)}, {1, WithAlpha(c, 0)}});
    cairo_new_path(cr);
    // A thin ring pushed outwards by the pop.
    PathCircle(cr, cx, cy, w * 0.36);
    cairo_set_line_width(cr, w * 0.025);
    SetColor(cr, WithAlpha(Lighten(c, 0.6), 0.7));
    // Stroking clears the path, so the ring does not end up inside the first bit's fill.
    cairo_stroke(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten bits stand 36 degrees apart, even ones being larger stars at 0.4w and odd ones
        // smaller dots at 0.3w, which gives two staggered rings. The 0.2 radians turn the whole
        // pattern off the axes.
        const double a = i * 2 * kPi / 10 + 0.2;
        const double r = w * (i % 2 ? 0.3 : 0.4);
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        const double s = w * (i % 2 ? 0.04 : 0.06);
        cairo_new_path(cr);
        if (i % 2) {
            PathCircle(cr, x, y, s);
        } else {
            // The star is built around its own origin so that it turns with its place on the ring.
            // Cairo keeps the path across cairo_restore, so the fill and outline below still apply
            // to it, with the line width measured in untransformed pixels.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a);
            PathStar(cr, 0, 0, s * 1.3, s * 0.55, 4);
            cairo_restore(cr);
        }
        FillSolid(cr, Lighten(c, 0.15));
        Outline(cr, WithAlpha(Darken(c, 0.3), 0.6), w * 0.006);
        cairo_new_path(cr);
    }
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        Sparkle(cr, cx + w * 0.2 * std::cos(a), cy + w * 0.2 * std::sin(a), w * 0.05, {1, 1, 1, 0.9});
    }
}

// The distance cycles through 0.3w, 0.34w and 0.38w while the size alternates between 0.05w and
// 0.035w, so the arrangement repeats after six bubbles. The farthest reach is 0.38w + 0.05w =
// 0.43w, inside the square sprite.
void DrawBubbleBurst(cairo_t* cr, double w) {
    const double cx = w / 2, cy = w / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        const double r = w * (0.3 + 0.08 * (i % 3) / 2.0);
        DrawSoapBubble(cr, cx + r * std::cos(a), cy + r * std::sin(a), w * (i % 2 ? 0.035 : 0.05));
    }
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, w * 0.26);
    cairo_set_line_width(cr, w * 0.02);
    SetColor(cr, {0.85, 0.97, 1, 0.7});
    const double dash[] = {w * 0.05, w * 0.04};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern stays in the context after the stroke; a count of zero returns to solid
    // lines for whatever is drawn next.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Half of a line bomb flying off: a rocket with a long flame trail, pointing right.
void DrawRocketHalf(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // The outer flame starts as a point on the left edge and widens up to the rocket. Its gradient
    // runs from clear at the tip to opaque at 0.55w, so the trail has no visible beginning.
    cairo_move_to(cr, 0, h / 2);
    cairo_curve_to(cr, w * 0.25, h * 0.36, w * 0.4, h * 0.28, w * 0.55, h * 0.3);
    cairo_line_to(cr, w * 0.55, h * 0.7);
    cairo_curve_to(cr, w * 0.4, h * 0.72, w * 0.25, h * 0.64, 0, h / 2);
    cairo_close_path(cr);
    FillLinear(cr, 0, 0, w * 0.55, 0, {{0, Hex(0xFF6A00, 0)}, {0.5, Hex(0xFF9A20, 0.7)}, {1, Hex(0xFFE070, 1)}});
    cairo_new_path(cr);
    // A shorter, paler core inside the flame, starting at 0.2w so that the thin tail stays orange.
    cairo_move_to(cr, w * 0.2, h / 2);
    cairo_curve_to(cr, w * 0.35, h * 0.44, w * 0.45, h * 0.4, w * 0.56, h * 0.42);
    cairo_line_to(cr, w * 0.56, h * 0.58);
    cairo_curve_to(cr, w * 0.45, h * 0.6, w * 0.35, h * 0.56, w * 0.2, h / 2);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0xFFFBE0, 0.9));
    cairo_new_path(cr);
    // The rocket's square is 1.15h wide and ends at the right edge. For 240 x 96 it is 110.4
    // pixels wide and starts at x = 129.6, just before the flame ends at 132, so the rocket covers
    // the joint. The square overhangs the sprite by about 7 pixels above and 8 below.
    DrawRocket(cr, int(w), int(h), Hex(0xFF5A4E), true, w - h * 1.15, -h * 0.07, h * 1.15);
}

// Both ends of the jag are 0, so the bolt enters and leaves at mid height and copies laid end to
// end meet. The largest offset is 0.35 * 0.6h = 0.21h and half the widest stroke is 0.275h;
// together 0.485h, just within the half height.
void DrawLightning(cairo_t* cr, double w, double h) {
    // A fixed jagged path from the left edge to the right edge.
    constexpr double kJag[] = {0, -0.3, 0.25, -0.1, 0.35, -0.35, 0.1, 0.3, -0.2, 0.15, -0.3, 0.2, 0};
    // Counting from the array lets points be added freely, but at least two are needed because the
    // spacing divides by n - 1. With 13 points and a width of 512 they are about 42.7 pixels
    // apart.
    constexpr int n = sizeof(kJag) / sizeof(kJag[0]);
    auto path = [&](cairo_t* c) {
        cairo_new_path(c);
        // With no current point, the first cairo_line_to acts as a move, so the loop needs no
        // special first step.
        for (int i = 0; i < n; ++i) cairo_line_to(c, w * i / (n - 1), h / 2 + kJag[i] * h * 0.6);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double widths[] = {h * 0.55, h * 0.32, h * 0.16, h * 0.07};
    const Color colors[] = {Hex(0x9AD8FF, 0.18), Hex(0xB8E6FF, 0.4), Hex(0xE4F6FF, 0.9), Hex(0xFFFFFF)};
    // The widest and faintest stroke goes first and the narrow white core last, building a glow
    // without blurring. The path is rebuilt in each pass because cairo_stroke consumes it.
    for (int i = 0; i < 4; ++i) {
        path(cr);
        SetColor(cr, colors[i]);
        cairo_set_line_width(cr, widths[i]);
        cairo_stroke(cr);
    }
}

void DrawGlow(cairo_t* cr, double w) {
    cairo_new_path(cr);
    PathCircle(cr, w / 2, w / 2, w / 2);
    // The last stop is fully clear exactly at the circle's radius, so no edge shows where the
    // circle touches the sprite's sides.
    FillRadial(
        cr, w / 2, w / 2, 0, w / 2, w / 2, w / 2,
        {{0, Hex(0xFFFFF0, 0.95)}, {0.35, Hex(0xFFF4B0, 0.75)}, {0.7, Hex(0xFFE070, 0.25)}, {1, Hex(0xFFD040, 0)}});
    cairo_new_path(cr);
}

void DrawHintFinger(cairo_t* cr, double w, double h) {
    // A white glove pointing up and to the left; the fingertip is near the top-left corner.
    cairo_save(cr);
    cairo_translate(cr, w * 0.52, h * 0.56);
    // Turning comes after moving, so the hand tilts about the palm's origin, and a negative angle
    // leans it left. The scale below makes one unit 1/128 of the sprite. The top of the index
    // finger, near (-1, -56), lands at about (41, 22) in a 128-pixel picture; that matters to
    // anything that aims the finger at a spot.
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, w / 128, h / 128);
    auto hand = [](cairo_t* c) {
        PathRoundRect(c, -12, -56, 22, 62, 11);  // index finger
        PathRoundRect(c, -24, -6, 58, 54, 18);   // palm
        PathRoundRect(c, 8, -14, 18, 30, 9);     // folded fingers
        PathRoundRect(c, 22, -8, 16, 28, 8);
        PathRoundRect(c, -40, 4, 26, 18, 9);  // thumb
    };
    cairo_new_path(cr);
    hand(cr);
    // Outlining before filling is deliberate: the fill then hides the inner half of the stroke and
    // the lines where the overlapping parts cross. What remains is one silhouette with a rim of
    // about 3.5 units.
    Outline(cr, Hex(0x4A4066), 7);
    FillLinear(cr, -30, 0, 40, 0, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE2DCF0)}});
    cairo_new_path(cr);
    PathRoundRect(cr, -20, 40, 50, 16, 6);  // cuff
    FillSolid(cr, Hex(0x58B4F0));
    Outline(cr, Hex(0x2E5E9A), 4);
    cairo_new_path(cr);
    // Two separate open lines mark the gaps between the fingers, so they are stroked and not
    // filled.
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 8, -6);
    cairo_move_to(cr, 22, 12);
    cairo_line_to(cr, 22, 0);
    Outline(cr, Hex(0xB9B0D0), 3);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void DrawBlast(cairo_t* cr, double w) {
    const double c = w / 2;
    cairo_new_path(cr);
    // The gradient ends at the star's outer radius, 0.48w, so the points take the darkest colour.
    // The paler star on top has ten points to this one's twelve and another turn, so the two sets
    // of points do not line up all the way round.
    PathStar(cr, c, c, w * 0.48, w * 0.3, 12, 0.1, 0.25);
    FillRadial(cr, c, c, 0, c, c, w * 0.48,
               {{0, Hex(0xFFFDE8)}, {0.45, Hex(0xFFD84A)}, {0.8, Hex(0xFF8A1E)}, {1, Hex(0xF2521E, 0.9)}});
    cairo_new_path(cr);
    PathStar(cr, c, c, w * 0.3, w * 0.2, 10, 0.4, 0.3);
    FillSolid(cr, Hex(0xFFF6C8, 0.9));
    cairo_new_path(cr);
}

// A beam of light along a blast's line, brightest in the middle of its width and fading at both
// ends; white so each blast tints it.
void DrawBlastStreak(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    PathRoundRect(cr, 0, 0, w, h, h / 2);
    FillLinear(
        cr, 0, 0, 0, h,
        {{0, {1, 1, 1, 0}}, {0.3, {1, 1, 1, 0.55}}, {0.5, {1, 1, 1, 1}}, {0.7, {1, 1, 1, 0.55}}, {1, {1, 1, 1, 0}}});
    cairo_new_path(cr);
    // Fade the ends by erasing with a horizontal ramp.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    // DEST_IN multiplies what is already painted by the source's alpha, so only the ramp's alpha
    // counts and not its colour. The rectangle must span the whole picture, since anything outside
    // it would be cleared. On a 512-pixel streak each fade takes 0.12w, about 61 pixels.
    cairo_rectangle(cr, 0, 0, w, h);
    FillLinear(cr, 0, 0, w, 0, {{0, {1, 1, 1, 0}}, {0.12, {1, 1, 1, 1}}, {0.88, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    // The operator persists in the context; left as DEST_IN, later drawing would erase instead of
    // paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_new_path(cr);
}

// One mirror tile of a disco orb: a bevelled square with a glint, pale so a burst can tint it.
void DrawDiscoShard(cairo_t* cr, double w) {
    // The margin leaves room for the outline, half of which (0.02w) falls outside the tile. At 48
    // pixels the tile is about 36.5 wide with 5.8 free on each side.
    const double m = w * 0.12;
    cairo_new_path(cr);
    PathRoundRect(cr, m, m, w - 2 * m, w - 2 * m, w * 0.08);
    FillLinear(cr, m, m, w - m, w - m, {{0, {1, 1, 1, 1}}, {0.5, {0.86, 0.88, 0.92, 1}}, {1, {0.7, 0.72, 0.8, 1}}});
    Outline(cr, {0.55, 0.57, 0.66, 1}, w * 0.04);
    cairo_new_path(cr);
    Sparkle(cr, w * 0.36, w * 0.34, w * 0.18, {1, 1, 1, 1});
}

// Soft rays turning behind the banner of met goals; white-gold, fading towards their tips.
void DrawLightRays(cairo_t* cr, double w) {
    const double c = w / 2;
    const int rays = 14;
    for (int i = 0; i < rays; ++i) {
        // Each ray has a slot of 2 * kPi / 14, about 25.7 degrees, and fills 45 percent of it,
        // about 11.6 degrees, leaving gaps wider than the rays. The gradient reaches zero alpha at
        // the arc, so the rounded ends do not show.
        const double a = i * 2 * kPi / rays, half = kPi / rays * 0.45;
        cairo_new_path(cr);
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c, a - half, a + half);
        cairo_close_path(cr);
        FillRadial(cr, c, c, 0, c, c, c, {{0, Hex(0xFFF8D0, 0.95)}, {0.5, Hex(0xFFE070, 0.5)}, {1, Hex(0xFFD040, 0)}});
    }
    cairo_new_path(cr);
}

// The banner of met goals: a gold medal with a big tick, a red ribbon across and stars around.
void DrawCompleteMedal(cairo_t* cr, double w) {
    const double c = w / 2, r = w * 0.3;
    // The shape is a function because the shadow, and then the fill, each lay the path anew. With
    // 24 points and radii of 1.12r and 1.0r the star reads as a scalloped rim.
    auto medal = [=](cairo_t* p) { PathStar(p, c, c, r * 1.12, r * 1.0, 24, 0, 0.5); };
    SoftShadow(cr, int(w), int(w), medal, 0, 6, 10, {0.3, 0.15, 0, 0.45});
    cairo_new_path(cr);
    medal(cr);
    FillLinear(cr, 0, c - r, 0, c + r, {{0, Hex(0xFFF27A)}, {0.5, Hex(0xFFC928)}, {1, Hex(0xE8850E)}});
    Outline(cr, Hex(0x9A4C08), w * 0.012);
    cairo_new_path(cr);
    PathCircle(cr, c, c, r * 0.8);
    FillLinear(cr, 0, c - r, 0, c + r, {{0, Hex(0xFFD84A)}, {1, Hex(0xF6A21C)}});
    Outline(cr, Hex(0xFFF6C0), w * 0.01);
    cairo_new_path(cr);
    Gloss(
        cr, [=](cairo_t* p) { PathCircle(p, c, c, r * 0.8); }, c - r * 0.7, c - r * 0.8, r * 1.4, r * 0.7, 0.6);
    // The ribbon over the lower half of the medal.
    const double top = c + r * 0.35, band = r * 0.42;
    // Both long edges sag by the same amount, 0.375 of the band at the middle, so the ribbon keeps
    // a constant height of 1.4 bands there. The sides step in from 1.55r to 1.4r halfway down,
    // which cuts the notched tails. At 360 pixels the tails end about 12.6 pixels from the
    // sprite's sides.
    auto ribbon = [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_move_to(p, c - r * 1.55, top);
        cairo_curve_to(p, c - r * 0.5, top + band * 0.5, c + r * 0.5, top + band * 0.5, c + r * 1.55, top);
        cairo_line_to(p, c + r * 1.4, top + band * 0.75);
        cairo_line_to(p, c + r * 1.55, top + band * 1.4);
        cairo_curve_to(p, c + r * 0.5, top + band * 1.9, c - r * 0.5, top + band * 1.9, c - r * 1.55, top + band * 1.4);
        cairo_line_to(p, c - r * 1.4, top + band * 0.75);
        cairo_close_path(p);
    };
    SoftShadow(cr, int(w), int(w), ribbon, 0, 3, 5, {0.2, 0, 0.1, 0.35});
    cairo_new_path(cr);
    ribbon(cr);
    FillLinear(cr, 0, top, 0, top + band * 1.9, {{0, Hex(0xFF7A90)}, {0.5, Hex(0xF2506E)}, {1, Hex(0xB52E4E)}});
    Outline(cr, Hex(0x3B2E5A), w * 0.01);
    cairo_new_path(cr);
    // The tick: the goals are met.
    PathCheck(cr, c, c - r * 0.12, r * 0.95, r * 0.22);
    // The fill follows the outline and covers its inner half, leaving a white rim 0.06r wide
    // outside the tick.
    Outline(cr, Hex(0xFFFFFF), r * 0.12);
    FillLinear(cr, 0, c - r, 0, c + r * 0.4, {{0, Hex(0x9BF07A)}, {1, Hex(0x2FB040)}});
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // Angles grow clockwise because y points down, so -kPi / 2 is straight up and the side
        // stars stand 0.55 radians, about 31.5 degrees, to either side. The middle star's centre
        // is at 0.08w from the top and its radius is 0.07w, which leaves barely 0.01w above it.
        const double a = -kPi / 2 + (i - 1) * 0.55;
        const double sx = c + std::cos(a) * r * 1.4, sy = c + std::sin(a) * r * 1.4;
        cairo_new_path(cr);
        PathStar(cr, sx, sy, w * (i == 1 ? 0.07 : 0.055), w * (i == 1 ? 0.032 : 0.025), 5, 0, 0.2);
        FillLinear(cr, 0, sy - w * 0.07, 0, sy + w * 0.07, {{0, Hex(0xFFF8B0)}, {1, Hex(0xFFB820)}});
        Outline(cr, Hex(0x9A4C08), w * 0.008);
    }
    cairo_new_path(cr);
    Sparkle(cr, c - r * 1.25, c - r * 0.2, w * 0.05, {1, 1, 1, 1});
    Sparkle(cr, c + r * 1.3, c + r * 0.05, w * 0.04, {1, 1, 1, 1});
}

// Bits thrown out when obstacles go, near white so each effect tints them: a splinter of wood, a
// petal, a curved piece of eggshell.
void DrawSplinter(cairo_t* cr, double w, double h) {
    // The path begins without clearing an earlier one and is still current at the end, so the
    // function counts on a context with an empty path. The 4-pixel insets keep the outline of the
    // two tips inside the sprite.
    cairo_move_to(cr, 4, h * 0.55);
    cairo_line_to(cr, w * 0.3, h * 0.25);
    cairo_line_to(cr, w - 4, h * 0.4);
    cairo_line_to(cr, w * 0.7, h * 0.75);
    cairo_close_path(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, {1, 1, 1, 1}}, {1, {0.8, 0.8, 0.8, 1}}});
    Outline(cr, {0.45, 0.45, 0.45, 0.8}, 2);
}

void DrawPetal(cairo_t* cr, double w) {
    PathLeaf(cr, w / 2, w / 2, w * 0.9, 0);
    FillLinear(cr, 0, 0, 0, w, {{0, {1, 1, 1, 1}}, {1, {0.85, 0.85, 0.85, 1}}});
    Outline(cr, {0.6, 0.6, 0.6, 0.7}, 1.5);
}

void DrawShell(cairo_t* cr, double w) {
    cairo_new_sub_path(cr);
    // From 189 to 351 degrees the arc passes over the top, since y points down, and forms the
    // dome. The lines then zigzag back from right to left as the broken edge, and closing the path
    // joins the last tooth to the arc's start.
    cairo_arc(cr, w / 2, w * 0.7, w * 0.42, kPi * 1.05, kPi * 1.95);
    cairo_line_to(cr, w * 0.75, w * 0.55);
    cairo_line_to(cr, w * 0.6, w * 0.7);
    cairo_line_to(cr, w * 0.45, w * 0.52);
    cairo_line_to(cr, w * 0.3, w * 0.68);
    cairo_close_path(cr);
    FillLinear(cr, 0, 0, 0, w, {{0, {1, 1, 1, 1}}, {1, {0.85, 0.85, 0.85, 1}}});
    Outline(cr, {0.5, 0.5, 0.5, 0.8}, 2);
}
// The frames of a twinkle, played one after another: a glint that grows, flares and fades to a ring.
void DrawTwinkle(cairo_t* cr, double w, int frame) {
    const double c = w / 2;
    // Both tables are indexed by the frame without a check, so the frame must be 0 to 3; adding a
    // frame means extending both tables and the loop that registers them.
    static constexpr double kSize[] = {0.18, 0.32, 0.46, 0.3};
    static constexpr double kTurn[] = {0.0, 0.15, 0.3, 0.45};
    // The ring appears with the flare and then widens from 0.22w to 0.4w while its line halves and
    // its alpha drops from 0.7 to 0.35.
    if (frame >= 2) {
        PathCircle(cr, c, c, w * (frame == 2 ? 0.22 : 0.4));
        cairo_set_line_width(cr, w * (frame == 2 ? 0.03 : 0.015));
        SetColor(cr, {1, 1, 1, frame == 2 ? 0.7 : 0.35});
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, kTurn[frame]);
    Sparkle(cr, 0, 0, w * kSize[frame], {1, 1, 1, frame == 3 ? 0.6 : 1.0});
    cairo_restore(cr);
}
}  // namespace

// Drawers that take width and height go into the table directly; those that need only the width
// are wrapped and drop the height, so their entries must stay square. Loop variables are captured
// by value because a callback can run after its loop has ended.
void AddEffectSprites(SpriteTable& table) {
    // Names count from 1 while the drawer counts from 0: Twinkle1 is frame 0 and Twinkle4 is frame
    // 3.
    for (int frame = 0; frame < 4; ++frame)
        table.push_back({"Twinkle" + std::to_string(frame + 1), 96, 96,
                         [frame](cairo_t* cr, double w, double) { DrawTwinkle(cr, w, frame); }});
    table.push_back({"Splinter", 64, 32, DrawSplinter});
    table.push_back({"Petal", 48, 48, [](cairo_t* cr, double w, double) { DrawPetal(cr, w); }});
    table.push_back({"Shell", 48, 48, [](cairo_t* cr, double w, double) { DrawShell(cr, w); }});
    // Piece colours are numbered from 1, so the loop includes kPieceColors and the number in the
    // name is the colour itself.
    for (int c = 1; c <= kPieceColors; ++c)
        table.push_back({"DesItem" + std::to_string(c), 256, 256,
                         [c](cairo_t* cr, double w, double) { DrawBurst(cr, w, PieceColor(c)); }});
    table.push_back({"DesBubble", 256, 256, [](cairo_t* cr, double w, double) { DrawBubbleBurst(cr, w); }});
    table.push_back({"RocketHalf", 240, 96, DrawRocketHalf});
    table.push_back({"Lightning", 512, 96, DrawLightning});
    table.push_back({"Glow", 256, 256, [](cairo_t* cr, double w, double) { DrawGlow(cr, w); }});
    table.push_back({"HintFinger", 128, 128, DrawHintFinger});
    table.push_back({"Blast", 256, 256, [](cairo_t* cr, double w, double) { DrawBlast(cr, w); }});
    table.push_back({"Particle", 32, 32, [](cairo_t* cr, double w, double) {
                         PathCircle(cr, w / 2, w / 2, w / 2);
                         FillRadial(cr, w / 2, w / 2, 0, w / 2, w / 2, w / 2,
                                    {{0, {1, 1, 1, 1}}, {0.5, {1, 1, 1, 0.7}}, {1, {1, 1, 1, 0}}});
                     }});
    table.push_back({"Sparkle", 64, 64, [](cairo_t* cr, double w, double) {
                         Sparkle(cr, w / 2, w / 2, w / 2, {1, 1, 1, 1});
                     }});
    table.push_back({"BlastStreak", 512, 64, DrawBlastStreak});
    table.push_back({"DiscoShard", 48, 48, [](cairo_t* cr, double w, double) { DrawDiscoShard(cr, w); }});
    table.push_back({"Ring", 256, 256, [](cairo_t* cr, double w, double) {
                         PathCircle(cr, w / 2, w / 2, w / 2 - 2);
                         // The gradient starts at an inner radius of 0.3w with a clear stop, which
                         // leaves the middle open. At 256 pixels it runs from 76.8 to 126 and is
                         // brightest at 0.7 of the way, about 111 pixels from the centre.
                         FillRadial(cr, w / 2, w / 2, w * 0.3, w / 2, w / 2, w / 2 - 2,
                                    {{0, {1, 1, 1, 0}}, {0.7, {1, 1, 1, 0.85}}, {1, {1, 1, 1, 0}}});
                     }});
    table.push_back({"LightRays", 512, 512, [](cairo_t* cr, double w, double) { DrawLightRays(cr, w); }});
    table.push_back({"CompleteMedal", 360, 360, [](cairo_t* cr, double w, double) { DrawCompleteMedal(cr, w); }});
}

}  // namespace art
