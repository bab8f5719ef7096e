/*
 * Builds a table with a square icon and a wide picture for each row of a constant array. Both
 * sizes go through one scene painter that works in fractions of the surface, so a new row is
 * enough to get both pictures. The painter goes from back to front: sky, hills, sparkles, emblem,
 * gloss and rim.
 */
#include "Promotion.h"

#include "Draw.h"

#include <cmath>

namespace art {
namespace {

struct PromotedGame {
    const char* name;
    std::uint32_t sky;
    std::uint32_t ground;
    std::uint32_t emblem;
    // Draws the game's emblem as a path centred on (cx, cy).
    void (*emblemPath)(cairo_t*, double cx, double cy, double size);
};

// These wrappers give the path functions the one signature that emblemPath needs, and fix extra
// arguments such as the leaf's angle and the star's radii.
void Drop(cairo_t* cr, double cx, double cy, double s) { PathDrop(cr, cx, cy, s); }
void Moon(cairo_t* cr, double cx, double cy, double s) { PathMoon(cr, cx, cy, s); }
void Heart(cairo_t* cr, double cx, double cy, double s) { PathHeart(cr, cx, cy, s); }
void Leaf(cairo_t* cr, double cx, double cy, double s) { PathLeaf(cr, cx, cy, s, -0.6); }
void Star(cairo_t* cr, double cx, double cy, double s) { PathStar(cr, cx, cy, s * 0.55, s * 0.25, 5); }

constexpr PromotedGame games[] = {
    {"tidegarden", 0x7FD3F0, 0x2E8FB8, 0xE8FBFF, Drop},  {"lanternhop", 0x3B3F86, 0x1F2250, 0xFFD66B, Moon},
    {"pebblepost", 0xF6C9A8, 0xC9825A, 0xFF6F8E, Heart}, {"orchardsums", 0xC9EE9A, 0x5FA63C, 0x3E8A2A, Leaf},
    {"cloudkite", 0xB8D8FF, 0x6F8FE0, 0xFFF3A0, Star},
};

void DrawScene(cairo_t* cr, double w, double h, const PromotedGame& game, double radius) {
    // The shorter side sets the emblem's scale: 0.55 of it is 99 pixels on the 180 icon and 165 on
    // the 560 by 300 picture.
    const double size = std::min(w, h);
    const auto card = [&](cairo_t* c) { PathRoundRect(c, 0, 0, w, h, radius); };
    card(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, Lighten(Hex(game.sky), 0.2)}, {0.65, Hex(game.sky)}, {1, Hex(game.ground)}});
    cairo_save(cr);
    card(cr);
    // The outer hills reach past the sides and all three dip below the bottom edge, so the clip
    // keeps them inside the rounded card until cairo_restore.
    cairo_clip(cr);
    // Rolling hills along the bottom.
    for (int i = 0; i < 3; ++i) {
        PathEllipse(cr, w * (0.15 + 0.35 * i), h * 1.02, w * 0.32, h * 0.22);
        FillSolid(cr, WithAlpha(Darken(Hex(game.ground), 0.08 * i), 0.9));
    }
    for (int i = 0; i < 5; ++i)
        Sparkle(cr, w * (0.12 + 0.19 * i), h * (0.18 + 0.1 * std::sin(i * 1.7)), size * 0.05, Hex(0xFFFFFF, 0.8));
    cairo_restore(cr);
    const auto emblem = [&](cairo_t* c) { game.emblemPath(c, w * 0.5, h * 0.46, size * 0.55); };
    SoftShadow(cr, static_cast<int>(w), static_cast<int>(h), emblem, 0, size * 0.03, size * 0.04, Hex(0x000000, 0.3));
    emblem(cr);
    FillSolid(cr, Hex(game.emblem));
    emblem(cr);
    Outline(cr, Darken(Hex(game.emblem), 0.35), size * 0.025);
    Gloss(cr, card, 0, 0, w, h * 0.5, 0.25);
    card(cr);
    Outline(cr, Hex(0xFFFFFF, 0.9), size * 0.03);
}

}  // namespace

SpriteTable PromotionPictures() {
    SpriteTable table;
    for (const PromotedGame& game : games) {
        // Capturing by reference works because games has static storage; a reference to a local
        // copy would dangle once this function returns.
        table.push_back(
            {game.name, 180, 180, [&game](cairo_t* cr, double w, double h) { DrawScene(cr, w, h, game, 36); }});
        table.push_back({std::string(game.name) + "Big", 560, 300,
                         [&game](cairo_t* cr, double w, double h) { DrawScene(cr, w, h, game, 40); }});
    }
    return table;
}

}  // namespace art
