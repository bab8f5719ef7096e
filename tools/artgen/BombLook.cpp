/*
 * Paints the bombs as layered cairo shapes, from back to front. The rocket, round bomb and orb
 * save the cairo state, map a 160-unit design frame onto the caller's square, draw with fixed
 * coordinates and restore, so the caller's transform comes back unchanged. The spark has no frame
 * of its own: it draws in whatever coordinates are current, which lets the round bomb place it at
 * the tip of its fuse. Cairo's current path is shared by these steps, so it is cleared between
 * shapes to keep one from leaking into the next.
 */
#include "BombLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// Draws the rocket in its own 160-unit frame, pointing right.
void RocketShape(cairo_t* cr, int width, int height, Color body) {
    const Color dark = Darken(body, 0.4);
    const Color fin = Darken(body, 0.15);
    // Flame behind the nozzle.
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 66);
    cairo_curve_to(cr, 18, 68, 8, 76, 4, 80);
    cairo_curve_to(cr, 8, 84, 18, 92, 34, 94);
    cairo_close_path(cr);
    // The flame fades out towards the tail at x = 4 and is brightest at x = 34, where the nozzle,
    // spanning x = 24 to 38, later covers its blunt end.
    FillLinear(cr, 4, 0, 34, 0, {{0, Hex(0xFF7A1A, 0)}, {0.4, Hex(0xFF9A2A, 0.9)}, {1, Hex(0xFFE45C)}});
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 72);
    cairo_curve_to(cr, 24, 74, 18, 78, 14, 80);
    cairo_curve_to(cr, 18, 82, 24, 86, 34, 88);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0xFFF6C0, 0.95));

    // The outline is mirrored about y = 80, the middle of the frame. It is kept as a function
    // because the shadow, fill, clip, gloss and final outline must follow the same edge.
    auto hull = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 40, 54);
        cairo_line_to(c, 106, 54);
        cairo_curve_to(c, 132, 54, 148, 70, 154, 80);
        cairo_curve_to(c, 148, 90, 132, 106, 106, 106);
        cairo_line_to(c, 40, 106);
        cairo_curve_to(c, 32, 106, 30, 98, 30, 80);
        cairo_curve_to(c, 30, 62, 32, 54, 40, 54);
        cairo_close_path(c);
    };
    // The fin roots at y = 56 and y = 104 lie just inside the hull, which spans 54 to 106, so the
    // hull painted later hides the joints.
    auto fins = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 44, 56);
        cairo_curve_to(c, 38, 40, 30, 30, 20, 26);
        cairo_curve_to(c, 34, 24, 60, 34, 72, 56);
        cairo_close_path(c);
        cairo_new_sub_path(c);
        cairo_move_to(c, 44, 104);
        cairo_curve_to(c, 38, 120, 30, 130, 20, 134);
        cairo_curve_to(c, 34, 136, 60, 126, 72, 104);
        cairo_close_path(c);
    };
    // Hull and fins go into one shadow path, so neither part casts a shadow on the other.
    SoftShadow(cr, width, height,
               [&](cairo_t* c) {
                   hull(c);
                   fins(c);
               },
               0, 5, 8, {0.1, 0.05, 0.2, 0.35});
    cairo_new_path(cr);
    fins(cr);
    FillLinear(cr, 0, 26, 0, 134, {{0, Lighten(fin, 0.25)}, {0.5, fin}, {1, Darken(fin, 0.2)}});
    Outline(cr, dark, 3);
    cairo_new_path(cr);
    // Nozzle.
    PathRoundRect(cr, 24, 64, 14, 32, 4);
    FillLinear(cr, 0, 64, 0, 96, {{0, Hex(0xE8ECF4)}, {0.5, Hex(0xA9B2C6)}, {1, Hex(0x6E7890)}});
    Outline(cr, Hex(0x4A5068), 2.5);
    cairo_new_path(cr);

    hull(cr);
    FillLinear(cr, 0, 54, 0, 106,
               {{0, Lighten(body, 0.45)}, {0.35, Lighten(body, 0.1)}, {0.7, body}, {1, Darken(body, 0.25)}});
    cairo_new_path(cr);
    // White nose cone: clip the hull to the front.
    cairo_save(cr);
    // The clip lets plain rectangles form the nose and its stripe: the white one runs to x = 166,
    // past the tip at 154, and is trimmed to the curve. The restore below lifts the clip, which
    // would otherwise cut off the outer half of the hull's outline.
    hull(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 116, 40, 50, 80);
    FillLinear(cr, 0, 54, 0, 106, {{0, Hex(0xFFFFFF)}, {0.6, Hex(0xF1EEF8)}, {1, Hex(0xC9C3DA)}});
    cairo_new_path(cr);
    cairo_rectangle(cr, 108, 40, 8, 80);
    FillSolid(cr, Darken(body, 0.25));
    cairo_new_path(cr);
    cairo_restore(cr);
    Gloss(cr, hull, 44, 56, 100, 20, 0.9);
    cairo_new_path(cr);
    // Outlined after the nose and gloss, so the dark edge runs unbroken over them.
    hull(cr);
    Outline(cr, dark, 3.2);
    cairo_new_path(cr);
    // Porthole.
    PathCircle(cr, 84, 80, 13);
    FillSolid(cr, Hex(0xF4F6FF));
    Outline(cr, dark, 2.5);
    cairo_new_path(cr);
    PathCircle(cr, 84, 80, 8.5);
    FillRadial(cr, 81, 77, 1, 84, 80, 9, {{0, Hex(0xE8FBFF)}, {0.5, Hex(0x7FD3F7)}, {1, Hex(0x2C8ED8)}});
    cairo_new_path(cr);
    PathEllipse(cr, 81, 77, 3, 2);
    FillSolid(cr, {1, 1, 1, 0.9});
    cairo_new_path(cr);
}

// Mixes the bits of a tile number into a repeatable pseudo-random value, so the orb's pattern is
// the same on every run. Unsigned overflow wraps by definition. Zero maps to zero, and the
// caller's + 1 keeps its inputs above that.
std::uint32_t Hash(std::uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352d;
    v ^= v >> 15;
    v *= 0x846ca68b;
    v ^= v >> 16;
    return v;
}

}  // namespace

void DrawRocket(cairo_t* cr, int width, int height, Color body, bool horizontal, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x + size / 2, y + size / 2);
    cairo_scale(cr, size / 160, size / 160);
    // Cairo applies these transforms to points in reverse: centre on the origin, turn, scale, then
    // move to the square's centre. For an upright rocket of size 80 at (0, 0), the tip (154, 80)
    // becomes (74, 0), then (0, -74), then (0, -37), and lands at (40, 3), the top.
    if (!horizontal) cairo_rotate(cr, -kPi / 2);
    cairo_translate(cr, -80, -80);
    RocketShape(cr, width, height, body);
    cairo_restore(cr);
}

// `size` is the radius of the glow, not the side of a square as in the other drawings, so the
// spark covers twice that in width. Both stars stay inside the glow.
void DrawFuseSpark(cairo_t* cr, double cx, double cy, double size) {
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, size);
    FillRadial(cr, cx, cy, 0, cx, cy, size, {{0, Hex(0xFFFDE0, 1)}, {0.3, Hex(0xFFD640, 0.8)}, {1, Hex(0xFF7A00, 0)}});
    cairo_new_path(cr);
    PathStar(cr, cx, cy, size * 0.85, size * 0.3, 8, 0.2);
    FillSolid(cr, Hex(0xFFB020, 0.9));
    cairo_new_path(cr);
    PathStar(cr, cx, cy, size * 0.55, size * 0.22, 6);
    FillSolid(cr, Hex(0xFFF6B0));
    cairo_new_path(cr);
}

void DrawRoundBomb(cairo_t* cr, int width, int height, Color body, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 160, size / 160);
    const Color dark = Darken(body, 0.45);
    const double cx = 74, cy = 90, r = 56;
    auto ball = [=](cairo_t* c) { PathCircle(c, cx, cy, r); };
    SoftShadow(cr, width, height, ball, 0, 5, 9, {0.1, 0.05, 0.2, 0.35});
    // Fuse: a curling rope from the cap.
    cairo_new_path(cr);
    // The rope starts where the metal cap is painted later, which hides its end, and finishes at
    // (138, 20), the centre of the spark.
    cairo_move_to(cr, 112, 46);
    cairo_curve_to(cr, 124, 28, 142, 40, 138, 20);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0x6B4423));
    cairo_set_line_width(cr, 9);
    // Preserving the path lets the same curve be stroked again: the narrower, dashed light stroke
    // leaves 2 units of dark border on either side.
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xC08A52));
    cairo_set_line_width(cr, 5);
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern is part of the cairo state, so without this reset the outlines of the ball
    // and cap would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);

    cairo_new_path(cr);
    ball(cr);
    FillRadial(cr, cx - 20, cy - 24, 4, cx, cy, r,
               {{0, Lighten(body, 0.55)}, {0.45, body}, {0.85, Darken(body, 0.25)}, {1, Darken(body, 0.4)}});
    Outline(cr, dark, 3.2);
    cairo_new_path(cr);
    Gloss(cr, ball, cx - 38, cy - 50, 62, 40, 0.9);
    cairo_new_path(cr);
    PathEllipse(cr, cx - 26, cy - 28, 9, 6);
    FillSolid(cr, {1, 1, 1, 0.85});
    cairo_new_path(cr);
    // Metal cap, tilted towards the fuse.
    cairo_save(cr);
    // This point is about 54 units from the ball's centre, just inside its radius of 56, so the
    // cap sits across the rim.
    cairo_translate(cr, 110, 50);
    cairo_rotate(cr, kPi / 4);
    PathRoundRect(cr, -15, -8, 30, 18, 5);
    FillLinear(cr, -15, 0, 15, 0, {{0, Hex(0x8A93A8)}, {0.4, Hex(0xEEF1F7)}, {1, Hex(0x737C92)}});
    Outline(cr, Hex(0x3E4356), 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
    // With radius 19 the glow reaches x = 157 and y = 1, so it just fits the 160-unit frame.
    DrawFuseSpark(cr, 138, 20, 19);
    cairo_restore(cr);
}

void DrawDiscoOrb(cairo_t* cr, int width, int height, Color tint, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 160, size / 160);
    const double cx = 80, cy = 82, R = 62;
    auto ball = [=](cairo_t* c) { PathCircle(c, cx, cy, R); };
    // A halo of the tint makes the orb read as glowing.
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, 78);
    // The halo begins under the ball, at radius 49.6, and fades out at 78, leaving a visible ring
    // 16 units wide.
    FillRadial(cr, cx, cy, R * 0.8, cx, cy, 78, {{0, WithAlpha(Lighten(tint, 0.3), 0.6)}, {1, WithAlpha(tint, 0)}});
    cairo_new_path(cr);
    SoftShadow(cr, width, height, ball, 0, 4, 8, {0.1, 0.05, 0.2, 0.3});
    cairo_new_path(cr);
    ball(cr);
    FillSolid(cr, Darken(tint, 0.55));
    cairo_new_path(cr);

    // Mirror tiles on a sphere, lit from the upper left.
    constexpr int kBands = 9, kSegments = 10;
    // The direction towards the light has a length of almost exactly 1, so its dot product with a
    // unit normal serves directly as brightness. y grows downwards, so negative values point up,
    // and z points at the viewer.
    const double lx = -0.45, ly = -0.6, lz = 0.66;
    cairo_save(cr);
    ball(cr);
    cairo_clip(cr);
    for (int b = 0; b < kBands; ++b) {
        for (int s = 0; s < kSegments; ++s) {
            // Latitude and longitude run from -90 to 90 degrees, the half of the sphere that faces
            // the viewer, in steps of 20 and 18 degrees.
            const double lat0 = -kPi / 2 + kPi * b / kBands, lat1 = -kPi / 2 + kPi * (b + 1) / kBands;
            const double lon0 = -kPi / 2 + kPi * s / kSegments, lon1 = -kPi / 2 + kPi * (s + 1) / kSegments;
            const double inset = 0.08;
            // Trimming 8% from both sides of a tile lets the dark ball underneath show through as
            // joints.
            const double la = lat0 + (lat1 - lat0) * inset, lb = lat1 - (lat1 - lat0) * inset;
            const double oa = lon0 + (lon1 - lon0) * inset, ob = lon1 - (lon1 - lon0) * inset;
            auto px = [&](double lat, double lon) { return cx + R * std::cos(lat) * std::sin(lon); };
            auto py = [&](double lat) { return cy + R * std::sin(lat); };
            cairo_new_path(cr);
            cairo_move_to(cr, px(la, oa), py(la));
            cairo_line_to(cr, px(la, ob), py(la));
            cairo_line_to(cr, px(lb, ob), py(lb));
            cairo_line_to(cr, px(lb, oa), py(lb));
            cairo_close_path(cr);
            const double lat = (lat0 + lat1) / 2, lon = (lon0 + lon1) / 2;
            const double nx = std::cos(lat) * std::sin(lon), ny = std::sin(lat), nz = std::cos(lat) * std::cos(lon);
            const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
            // The 90 combinations of band and segment give different numbers here, so no two tiles
            // share a hash input.
            const std::uint32_t h = Hash(static_cast<std::uint32_t>(b * 31 + s * 7 + 1));
            const double jitter = (h % 100) / 100.0;
            // Light sets the main tone and jitter varies it: light 0.5 and jitter 0.4 give 0.45 +
            // 0.14 - 0.1 = 0.49, about halfway between the dark and light tints. The clamp is
            // needed because an unlit tile can fall to -0.1.
            Color c =
                Mix(Darken(tint, 0.25), Lighten(tint, 0.75), std::clamp(light * 0.9 + jitter * 0.35 - 0.1, 0.0, 1.0));
            // Hashes divisible by 9 turn tiles into bright glints, except in the top and bottom
            // bands.
            if (h % 9 == 0 && b > 0 && b < kBands - 1) c = Lighten(tint, 0.92);
            FillSolid(cr, c);
        }
    }
    cairo_new_path(cr);
    // Shading over the tiles: a rim darkening keeps the sphere round.
    ball(cr);
    FillRadial(cr, cx - 18, cy - 20, R * 0.2, cx, cy, R,
               {{0, {1, 1, 1, 0.0}}, {0.75, {0, 0, 0, 0.0}}, {1, WithAlpha(Darken(tint, 0.6), 0.55)}});
    cairo_new_path(cr);
    cairo_restore(cr);
    Gloss(cr, ball, cx - 44, cy - 58, 70, 44, 0.75);
    cairo_new_path(cr);
    // Drawn after the clip is lifted, so the stroke keeps its full width.
    ball(cr);
    Outline(cr, Darken(tint, 0.5), 3);
    cairo_new_path(cr);
    Sparkle(cr, cx - 30, cy - 32, 20, {1, 1, 1, 1});
    Sparkle(cr, cx + 34, cy + 22, 12, {1, 1, 1, 0.9});
    Sparkle(cr, cx + 44, cy - 44, 14, {1, 1, 1, 0.95});
    cairo_restore(cr);
}

}  // namespace art
