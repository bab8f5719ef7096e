// The obstacles that cover 2 x 2 cells: the sleeping bear, the watermelon cut in slices and the soda
// crate with its bottles, and the goal icons of what they count. A block's picture spans two cells
// each way, so it is drawn at twice a piece's size.
#include "PieceLook.h"
#include "SpriteTable.h"

#include <cmath>
#include <numbers>
#include <string>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
const Color kShadow{0.1, 0.05, 0.2, 0.35};
constexpr int kBlock = 320;

// Fills `path` with a top-lit gradient of `base`, outlines it, and adds the gloss over (x, top, w).
void Toy(cairo_t* cr, int w, int h, const PathFn& path, Color base, double x, double top, double width, double bottom,
         double gloss) {
    SoftShadow(cr, w, h, path, 0, 6, 10, kShadow);
    cairo_new_path(cr);
    path(cr);
    FillLinear(cr, 0, top, 0, bottom, {{0, Lighten(base, 0.35)}, {0.5, base}, {1, Darken(base, 0.18)}});
    Outline(cr, Darken(base, 0.5), 5);
    cairo_new_path(cr);
    if (gloss > 0) Gloss(cr, path, x, top + 6, width, (bottom - top) * 0.35, gloss);
    cairo_new_path(cr);
}

// Bear: a brown teddy. At strength 3 it snores, at 2 it sleeps, at its last point it is awake.
void DrawBear(cairo_t* cr, int w, int h, int strength) {
    const Color fur = Hex(0xA8693A);
    const Color light = Hex(0xE8C295);
    for (double ex : {78.0, 242.0}) {
        auto ear = [ex](cairo_t* c) { PathCircle(c, ex, 74, 42); };
        Toy(cr, w, h, ear, fur, ex - 40, 32, 80, 116, 0.5);
        PathCircle(cr, ex, 76, 22);
        FillSolid(cr, light);
        cairo_new_path(cr);
    }
    auto head = [](cairo_t* c) { PathEllipse(c, 160, 170, 128, 124); };
    Toy(cr, w, h, head, fur, 60, 46, 200, 294, 0.7);
    auto muzzle = [](cairo_t* c) { PathEllipse(c, 160, 214, 62, 48); };
    Toy(cr, w, h, muzzle, light, 110, 166, 100, 262, 0.4);
    PathEllipse(cr, 160, 192, 22, 15);
    FillSolid(cr, Hex(0x3B2416));
    cairo_new_path(cr);
    PathEllipse(cr, 154, 187, 7, 4);
    FillSolid(cr, {1, 1, 1, 0.6});
    cairo_new_path(cr);
    cairo_move_to(cr, 160, 206);
    cairo_line_to(cr, 160, 222);
    cairo_move_to(cr, 140, 226);
    cairo_curve_to(cr, 150, 236, 170, 236, 180, 226);
    Outline(cr, Hex(0x3B2416), 4);
    cairo_new_path(cr);
    // Asleep while it has strength to spare; at its last point it is awake, ready to go.
    for (double ex : {110.0, 210.0}) {
        if (strength <= 1) {
            PathEllipse(cr, ex, 146, 17, 20);
            FillSolid(cr, {1, 1, 1, 1});
            Outline(cr, Hex(0x3B2416), 3);
            cairo_new_path(cr);
            PathCircle(cr, ex + 3, 150, 9);
            FillSolid(cr, Hex(0x3B2416));
            cairo_new_path(cr);
            PathCircle(cr, ex + 6, 146, 3);
            FillSolid(cr, {1, 1, 1, 0.9});
            cairo_new_path(cr);
        } else {
            cairo_arc(cr, ex, 150, 18, 0.15 * kPi, 0.85 * kPi);
            Outline(cr, Hex(0x3B2416), 6);
            cairo_new_path(cr);
        }
    }
    for (double cx : {92.0, 228.0}) {
        PathEllipse(cr, cx, 192, 20, 12);
        FillSolid(cr, {1, 0.55, 0.6, 0.45});
        cairo_new_path(cr);
    }
    if (strength >= 3) {
        // "z" of sleep.
        cairo_move_to(cr, 258, 20);
        cairo_line_to(cr, 284, 20);
        cairo_line_to(cr, 258, 44);
        cairo_line_to(cr, 284, 44);
        Outline(cr, Hex(0x6A8CF0), 5);
        cairo_new_path(cr);
    }
}

// One wedge of melon between two angles around (cx, cy): green rind, white band, red flesh, seeds.
void Wedge(cairo_t* cr, int w, int h, double cx, double cy, double r, double from, double to) {
    auto rind = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, cy);
        cairo_arc(c, cx, cy, r, from, to);
        cairo_close_path(c);
    };
    Toy(cr, w, h, rind, Hex(0x3FA34D), cx - r, cy - r, 2 * r, cy + r, 0);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r - 14, from, to);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0xF4F7DA));
    cairo_new_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r - 24, from, to);
    cairo_close_path(cr);
    FillRadial(cr, cx, cy, 0, cx, cy, r - 24, {{0, Hex(0xFF6A78)}, {1, Hex(0xE8304A)}});
    Outline(cr, Darken(Hex(0xE8304A), 0.3), 2);
    cairo_new_path(cr);
    const double mid = 0.5 * (from + to);
    for (int i = 0; i < 3; ++i) {
        const double a = mid + (i - 1) * 0.32 * (to - from);
        const double d = (i == 1 ? 0.62 : 0.5) * r;
        PathEllipse(cr, cx + d * std::cos(a), cy + d * std::sin(a), 6, 9);
        FillSolid(cr, Hex(0x2A1A14));
        cairo_new_path(cr);
    }
}

// Watermelon: a round melon seen from above, cut in four; `slices` of them are left.
void DrawWatermelon(cairo_t* cr, int w, int h, int slices) {
    PathCircle(cr, 160, 164, 142);
    FillSolid(cr, {1, 1, 1, 0.85});
    Outline(cr, Hex(0xB9C4D6), 5);
    cairo_new_path(cr);
    PathCircle(cr, 160, 164, 118);
    Outline(cr, Hex(0xDDE3EC), 3);
    cairo_new_path(cr);
    constexpr double gap = 0.05;
    for (int s = 0; s < slices; ++s) {
        const double from = -kPi + s * kPi / 2 + gap;
        const double to = from + kPi / 2 - 2 * gap;
        Wedge(cr, w, h, 160, 160, 132, from, to);
    }
    Gloss(
        cr, [](cairo_t* c) { PathCircle(c, 160, 160, 132); }, 60, 34, 200, 90, 0.35);
    cairo_new_path(cr);
}

// The watermelon's goal icon and the plate it leaves: a single slice, and the empty rind.
void DrawSlice(cairo_t* cr, int w, int h) { Wedge(cr, w, h, 80, 40, 118, 0.25 * kPi, 0.75 * kPi); }

void DrawPlate(cairo_t* cr, int w, int h) {
    const double s = w / 256.0;
    cairo_scale(cr, s, s);
    PathCircle(cr, 128, 128, 110);
    FillSolid(cr, {1, 1, 1, 0.9});
    Outline(cr, Hex(0xB9C4D6), 5);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + 0.5;
        cairo_arc(cr, 128 + 40 * std::cos(a), 128 + 40 * std::sin(a), 36, a - 1.2, a + 1.2);
        Outline(cr, Hex(0x3FA34D), 9);
        cairo_new_path(cr);
    }
    (void)h;
}

// Soda crate: a red crate with a carrying handle. The bottles stand in it as their own pictures,
// between its back and the low front rim, which is drawn over them.
const Color kCrateRed = Hex(0xE0473C);

void DrawSodaBox(cairo_t* cr, int w, int h) {
    auto back = [](cairo_t* c) { PathRoundRect(c, 18, 40, 284, 250, 26); };
    Toy(cr, w, h, back, Darken(kCrateRed, 0.25), 30, 40, 260, 290, 0);
    PathRoundRect(cr, 42, 64, 236, 180, 14);
    FillSolid(cr, Darken(kCrateRed, 0.55));
    cairo_new_path(cr);
    auto handle = [](cairo_t* c) { PathRoundRect(c, 110, 14, 100, 40, 18); };
    Toy(cr, w, h, handle, Hex(0xC9C9D4), 112, 14, 96, 54, 0.5);
    PathRoundRect(cr, 126, 24, 68, 18, 9);
    FillSolid(cr, Darken(kCrateRed, 0.55));
    cairo_new_path(cr);
}

void DrawSodaBoxFront(cairo_t* cr, int w, int h) {
    auto front = [](cairo_t* c) { PathRoundRect(c, 10, 200, 300, 104, 22); };
    Toy(cr, w, h, front, kCrateRed, 30, 200, 260, 304, 0.6);
    cairo_move_to(cr, 26, 268);
    cairo_line_to(cr, 294, 268);
    Outline(cr, Darken(kCrateRed, 0.35), 4);
    cairo_new_path(cr);
    PathRoundRect(cr, 115, 222, 90, 24, 10);
    FillSolid(cr, Hex(0xFFF2D6));
    Outline(cr, Darken(kCrateRed, 0.4), 3);
    cairo_new_path(cr);
}

// A glass bottle of a piece colour with its colour's symbol on the label.
void DrawBottle(cairo_t* cr, int w, int h, int colour, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    const Color glass = PieceColor(colour);
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 24, 6);
        cairo_line_to(c, 40, 6);
        cairo_line_to(c, 40, 34);
        cairo_curve_to(c, 58, 44, 58, 56, 58, 70);
        cairo_line_to(c, 58, 114);
        cairo_curve_to(c, 58, 122, 54, 124, 48, 124);
        cairo_line_to(c, 16, 124);
        cairo_curve_to(c, 10, 124, 6, 122, 6, 114);
        cairo_line_to(c, 6, 70);
        cairo_curve_to(c, 6, 56, 6, 44, 24, 34);
        cairo_close_path(c);
    };
    body(cr);
    FillLinear(cr, 6, 0, 58, 0, {{0, Lighten(glass, 0.3)}, {0.5, glass}, {1, Darken(glass, 0.25)}});
    Outline(cr, Darken(glass, 0.5), 3);
    cairo_new_path(cr);
    PathRoundRect(cr, 21, 0, 22, 12, 4);
    FillSolid(cr, Hex(0xEDEDF2));
    Outline(cr, Hex(0x8E8EA0), 2);
    cairo_new_path(cr);
    PathRoundRect(cr, 8, 72, 48, 36, 6);
    FillSolid(cr, {1, 1, 1, 0.92});
    cairo_new_path(cr);
    PathPieceSymbol(cr, colour, 32, 90, 26);
    FillSolid(cr, glass);
    cairo_new_path(cr);
    PathRoundRect(cr, 12, 40, 7, 28, 3);
    FillSolid(cr, {1, 1, 1, 0.55});
    cairo_new_path(cr);
    cairo_restore(cr);
    (void)w;
    (void)h;
}

// The soda goal's icon: three bottles leaning together.
void DrawBottleIcon(cairo_t* cr, int w, int h) {
    DrawBottle(cr, w, h, 1, 20, 30, 0.9);
    DrawBottle(cr, w, h, 4, 82, 30, 0.9);
    DrawBottle(cr, w, h, 2, 50, 20, 1.0);
}

}  // namespace

void AddBlockSprites(SpriteTable& table) {
    for (int strength = 1; strength <= 3; ++strength) {
        table.push_back({"ItemBear" + std::to_string(strength), kBlock, kBlock,
                         [strength](cairo_t* cr, double w, double h) { DrawBear(cr, int(w), int(h), strength); }});
    }
    for (int slices = 1; slices <= 4; ++slices) {
        table.push_back({"ItemWatermelon" + std::to_string(slices), kBlock, kBlock,
                         [slices](cairo_t* cr, double w, double h) { DrawWatermelon(cr, int(w), int(h), slices); }});
    }
    table.push_back(
        {"ItemSodaBox", kBlock, kBlock, [](cairo_t* cr, double w, double h) { DrawSodaBox(cr, int(w), int(h)); }});
    table.push_back({"ItemSodaBoxFront", kBlock, kBlock,
                     [](cairo_t* cr, double w, double h) { DrawSodaBoxFront(cr, int(w), int(h)); }});
    for (int c = 1; c <= kPieceColors; ++c) {
        table.push_back({"ItemSodaBottle" + std::to_string(c), 64, 128,
                         [c](cairo_t* cr, double w, double h) { DrawBottle(cr, int(w), int(h), c, 0, 2, 1.0); }});
    }
    table.push_back(
        {"WatermelonSlice", 160, 160, [](cairo_t* cr, double w, double h) { DrawSlice(cr, int(w), int(h)); }});
    table.push_back(
        {"SodaBottleIcon", 160, 160, [](cairo_t* cr, double w, double h) { DrawBottleIcon(cr, int(w), int(h)); }});
    table.push_back(
        {"WatermelonPlate", 256, 256, [](cairo_t* cr, double w, double h) { DrawPlate(cr, int(w), int(h)); }});
}

}  // namespace art
