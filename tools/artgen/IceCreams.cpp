// The ice creams the player brings down to the bottom of the board: a small cone for one cell and a
// big two-scoop cone for a block of four. A crisp waffle cone under soft scoops tells them apart from
// every obstacle, whatever the colours.
#include "SpriteTable.h"

#include "Draw.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
const Color kShadow{0.1, 0.05, 0.2, 0.35};
const Color kWaffle = Hex(0xE8A95C);

struct Scoop {
    double cx, cy, r;
    Color cream;
};

// The cone, point down, from the rim at `rimY` to the tip at `tipY`.
void DrawCone(cairo_t* cr, int w, int h, double cx, double rimY, double halfWidth, double tipY) {
    auto cone = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - halfWidth, rimY);
        cairo_line_to(c, cx + halfWidth, rimY);
        cairo_line_to(c, cx + halfWidth * 0.12, tipY - halfWidth * 0.1);
        cairo_curve_to(c, cx + halfWidth * 0.05, tipY, cx - halfWidth * 0.05, tipY, cx - halfWidth * 0.12,
                       tipY - halfWidth * 0.1);
        cairo_close_path(c);
    };
    SoftShadow(cr, w, h, cone, 0, 4, 6, kShadow);
    cairo_new_path(cr);
    cone(cr);
    FillLinear(cr, cx - halfWidth, 0, cx + halfWidth, 0,
               {{0, Lighten(kWaffle, 0.25)}, {0.55, kWaffle}, {1, Darken(kWaffle, 0.2)}});
    cairo_new_path(cr);
    // The waffle grid, clipped to the cone.
    cairo_save(cr);
    cone(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double step = halfWidth * 0.42;
    for (double k = -4; k <= 4; ++k) {
        cairo_move_to(cr, cx + k * step - halfWidth, rimY);
        cairo_line_to(cr, cx + k * step + halfWidth, tipY);
        cairo_move_to(cr, cx + k * step + halfWidth, rimY);
        cairo_line_to(cr, cx + k * step - halfWidth, tipY);
    }
    Outline(cr, Darken(kWaffle, 0.3), halfWidth * 0.06);
    cairo_new_path(cr);
    cairo_restore(cr);
    cone(cr);
    Outline(cr, Darken(kWaffle, 0.5), 3.2);
    cairo_new_path(cr);
}

// A soft scoop with a wavy lower edge where it sits on what is below it.
void DrawScoop(cairo_t* cr, int w, int h, const Scoop& scoop) {
    auto body = [scoop](cairo_t* c) {
        const double r = scoop.r;
        cairo_new_sub_path(c);
        cairo_arc(c, scoop.cx, scoop.cy, r, kPi * 0.95, kPi * 2.05);
        const int waves = 5;
        const double from = scoop.cx + r * std::cos(kPi * 0.05);
        const double to = scoop.cx - r * std::cos(kPi * 0.05);
        const double y = scoop.cy + r * std::sin(kPi * 0.05);
        for (int i = 0; i < waves; ++i) {
            const double x0 = from + (to - from) * i / waves;
            const double x1 = from + (to - from) * (i + 1) / waves;
            cairo_curve_to(c, x0, y + r * 0.32, x1, y + r * 0.32, x1, y);
        }
        cairo_close_path(c);
    };
    SoftShadow(cr, w, h, body, 0, 4, 6, kShadow);
    cairo_new_path(cr);
    body(cr);
    FillRadial(cr, scoop.cx - scoop.r * 0.35, scoop.cy - scoop.r * 0.45, scoop.r * 0.1, scoop.cx, scoop.cy,
               scoop.r * 1.2, {{0, Lighten(scoop.cream, 0.55)}, {0.6, scoop.cream}, {1, Darken(scoop.cream, 0.15)}});
    Outline(cr, Darken(scoop.cream, 0.45), 3.2);
    cairo_new_path(cr);
    Gloss(cr, body, scoop.cx - scoop.r * 0.75, scoop.cy - scoop.r * 0.9, scoop.r * 1.1, scoop.r * 0.7, 0.8);
}

void DrawSprinkles(cairo_t* cr, const Scoop& scoop, std::uint32_t seed) {
    static const std::vector<Color> colours{Hex(0xFF5A7A), Hex(0x5AC8FF), Hex(0xFFE04A), Hex(0x7AE07A), Hex(0xFFFFFF)};
    Dice dice(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        const double angle = dice.Uniform(kPi * 1.1, kPi * 1.9);
        const double reach = dice.Uniform(0.25, 0.75) * scoop.r;
        const double x = scoop.cx + std::cos(angle) * reach;
        const double y = scoop.cy + std::sin(angle) * reach * 0.9 + scoop.r * 0.15;
        const double tilt = dice.Uniform(0, kPi);
        const double len = scoop.r * 0.1;
        cairo_move_to(cr, x - std::cos(tilt) * len, y - std::sin(tilt) * len);
        cairo_line_to(cr, x + std::cos(tilt) * len, y + std::sin(tilt) * len);
        SetColor(cr, colours[static_cast<std::size_t>(i) % colours.size()]);
        cairo_set_line_width(cr, scoop.r * 0.09);
        cairo_stroke(cr);
    }
}

void DrawCherry(cairo_t* cr, int w, int h, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r * 0.6);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 1.6, cx + r * 1.2, cy - r * 2.0, cx + r * 1.6, cy - r * 2.1);
    Outline(cr, Hex(0x5B8A2E), r * 0.3);
    cairo_new_path(cr);
    auto cherry = [=](cairo_t* c) { PathCircle(c, cx, cy, r); };
    SoftShadow(cr, w, h, cherry, 0, 2, 3, kShadow);
    cairo_new_path(cr);
    cherry(cr);
    FillRadial(cr, cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r, {{0, Hex(0xFF8A8A)}, {1, Hex(0xC8102E)}});
    Outline(cr, Hex(0x6E0818), 2.4);
    cairo_new_path(cr);
    PathEllipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.18);
    FillSolid(cr, {1, 1, 1, 0.8});
    cairo_new_path(cr);
}

// One strawberry scoop with sprinkles and a cherry on a cone, for one cell of 160 pixels.
void DrawSmallIceCream(cairo_t* cr, int w, int h) {
    DrawCone(cr, w, h, 80, 84, 40, 154);
    const Scoop strawberry{80, 70, 44, Hex(0xFF9EC4)};
    DrawScoop(cr, w, h, strawberry);
    DrawSprinkles(cr, strawberry, 19);
    DrawCherry(cr, w, h, 82, 28, 11);
}

// Two scoops, mint under vanilla, on a wide cone with a chocolate drip: a block of four cells, 320
// pixels a side.
void DrawBigIceCream(cairo_t* cr, int w, int h) {
    DrawCone(cr, w, h, 160, 178, 84, 310);
    const Scoop mint{160, 164, 92, Hex(0x8FE3C2)};
    DrawScoop(cr, w, h, mint);
    DrawSprinkles(cr, mint, 20);
    const Scoop vanilla{160, 92, 70, Hex(0xFFF1C9)};
    DrawScoop(cr, w, h, vanilla);
    // Chocolate running down the top scoop.
    auto drip = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 100, 70);
        cairo_curve_to(c, 120, 30, 200, 30, 220, 70);
        cairo_curve_to(c, 222, 92, 210, 96, 206, 84);
        cairo_curve_to(c, 200, 110, 186, 112, 184, 92);
        cairo_curve_to(c, 176, 86, 164, 88, 160, 100);
        cairo_curve_to(c, 156, 124, 138, 124, 138, 98);
        cairo_curve_to(c, 126, 92, 116, 96, 112, 90);
        cairo_curve_to(c, 104, 100, 96, 90, 100, 70);
        cairo_close_path(c);
    };
    drip(cr);
    FillLinear(cr, 0, 40, 0, 120, {{0, Hex(0x8A4B2A)}, {1, Hex(0x5E2E16)}});
    Outline(cr, Hex(0x3A1A0A), 3);
    cairo_new_path(cr);
    Gloss(cr, drip, 116, 44, 60, 24, 0.7);
    DrawCherry(cr, w, h, 164, 34, 18);
    Sparkle(cr, 250, 70, 18, {1, 1, 1, 1});
}

}  // namespace

void AddIceCreamSprites(SpriteTable& table) {
    table.push_back(
        {"ItemIceCream1X1", 160, 160, [](cairo_t* cr, double w, double h) { DrawSmallIceCream(cr, int(w), int(h)); }});
    table.push_back(
        {"ItemIceCream2X2", 320, 320, [](cairo_t* cr, double w, double h) { DrawBigIceCream(cr, int(w), int(h)); }});
}

}  // namespace art
