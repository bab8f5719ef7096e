// The obstacles and collectables of the board: balloons, boxes, cakes, eggs, the sheep, corn, the
// lock, the monster, honey, flowers, lanterns and gems. Each has its own outline, so no two kinds are
// told apart by colour alone; coloured kinds carry their colour's symbol like the plain pieces.
#include "PieceLook.h"
#include "SpriteTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
// Dark violet at 35% opacity, shared by Glossy and by the shapes that cast their own shadow, the
// sheep's wool and the open flower's petals.
const Color kShadow{0.1, 0.05, 0.2, 0.35};

// The white embossed colour symbol the coloured kinds share with the plain pieces.
void DrawSymbol(cairo_t* cr, int w, int h, int colour, double cx, double cy, double size) {
    const Color dark = Darken(PieceColor(colour), 0.4);
    // The symbol path is a callable because it is laid down twice: SoftShadow takes it as an
    // argument, then it is rebuilt below for the stroke and the fill.
    auto symbol = [=](cairo_t* c) { PathPieceSymbol(c, colour, cx, cy, size); };
    SoftShadow(cr, w, h, symbol, 0, 3, 3, WithAlpha(dark, 0.7));
    cairo_new_path(cr);
    symbol(cr);
    // Stroked before the fill, so the opaque fill hides the inner half of the 3-unit line and
    // about 1.5 units stay visible around the shape.
    Outline(cr, WithAlpha(dark, 0.35), 3);
    // The gradient runs over the symbol's own height: with cy 70 and size 50, as on the balloon,
    // it goes from white at y 45 to a pale tint at y 95.
    FillLinear(cr, 0, cy - size / 2, 0, cy + size / 2, {{0, {1, 1, 1, 1}}, {1, Lighten(PieceColor(colour), 0.7)}});
    cairo_new_path(cr);
    DrawPieceSymbolDetail(cr, colour, cx, cy, size);
    cairo_new_path(cr);
}

// Fills `path` with a top-lit gradient of `base`, outlines it and adds the gloss.
void Glossy(cairo_t* cr, int w, int h, const PathFn& path, Color base, double top, double bottom, double gloss = 0.8) {
    SoftShadow(cr, w, h, path, 0, 5, 8, kShadow);
    // The path is cleared and rebuilt here, so the fill does not depend on what SoftShadow leaves
    // on the context.
    cairo_new_path(cr);
    path(cr);
    // `top` and `bottom` are absolute y positions, so callers pass the extent of their shape. The
    // fill keeps the path, which is why Outline can follow without building it again.
    FillLinear(cr, 0, top, 0, bottom, {{0, Lighten(base, 0.35)}, {0.5, base}, {1, Darken(base, 0.15)}});
    Outline(cr, Darken(base, 0.45), 3.2);
    cairo_new_path(cr);
    // The highlight box has a fixed x range of 30 to 130 and takes 40% of the shape's height. For
    // the balloon, 8 to 124, it starts at y 12 and is 46.4 high. A gloss of 0 skips it.
    if (gloss > 0) Gloss(cr, path, 30, top + 4, 100, (bottom - top) * 0.4, gloss);
    cairo_new_path(cr);
}

// Balloon: an oval with a knot and a curled string. Colour 0 is the plain sky-blue balloon.
void DrawBalloon(cairo_t* cr, int w, int h, int colour) {
    // Colour 0 needs its own case because PieceColor has no entry for it and would return its
    // default pink.
    const Color base = colour == 0 ? Hex(0x8FD8F0) : PieceColor(colour);
    // String and knot come before the body, which reaches down to y 124 and so covers the knot's
    // tip at 118.
    cairo_move_to(cr, 80, 128);
    cairo_curve_to(cr, 70, 138, 92, 146, 80, 156);
    Outline(cr, Darken(base, 0.5), 3);
    cairo_new_path(cr);
    auto knot = [](cairo_t* c) {
        cairo_move_to(c, 80, 118);
        cairo_line_to(c, 70, 132);
        cairo_line_to(c, 90, 132);
        cairo_close_path(c);
    };
    knot(cr);
    FillSolid(cr, Darken(base, 0.2));
    Outline(cr, Darken(base, 0.45), 2.5);
    cairo_new_path(cr);
    auto body = [](cairo_t* c) { PathEllipse(c, 80, 66, 50, 58); };
    Glossy(cr, w, h, body, base, 8, 124, 0.9);
    PathEllipse(cr, 56, 38, 10, 16);
    FillSolid(cr, {1, 1, 1, 0.75});
    cairo_new_path(cr);
    // Colour 0 has no symbol; PathPieceSymbol would fall back to the flower for it.
    if (colour > 0) DrawSymbol(cr, w, h, colour, 80, 70, 50);
}

// A wooden crate; each layer left adds a metal band across it (1 layer: bare, cracked planks).
void DrawWoodBox(cairo_t* cr, int w, int h, int layers) {
    const Color wood = Hex(0xC98A4B);
    auto body = [](cairo_t* c) { PathRoundRect(c, 14, 14, 132, 132, 16); };
    Glossy(cr, w, h, body, wood, 14, 146, 0.45);
    // The seams stop at x 18 and 142, inside the crate's edges at 14 and 146, so they do not cross
    // its outline.
    for (double y : {52.0, 90.0}) {  // plank seams
        cairo_move_to(cr, 18, y);
        cairo_line_to(cr, 142, y);
        Outline(cr, Darken(wood, 0.4), 3);
        cairo_new_path(cr);
    }
    PathRoundRect(cr, 24, 24, 112, 112, 10);
    Outline(cr, Darken(wood, 0.3), 5);
    cairo_new_path(cr);
    // The bare crate returns here, before any band is drawn. The second move_to starts a separate
    // crack in the same path, so one stroke draws both.
    if (layers <= 1) {
        cairo_move_to(cr, 40, 30);
        cairo_line_to(cr, 56, 52);
        cairo_line_to(cr, 48, 70);
        cairo_move_to(cr, 118, 96);
        cairo_line_to(cr, 104, 112);
        cairo_line_to(cr, 112, 128);
        Outline(cr, Darken(wood, 0.55), 3);
        cairo_new_path(cr);
        return;
    }
    const Color metal = Hex(0xB8C2D0);
    // Draws one band from end to end. The dark 17-unit stroke lies under the 11-unit metal one,
    // leaving a 3-unit edge on each side.
    auto band = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        Outline(cr, Darken(metal, 0.5), 17);
        Outline(cr, metal, 11);
        cairo_new_path(cr);
        // Rivets sit at 12% and 88% of the band's length. On the first band, 22 to 138, that puts
        // them at about 35.9 and 124.1 on both axes.
        for (double t : {0.12, 0.88}) {
            PathCircle(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 4);
            FillSolid(cr, Darken(metal, 0.45));
            cairo_new_path(cr);
        }
    };
    // Two layers get this diagonal alone; three or more also get the opposite one, laid across it.
    band(22, 22, 138, 138);
    if (layers >= 3) band(138, 22, 22, 138);
}

// A gift box of the piece colour, tied with a white ribbon and a bow, its symbol on the front.
void DrawGiftBox(cairo_t* cr, int w, int h, int colour) {
    const Color base = PieceColor(colour);
    auto body = [](cairo_t* c) { PathRoundRect(c, 18, 44, 124, 104, 14); };
    Glossy(cr, w, h, body, base, 44, 148, 0.5);
    // The lid is 6 units wider than the box on each side and is drawn after it, so it overlaps the
    // box's top edge.
    auto lid = [](cairo_t* c) { PathRoundRect(c, 12, 32, 136, 30, 10); };
    Glossy(cr, w, h, lid, Lighten(base, 0.1), 32, 62, 0.6);
    const Color ribbon = Hex(0xFFF6E8);
    // Covers y 32 to 148, so a single strip crosses both lid and box; it has to follow them both.
    PathRoundRect(cr, 70, 32, 20, 116, 4);
    FillSolid(cr, ribbon);
    Outline(cr, Darken(base, 0.35), 2);
    cairo_new_path(cr);
    // The loops are centred at x 60 and 100 with a half-width of 20, so they meet at x 80. The
    // round knot drawn next hides that join.
    for (int side : {-1, 1}) {
        PathEllipse(cr, 80 + side * 20, 22, 20, 12);
        FillSolid(cr, ribbon);
        Outline(cr, Darken(base, 0.35), 2.5);
        cairo_new_path(cr);
    }
    PathCircle(cr, 80, 26, 9);
    FillSolid(cr, ribbon);
    Outline(cr, Darken(base, 0.35), 2.5);
    cairo_new_path(cr);
    // Placed left of the ribbon: at size 40 around x 44 the symbol takes roughly x 24 to 64, while
    // the ribbon begins at 70.
    DrawSymbol(cr, w, h, colour, 44, 104, 40);
}

// A riveted steel safe-like block with a cross brace.
void DrawIronBox(cairo_t* cr, int w, int h) {
    const Color steel = Hex(0x8C97A8);
    auto body = [](cairo_t* c) { PathRoundRect(c, 14, 14, 132, 132, 12); };
    Glossy(cr, w, h, body, steel, 14, 146, 0.6);
    PathRoundRect(cr, 28, 28, 104, 104, 8);
    // Shaded the opposite way to the body, darker at the top and lighter at the bottom, so the
    // panel looks sunk into the block.
    FillLinear(cr, 0, 28, 0, 132, {{0, Darken(steel, 0.1)}, {1, Lighten(steel, 0.15)}});
    Outline(cr, Darken(steel, 0.4), 3);
    cairo_new_path(cr);
    // Each array holds the two end points of one diagonal. The second brace is drawn after the
    // first and lies over it at the centre.
    for (const auto& [x0, y0, x1, y1] : {std::array{34.0, 34.0, 126.0, 126.0}, std::array{126.0, 34.0, 34.0, 126.0}}) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        Outline(cr, Darken(steel, 0.45), 16);
        Outline(cr, Lighten(steel, 0.2), 10);
        cairo_new_path(cr);
    }
    // The rivets sit in the frame between the block's edge at 14 and the inner panel at 28:
    // centred on 22 with radius 6, they cover 16 to 28.
    for (double x : {22.0, 138.0})
        for (double y : {22.0, 138.0}) {
            PathCircle(cr, x, y, 6);
            // The inner centre is moved 2 units up and left, so the bright spot agrees with the
            // top-lit bodies.
            FillRadial(cr, x - 2, y - 2, 0, x, y, 6, {{0, Hex(0xF0F4F8)}, {1, Darken(steel, 0.3)}});
            cairo_new_path(cr);
        }
}

// A cake of 1 to 3 tiers, cream dripping over each, a cherry on the top one.
void DrawCake(cairo_t* cr, int w, int h, int layers) {
    const Color sponge = Hex(0xF2B872);
    const Color cream = Hex(0xFFF4F8);
    const Color icing = Hex(0xFF8FB8);
    // Running height of the stack: the y on which the next tier stands, and after the loop the top
    // of the cake, where the cherry goes. For three layers it goes 150, 112, 74, 36. A fourth tier
    // of 38 would bring it to -2, above the sprite.
    double top = 150;
    for (int tier = 0; tier < layers; ++tier) {
        // Fewer tiers stand taller, so a one-layer cake still reads at a glance.
        const double tw = 132 - tier * 30, th = layers == 1 ? 60 : layers == 2 ? 46 : 38;
        // Tiers are centred on x 80 and narrow by 30 each time: 132, 102, then 72 wide.
        const double x = 80 - tw / 2, y = top - th;
        auto body = [=](cairo_t* c) { PathRoundRect(c, x, y, tw, th, 10); };
        // Even tiers are sponge and odd ones icing, so neighbouring tiers differ in colour.
        Glossy(cr, w, h, body, tier % 2 ? icing : sponge, y, y + th, 0.3);
        // Cream along the upper edge, with drips.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x + 4, y + 4);
        // Each drip is a 16-unit curve, and the loop makes as many as (tw - 8) / 16 rounded up: 8,
        // 6 and 4 for widths 132, 102 and 72. They end at x + 132, x + 100 and x + 68, so none
        // passes the tier's side. The control points at y + 16 pull the curve down to y + 13.
        for (double dx = 0; dx < tw - 8; dx += 16) {
            cairo_curve_to(cr, x + 4 + dx + 4, y + 16, x + 4 + dx + 12, y + 16, x + 4 + dx + 16, y + 4);
        }
        // The way back runs 2 units above the tier's edge, so the cream covers the body's outline
        // there.
        cairo_line_to(cr, x + tw - 4, y - 2);
        cairo_line_to(cr, x + 4, y - 2);
        cairo_close_path(cr);
        FillSolid(cr, cream);
        Outline(cr, Hex(0xD9A0B8), 2);
        cairo_new_path(cr);
        top = y;
    }
    // Uses the final `top`, so the cherry follows the cake's height: its centre is at y 80 on one
    // layer and y 26 on three.
    PathCircle(cr, 80, top - 10, 11);
    FillRadial(cr, 76, top - 14, 0, 80, top - 10, 11, {{0, Hex(0xFF8A8A)}, {1, Hex(0xD0142C)}});
    Outline(cr, Hex(0x7A0A18), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 80, top - 20);
    cairo_curve_to(cr, 82, top - 30, 90, top - 34, 96, top - 34);
    Outline(cr, Hex(0x3A7A20), 3);
    cairo_new_path(cr);
}

// An egg: white and speckled when uncoloured, else of its colour with the symbol.
void DrawEgg(cairo_t* cr, int w, int h, int colour) {
    const Color base = colour == 0 ? Hex(0xFBF3E4) : PieceColor(colour);
    // The right and left halves mirror each other about x 80 (124 and 36, 142 and 18). An edit to
    // one side's control points needs the matching edit on the other to keep the egg even.
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 80, 10);
        cairo_curve_to(c, 124, 10, 142, 84, 136, 108);
        cairo_curve_to(c, 130, 138, 108, 152, 80, 152);
        cairo_curve_to(c, 52, 152, 30, 138, 24, 108);
        cairo_curve_to(c, 18, 84, 36, 10, 80, 10);
        cairo_close_path(c);
    };
    Glossy(cr, w, h, body, base, 10, 152, 0.85);
    // The uncoloured egg takes the speckles and returns before the symbol. Its speckle centres
    // stay within x 44 to 116 and y 50 to 136.
    if (colour == 0) {
        Dice dice(9);
        for (int i = 0; i < 9; ++i) {
            PathEllipse(cr, dice.Uniform(44, 116), dice.Uniform(50, 136), dice.Uniform(3, 6), dice.Uniform(2, 5));
            FillSolid(cr, Hex(0xC8A878, 0.6));
            cairo_new_path(cr);
        }
        return;
    }
    DrawSymbol(cr, w, h, colour, 80, 92, 54);
}

// A woolly sheep: a cloud of curls with a dark face, ears and legs.
void DrawSheep(cairo_t* cr, int w, int h) {
    const Color dark = Hex(0x3A3040);
    // The legs come first, so the wool drawn next covers their upper ends, which start at y 112.
    for (double x : {52.0, 72.0, 92.0, 112.0}) {
        PathRoundRect(cr, x - 6, 112, 12, 36, 6);
        FillSolid(cr, dark);
        cairo_new_path(cr);
    }
    auto wool = [](cairo_t* c) {
        // Each row is a circle's centre x, centre y and radius. The circles overlap, so together
        // they read as one cloud; moving one can open a gap or shift the silhouette.
        const double curls[][3] = {{50, 72, 26},  {80, 60, 28},   {110, 72, 26}, {56, 102, 24},
                                   {84, 106, 26}, {110, 100, 24}, {80, 84, 32}};
        for (const auto& k : curls) PathCircle(c, k[0], k[1], k[2]);
    };
    SoftShadow(cr, w, h, wool, 0, 5, 8, kShadow);
    cairo_new_path(cr);
    wool(cr);
    // Under the winding rule, overlapping circles that run the same way fill as one solid shape.
    // The even-odd rule would leave holes where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillLinear(cr, 0, 30, 0, 130, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE4DCEC)}});
    Outline(cr, Hex(0xA89AB8), 3);
    cairo_new_path(cr);
    // The stroke above also ran along the arcs inside the cloud. Filling the same circles again
    // hides those arcs and leaves just the outer rim.
    wool(cr);
    FillLinear(cr, 0, 30, 0, 130, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE8E0F0)}});
    cairo_new_path(cr);
    // Face on the left.
    PathEllipse(cr, 36, 66, 20, 24);
    FillLinear(cr, 0, 42, 0, 90, {{0, Hex(0x5A4A60)}, {1, dark}});
    cairo_new_path(cr);
    PathEllipse(cr, 18, 56, 10, 5);
    FillSolid(cr, dark);
    cairo_new_path(cr);
    for (double x : {30.0, 44.0}) {
        PathCircle(cr, x, 62, 5);
        FillSolid(cr, {1, 1, 1, 1});
        cairo_new_path(cr);
        // The pupils are shifted 1 unit right and down from the whites, which sets the direction
        // of the gaze.
        PathCircle(cr, x + 1, 63, 2.5);
        FillSolid(cr, Hex(0x101010));
        cairo_new_path(cr);
    }
    PathEllipse(cr, 37, 78, 5, 3);
    FillSolid(cr, Hex(0xFF9AB0));
    cairo_new_path(cr);
}

// A corn cob; three layers wear the whole husk, two a husk opening, one shows the bare cob.
void DrawCorn(cairo_t* cr, int w, int h, int layers) {
    const Color kernel = Hex(0xFFD23A);
    auto cob = [](cairo_t* c) { PathEllipse(c, 80, 78, 34, 64); };
    Glossy(cr, w, h, cob, kernel, 14, 142, 0.5);
    for (double y = 28; y < 136; y += 13) {
        // Half the cob's width at this row, from the ellipse equation with radii 34 and 64. At y
        // 28 it is about 21.2, so kernels land at x 66.8, 79.8 and 92.8; near the middle it
        // approaches 34. The max guards the square root if a row is ever placed outside y 14 to
        // 142.
        const double half = 34 * std::sqrt(std::max(0.0, 1 - std::pow((y - 78) / 64, 2)));
        for (double x = 80 - half + 8; x < 80 + half - 4; x += 13) {
            PathEllipse(cr, x, y, 5.5, 5);
            FillRadial(cr, x - 2, y - 2, 0, x, y, 6, {{0, Hex(0xFFF2A0)}, {1, Hex(0xF0A818)}});
            cairo_new_path(cr);
        }
    }
    // One layer, or fewer, ends here with the bare cob.
    if (layers <= 1) return;
    const Color husk = Hex(0x6CC04A);
    // Distance of each husk tip from the centre line: 6 puts the tips at x 74 and 86, nearly
    // closed, while 30 puts them at x 50 and 110 and leaves the upper cob in view.
    const double open = layers >= 3 ? 6 : 30;
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 80, 154);
        // Up the outer edge to the tip, then back down the inner one to the shared base at y 154.
        // Multiplying by `side` mirrors the leaf about x 80.
        cairo_curve_to(cr, 80 + side * (64 - open), 130, 80 + side * (60 - open), 60, 80 + side * open, 10);
        cairo_curve_to(cr, 80 + side * (30 + open), 60, 80 + side * 40, 120, 80, 154);
        cairo_close_path(cr);
        FillLinear(cr, 0, 10, 0, 154, {{0, Lighten(husk, 0.3)}, {1, Darken(husk, 0.2)}});
        Outline(cr, Darken(husk, 0.5), 3);
        cairo_new_path(cr);
    }
}

// The lock drawn over a covered piece: two chains crossing and a golden padlock, so the piece shows
// through between the links.
void DrawLock(cairo_t* cr, int w, int h) {
    const Color chain = Hex(0xC8CED8);
    for (int dir : {1, -1}) {
        for (int i = 0; i < 7; ++i) {
            // Half-step offsets keep the link centres off the ends of the diagonal: the first lies
            // at about 21.7 and the last at about 138.3 on a run from 12 to 148.
            const double t = (i + 0.5) / 7;
            const double x = dir > 0 ? 12 + 136 * t : 148 - 136 * t, y = 12 + 136 * t;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // The first angle lines the link up with its chain, 45 degrees one way or the other;
            // odd links turn a further quarter, so they alternate along it.
            cairo_rotate(cr, dir * kPi / 4 + (i % 2 ? kPi / 2 : 0));
            PathEllipse(cr, 0, 0, 13, 7);
            // Restoring before the stroke is fine because cairo does not keep the path in the
            // saved state: the ellipse stays where the rotated axes put it, and the next link
            // starts from unrotated axes.
            cairo_restore(cr);
            Outline(cr, Darken(chain, 0.5), 7);
            Outline(cr, chain, 4);
            cairo_new_path(cr);
        }
    }
    const Color gold = Hex(0xFFC23A);
    // In cairo's y-down space, pi to 2 pi passes over the top, giving an arch. Its feet end at y
    // 78, behind the padlock body that starts at 76 and is drawn next.
    cairo_arc(cr, 80, 78, 18, kPi, 2 * kPi);
    Outline(cr, Darken(gold, 0.5), 11);
    Outline(cr, Hex(0xD8DCE6), 6);
    cairo_new_path(cr);
    auto body = [](cairo_t* c) { PathRoundRect(c, 54, 76, 52, 44, 10); };
    Glossy(cr, w, h, body, gold, 76, 120, 0.7);
    // The circle and the slot below it overlap in the same tone and together form the keyhole.
    PathCircle(cr, 80, 94, 6);
    FillSolid(cr, Darken(gold, 0.6));
    cairo_new_path(cr);
    PathRoundRect(cr, 77, 96, 6, 14, 2);
    FillSolid(cr, Darken(gold, 0.6));
    cairo_new_path(cr);
}

// A round purple monster with horns, one big eye and a toothy grin.
void DrawMonster(cairo_t* cr, int w, int h) {
    const Color skin = Hex(0x7A4FD8);
    // Horns come before the body, whose outline passes above their base points at y 40 and 52, so
    // the horns seem to grow out from behind the head.
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 80 + side * 26, 40);
        cairo_curve_to(cr, 80 + side * 40, 20, 80 + side * 48, 14, 80 + side * 52, 8);
        cairo_curve_to(cr, 80 + side * 54, 26, 80 + side * 50, 40, 80 + side * 42, 52);
        cairo_close_path(cr);
        FillLinear(cr, 0, 8, 0, 52, {{0, Hex(0xFFF4D8)}, {1, Hex(0xD8C090)}});
        Outline(cr, Hex(0x6A5030), 2.5);
        cairo_new_path(cr);
    }
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 20, 100);
        cairo_curve_to(c, 16, 50, 50, 28, 80, 28);
        cairo_curve_to(c, 110, 28, 144, 50, 140, 100);
        cairo_curve_to(c, 138, 130, 124, 148, 112, 148);
        cairo_line_to(c, 48, 148);
        cairo_curve_to(c, 36, 148, 22, 130, 20, 100);
        cairo_close_path(c);
    };
    Glossy(cr, w, h, body, skin, 28, 148, 0.6);
    PathCircle(cr, 80, 72, 24);
    FillRadial(cr, 74, 66, 0, 80, 72, 24, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE0E4F0)}});
    Outline(cr, Darken(skin, 0.5), 3);
    cairo_new_path(cr);
    // The iris is 4 units right of the eyeball's centre and the pupil 1 more, so the eye looks
    // slightly to the side.
    PathCircle(cr, 84, 74, 11);
    FillSolid(cr, Hex(0x2A8A3A));
    cairo_new_path(cr);
    PathCircle(cr, 85, 75, 5);
    FillSolid(cr, Hex(0x101018));
    cairo_new_path(cr);
    // This arc hangs below its centre, and closing it adds a straight upper lip at about y 122.7;
    // the lowest point is y 138.
    cairo_arc(cr, 80, 110, 28, 0.15 * kPi, 0.85 * kPi);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0x3A1040));
    cairo_new_path(cr);
    // The teeth start at y 120, just above the lip line, so no dark strip shows between them and
    // the lip.
    for (double x : {64.0, 80.0, 96.0}) {
        cairo_move_to(cr, x - 6, 120);
        cairo_line_to(cr, x, 130);
        cairo_line_to(cr, x + 6, 120);
        cairo_close_path(cr);
        FillSolid(cr, {1, 1, 1, 1});
        cairo_new_path(cr);
    }
}

void PathHexagon(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    // With no current point after cairo_new_sub_path, the first cairo_line_to acts as a move, so
    // no special first step is needed.
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, cx + r * std::cos(kPi / 3 * i), cy + r * std::sin(kPi / 3 * i));
    cairo_close_path(cr);
}

// A honey box: an amber hive crate with a honeycomb face; the honey it leaves is a glossy puddle.
void DrawHoneyBox(cairo_t* cr, int w, int h) {
    const Color wood = Hex(0xE0A040);
    auto body = [](cairo_t* c) { PathRoundRect(c, 14, 14, 132, 132, 18); };
    Glossy(cr, w, h, body, wood, 14, 146, 0.4);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd columns sit 12 units lower than even ones, which staggers the cells like a comb
            // instead of a plain grid.
            const double cx = 36 + col * 30, cy = 36 + row * 30 + (col % 2) * 12;
            // Drops the last cell of the odd columns: its centre would be y 138 and its lower edge
            // about 150, past the crate's bottom at 146. Even columns end at 126 and stay, so 14
            // cells are drawn.
            if (cy > 130) continue;
            PathHexagon(cr, cx, cy, 14);
            FillRadial(cr, cx - 3, cy - 3, 0, cx, cy, 14, {{0, Hex(0xFFE070)}, {1, Hex(0xE89010)}});
            Outline(cr, Hex(0x8A4A08), 2.5);
            cairo_new_path(cr);
        }
}

// The puddle is one closed outline of five curves that starts and ends at (24, 100), so shadow,
// gradient, outline and gloss treat it as a single shape.
void DrawHoney(cairo_t* cr, int w, int h) {
    const Color honey = Hex(0xFFB020);
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 24, 100);
        cairo_curve_to(c, 14, 66, 40, 40, 64, 48);
        cairo_curve_to(c, 80, 20, 122, 28, 126, 60);
        cairo_curve_to(c, 150, 76, 146, 124, 116, 132);
        cairo_curve_to(c, 96, 150, 52, 148, 40, 130);
        cairo_curve_to(c, 24, 128, 20, 112, 24, 100);
        cairo_close_path(c);
    };
    // 30 and 146 are close to where the curves really reach. The control points at 20 and 150 lie
    // further out, but a curve does not touch them.
    Glossy(cr, w, h, body, honey, 30, 146, 0.9);
    PathEllipse(cr, 60, 68, 14, 8);
    FillSolid(cr, {1, 1, 1, 0.7});
    cairo_new_path(cr);
}

// A flower: closed, a pink bud in green sepals; open, a white daisy with a golden heart.
void DrawFlower(cairo_t* cr, int w, int h, bool open) {
    const Color leaf = Hex(0x4CB848);
    // Stem and leaves come first; the stem ends at y 90, where either the bud or the petals cover
    // it.
    cairo_move_to(cr, 80, 150);
    cairo_curve_to(cr, 78, 130, 82, 110, 80, 90);
    Outline(cr, Darken(leaf, 0.3), 7);
    cairo_new_path(cr);
    // Both leaves go into one path with mirrored angles, so they share one gradient and one
    // outline.
    PathLeaf(cr, 58, 128, 36, -kPi / 3);
    PathLeaf(cr, 102, 128, 36, kPi / 3);
    FillLinear(cr, 0, 110, 0, 146, {{0, Lighten(leaf, 0.2)}, {1, Darken(leaf, 0.2)}});
    Outline(cr, Darken(leaf, 0.5), 2.5);
    cairo_new_path(cr);
    if (!open) {
        auto bud = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 80, 20);
            cairo_curve_to(c, 112, 40, 114, 84, 80, 100);
            cairo_curve_to(c, 46, 84, 48, 40, 80, 20);
            cairo_close_path(c);
        };
        Glossy(cr, w, h, bud, Hex(0xFF7AB0), 20, 100, 0.7);
        // The sepals follow the bud so that they wrap over its lower half, from the base at y 104
        // up to y 56.
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 80, 104);
            cairo_curve_to(cr, 80 + side * 36, 96, 80 + side * 34, 70, 80 + side * 22, 56);
            cairo_curve_to(cr, 80 + side * 18, 80, 80 + side * 8, 92, 80, 104);
            cairo_close_path(cr);
            FillLinear(cr, 0, 56, 0, 104, {{0, Lighten(leaf, 0.3)}, {1, leaf}});
            Outline(cr, Darken(leaf, 0.5), 2.5);
            cairo_new_path(cr);
        }
        return;
    }
    // Eight ellipses set 45 degrees apart around (80, 64), each turned so its long axis points
    // outward. They reach from 10 to 58 units from the centre, so the golden heart of radius 20
    // covers their inner ends.
    auto petals = [](cairo_t* c) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            cairo_save(c);
            cairo_translate(c, 80 + 34 * std::cos(a), 64 + 34 * std::sin(a));
            cairo_rotate(c, a);
            PathEllipse(c, 0, 0, 24, 14);
            cairo_restore(c);
        }
    };
    SoftShadow(cr, w, h, petals, 0, 4, 6, kShadow);
    cairo_new_path(cr);
    petals(cr);
    FillLinear(cr, 0, 10, 0, 120, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF6D8EC)}});
    Outline(cr, Hex(0xC890B0), 2.5);
    cairo_new_path(cr);
    // The second fill removes the petal outlines where neighbours overlap, the same way as on the
    // sheep's wool.
    petals(cr);
    FillLinear(cr, 0, 10, 0, 120, {{0, Hex(0xFFFFFF)}, {1, Hex(0xFBE6F2)}});
    cairo_new_path(cr);
    PathCircle(cr, 80, 64, 20);
    FillRadial(cr, 74, 58, 0, 80, 64, 20, {{0, Hex(0xFFF3A0)}, {1, Hex(0xFFA820)}});
    Outline(cr, Hex(0xB06A10), 2.5);
    cairo_new_path(cr);
}

// A lantern; lit (2 layers) it glows warm, dimmed (1) its glass is dark and only an ember is left.
void DrawLantern(cairo_t* cr, int w, int h, bool lit) {
    const Color frame = Hex(0x5A3A8A);
    // The halo lies behind everything else. It fades to zero opacity exactly at the circle's
    // radius of 70, so no edge shows.
    if (lit) {
        PathCircle(cr, 80, 84, 70);
        FillRadial(cr, 80, 84, 0, 80, 84, 70, {{0, Hex(0xFFE890, 0.75)}, {1, Hex(0xFFE890, 0.0)}});
        cairo_new_path(cr);
    }
    cairo_arc(cr, 80, 24, 12, kPi, 2 * kPi);
    Outline(cr, frame, 5);
    cairo_new_path(cr);
    auto cap = [](cairo_t* c) { PathRoundRect(c, 44, 24, 72, 18, 8); };
    Glossy(cr, w, h, cap, frame, 24, 42, 0.5);
    auto glass = [](cairo_t* c) { PathRoundRect(c, 40, 40, 80, 86, 26); };
    // Fill and outline are done by hand here, because Glossy has a single shading and the glass
    // needs a radial glow when lit and a dark vertical gradient when not.
    cairo_new_path(cr);
    glass(cr);
    if (lit) FillRadial(cr, 80, 84, 4, 80, 84, 50, {{0, Hex(0xFFFFF0)}, {0.5, Hex(0xFFD850)}, {1, Hex(0xFF9A20)}});
    else FillLinear(cr, 0, 40, 0, 126, {{0, Hex(0x6A6890)}, {1, Hex(0x3A3860)}});
    Outline(cr, frame, 4);
    cairo_new_path(cr);
    for (double x : {62.0, 98.0}) {
        cairo_move_to(cr, x, 42);
        cairo_line_to(cr, x, 124);
        Outline(cr, WithAlpha(frame, 0.8), 3);
        cairo_new_path(cr);
    }
    if (!lit) {
        PathCircle(cr, 80, 100, 8);
        FillRadial(cr, 80, 100, 0, 80, 100, 8, {{0, Hex(0xFFB060)}, {1, Hex(0xC04010)}});
        cairo_new_path(cr);
    }
    // Added after the bars and the ember, so the shine lies over them as on the front of the
    // glass.
    Gloss(cr, glass, 48, 44, 64, 30, 0.5);
    cairo_new_path(cr);
    // Drawn last, from y 124, so it covers the glass's lower edge at 126 and the ends of the bars.
    auto base = [](cairo_t* c) { PathRoundRect(c, 46, 124, 68, 20, 8); };
    Glossy(cr, w, h, base, frame, 124, 144, 0.4);
}

// A faceted gem; locked, it sits dulled behind a cage of bars with a small padlock.
void DrawGem(cairo_t* cr, int w, int h, bool locked) {
    const Color gem = locked ? Hex(0x5A8AA0) : Hex(0x38D8F0);
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 40, 30);
        cairo_line_to(c, 120, 30);
        cairo_line_to(c, 146, 64);
        cairo_line_to(c, 80, 146);
        cairo_line_to(c, 14, 64);
        cairo_close_path(c);
    };
    Glossy(cr, w, h, body, gem, 30, 146, 0.6);
    const Color facet = Lighten(gem, 0.5);
    // All facet lines are gathered in one path and stroked once. The stroke is partly transparent,
    // so separate strokes would show denser spots where the lines meet.
    cairo_move_to(cr, 14, 64);
    cairo_line_to(cr, 146, 64);
    cairo_move_to(cr, 40, 30);
    cairo_line_to(cr, 58, 64);
    cairo_line_to(cr, 80, 30);
    cairo_line_to(cr, 102, 64);
    cairo_line_to(cr, 120, 30);
    cairo_move_to(cr, 58, 64);
    cairo_line_to(cr, 80, 146);
    cairo_line_to(cr, 102, 64);
    Outline(cr, WithAlpha(facet, 0.8), 2.5);
    cairo_new_path(cr);
    // The free gem gets its sparkle and stops here; what follows is the cage.
    if (!locked) {
        Sparkle(cr, 118, 44, 26, {1, 1, 1, 1});
        return;
    }
    const Color bar = Hex(0x4A4A5A);
    // The middle gap is 36 units against 28 at the sides, leaving room for the 32-unit padlock,
    // which spans x 64 to 96.
    for (double x : {34.0, 62.0, 98.0, 126.0}) {
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x, 140);
        Outline(cr, bar, 9);
        Outline(cr, Hex(0xA0A4B4), 4);
        cairo_new_path(cr);
    }
    // The crossbars come after the uprights and cover their ends at y 20 and 140.
    for (double y : {22.0, 138.0}) {
        cairo_move_to(cr, 26, y);
        cairo_line_to(cr, 134, y);
        Outline(cr, bar, 9);
        Outline(cr, Hex(0xA0A4B4), 4);
        cairo_new_path(cr);
    }
    const Color gold = Hex(0xFFC23A);
    cairo_arc(cr, 80, 84, 10, kPi, 2 * kPi);
    Outline(cr, Hex(0x806020), 7);
    cairo_new_path(cr);
    auto padlock = [](cairo_t* c) { PathRoundRect(c, 64, 84, 32, 28, 6); };
    Glossy(cr, w, h, padlock, gold, 84, 112, 0.6);
}

// Jelly: a wobbly pink dome that fills its cell, glossy and a little see-through.
void DrawJelly(cairo_t* cr, int w, int h) {
    const Color jelly = WithAlpha(Hex(0xFF6FB0), 0.92);
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 18, 128);
        cairo_curve_to(c, 10, 70, 34, 24, 80, 22);
        cairo_curve_to(c, 126, 24, 150, 70, 142, 128);
        cairo_curve_to(c, 130, 146, 110, 136, 96, 144);
        // The lower edge runs from right to left in three curves that join at slightly different
        // heights, y 144 and 146, which makes the hem uneven.
        cairo_curve_to(c, 84, 150, 74, 138, 62, 146);
        cairo_curve_to(c, 44, 152, 26, 144, 18, 128);
        cairo_close_path(c);
    };
    Glossy(cr, w, h, body, jelly, 22, 148, 0.9);
    PathEllipse(cr, 56, 52, 16, 9);
    FillSolid(cr, {1, 1, 1, 0.75});
    PathCircle(cr, 100, 92, 7);
    PathCircle(cr, 66, 108, 5);
    FillSolid(cr, {1, 1, 1, 0.35});
    cairo_new_path(cr);
}

// Fish: an orange fish looking left, its mouth open for the bubble it shoots. The game turns it to
// face right, down or up.
void DrawFish(cairo_t* cr, int w, int h) {
    const Color scales = Hex(0xFF8A3D);
    auto tail = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 112, 80);
        cairo_curve_to(c, 128, 58, 140, 44, 150, 38);
        cairo_curve_to(c, 144, 62, 144, 98, 150, 122);
        cairo_curve_to(c, 140, 116, 128, 102, 112, 80);
        cairo_close_path(c);
    };
    // The tail goes first, so its root at x 112 is hidden by the body, which reaches x 122. A
    // gloss of 0 leaves it without a highlight.
    Glossy(cr, w, h, tail, Darken(scales, 0.1), 38, 122, 0);
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 20, 72);
        cairo_curve_to(c, 40, 34, 96, 30, 122, 80);
        cairo_curve_to(c, 96, 130, 40, 126, 20, 88);
        // The mouth: the outline cuts in from (20, 88) to (32, 80), and closing the path returns
        // to (20, 72), leaving a wedge 12 deep and 16 high.
        cairo_line_to(c, 32, 80);
        cairo_close_path(c);
    };
    Glossy(cr, w, h, body, scales, 36, 124, 0.7);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 64, 40);
    cairo_curve_to(cr, 76, 22, 96, 24, 104, 36);
    cairo_curve_to(cr, 92, 40, 80, 46, 74, 52);
    cairo_close_path(cr);
    FillSolid(cr, Darken(scales, 0.15));
    Outline(cr, Darken(scales, 0.45), 2.4);
    cairo_new_path(cr);
    // Short arcs of 0.9 radians either side of straight right, so each scale mark bulges towards
    // the tail.
    for (double x : {70.0, 84.0, 98.0}) {
        cairo_arc(cr, x, 80, 12, -0.9, 0.9);
        Outline(cr, WithAlpha(Darken(scales, 0.3), 0.6), 2.4);
        cairo_new_path(cr);
    }
    PathCircle(cr, 44, 68, 9);
    FillSolid(cr, {1, 1, 1, 1});
    PathCircle(cr, 42, 68, 5);
    FillSolid(cr, Hex(0x2A1E16));
    PathCircle(cr, 40, 66, 1.8);
    FillSolid(cr, {1, 1, 1, 0.9});
    cairo_new_path(cr);
}

// Registers one 160 by 160 sprite. The drawing code uses fixed coordinates for that size and
// passes w and h on just for the shadows, so another size would not rescale the art. The wrapper
// holds its own copy of `draw`, since the parameter is gone once this returns.
void Add(SpriteTable& table, const std::string& name, std::function<void(cairo_t*, int, int)> draw) {
    table.push_back({name, 160, 160, [draw](cairo_t* cr, double w, double h) { draw(cr, int(w), int(h)); }});
}

}  // namespace

// Appends the sprites to the table; nothing is painted here, as each entry holds a callback for
// later.
void AddObstacleSprites(SpriteTable& table) {
    Add(table, "ItemBallNormal", [](cairo_t* cr, int w, int h) { DrawBalloon(cr, w, h, 0); });
    // Starts at 1 because the colourless balloon has its own name above and gift boxes have no
    // colourless kind. The lambdas capture `c` by value, as the entries outlive the loop variable.
    for (int c = 1; c <= kPieceColors; ++c) {
        const std::string n = std::to_string(c);
        Add(table, "ItemBallColor" + n, [c](cairo_t* cr, int w, int h) { DrawBalloon(cr, w, h, c); });
        Add(table, "ItemBoxColor" + n, [c](cairo_t* cr, int w, int h) { DrawGiftBox(cr, w, h, c); });
    }
    // Eggs include 0, the speckled one, under the same numbered name as the coloured ones.
    for (int c = 0; c <= kPieceColors; ++c)
        Add(table, "ItemEgg" + std::to_string(c), [c](cairo_t* cr, int w, int h) { DrawEgg(cr, w, h, c); });
    // The number in the name is the layer count handed to the drawing function, so the two cannot
    // drift apart.
    for (int layers = 1; layers <= 3; ++layers) {
        const std::string n = std::to_string(layers);
        Add(table, "ItemBoxNormal" + n, [layers](cairo_t* cr, int w, int h) { DrawWoodBox(cr, w, h, layers); });
        Add(table, "ItemCake" + n, [layers](cairo_t* cr, int w, int h) { DrawCake(cr, w, h, layers); });
        Add(table, "ItemCorn" + n, [layers](cairo_t* cr, int w, int h) { DrawCorn(cr, w, h, layers); });
    }
    // These functions already have the signature Add expects, so they need no lambda.
    Add(table, "ItemBoxIron", DrawIronBox);
    Add(table, "ItemSheep", DrawSheep);
    Add(table, "ItemLock", DrawLock);
    Add(table, "ItemMonster", DrawMonster);
    Add(table, "ItemHoneyBox", DrawHoneyBox);
    Add(table, "ItemHoney", DrawHoney);
    Add(table, "ItemJelly", DrawJelly);
    Add(table, "ItemFish", DrawFish);
    // For flowers and lanterns the suffix is a state: 1 is closed or dimmed, 2 is open or lit.
    Add(table, "ItemFlower1", [](cairo_t* cr, int w, int h) { DrawFlower(cr, w, h, false); });
    Add(table, "ItemFlower2", [](cairo_t* cr, int w, int h) { DrawFlower(cr, w, h, true); });
    Add(table, "ItemLight1", [](cairo_t* cr, int w, int h) { DrawLantern(cr, w, h, false); });
    Add(table, "ItemLight2", [](cairo_t* cr, int w, int h) { DrawLantern(cr, w, h, true); });
    Add(table, "ItemGemUnlocked", [](cairo_t* cr, int w, int h) { DrawGem(cr, w, h, false); });
    Add(table, "ItemGemLocked", [](cairo_t* cr, int w, int h) { DrawGem(cr, w, h, true); });
}

}  // namespace art
