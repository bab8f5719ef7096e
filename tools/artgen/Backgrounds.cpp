// Full-screen backgrounds at the 720 x 1280 reference size: a soft meadow under a bright sky.
#include "Draw.h"
#include "SpriteTable.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

void Sky(cairo_t* cr, double w, double h, double horizon) {
    // The rectangle covers the whole canvas though the gradient ends at the horizon; the hills are
    // painted over the lower part.
    cairo_rectangle(cr, 0, 0, w, h);
    FillLinear(cr, 0, 0, 0, horizon, {{0, Hex(0x5EC2FF)}, {0.6, Hex(0xA8E2FF)}, {1, Hex(0xE4F7FF)}});
    cairo_new_path(cr);
}

void Cloud(cairo_t* cr, int w, int h, double x, double y, double s) {
    // Everything is measured in s, so one number scales the cloud. The parts form a single path
    // and are filled together, which leaves no seams where they overlap. Their extent is 0.9 s
    // above y and 0.6 s below it, the same span as the gradient further down.
    auto puff = [=](cairo_t* c) {
        PathRoundRect(c, x - s * 1.2, y - s * 0.1, s * 2.4, s * 0.7, s * 0.35);
        PathCircle(c, x - s * 0.6, y, s * 0.5);
        PathCircle(c, x + s * 0.05, y - s * 0.25, s * 0.65);
        PathCircle(c, x + s * 0.7, y + s * 0.05, s * 0.45);
    };
    // The shadow goes first, so that the cloud covers all but its rim.
    SoftShadow(cr, w, h, puff, 0, s * 0.12, s * 0.15, Hex(0x6AA8D8, 0.35));
    cairo_new_path(cr);
    puff(cr);
    FillLinear(cr, 0, y - s * 0.9, 0, y + s * 0.6, {{0, Hex(0xFFFFFF)}, {0.7, Hex(0xFFFFFF)}, {1, Hex(0xE2F0FB)}});
    cairo_new_path(cr);
}

// A band of rolling hills: the top edge is a sum of sines; the band fills down to `bottom`.
void Hills(cairo_t* cr, double w, double base, double amp, double phase, double bottom, Color top, Color low) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bottom);
    // At a width of 720 the steps of 4 end exactly on the right edge. With a width that is not a
    // multiple of 4, the last stretch would slant down to the bottom corner.
    for (double x = 0; x <= w; x += 4) {
        // The weights 0.6 and 0.4 add up to 1, so the edge stays within amp of base: base 860 and
        // amp 50 give 810 to 910. The gradient can therefore start at base - amp. The wave counts
        // 1.1 and 2.3 are not whole, so the outline does not simply repeat across the width.
        const double y = base - amp * (0.6 * std::sin(x / w * 2 * kPi * 1.1 + phase) +
                                       0.4 * std::sin(x / w * 2 * kPi * 2.3 + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, bottom);
    cairo_close_path(cr);
    FillLinear(cr, 0, base - amp, 0, bottom, {{0, top}, {1, low}});
    cairo_new_path(cr);
}

const Color kFlowerColors[] = {Hex(0xFFFFFF), Hex(0xFFE45A), Hex(0xFF8CC8), Hex(0xFFB0D8), Hex(0xB89CFF)};

void Meadow(cairo_t* cr, double w, std::uint32_t seed, double from, double to, int flowers) {
    // All positions and colours come from one seeded sequence, so adding or removing a draw
    // changes the flowers after it.
    Dice dice(seed);
    for (int i = 0; i < flowers; ++i) {
        const double y = dice.Uniform(from, to);
        const double x = dice.Uniform(0, w);
        // `to` must differ from `from`. Between 1040 and 1270, a flower at 1155 has depth 0.5 and
        // radius 10.5.
        const double depth = (y - from) / (to - from);  // nearer flowers are bigger
        const double r = 5 + depth * 11;
        // Every third plant is a tuft: of 60, 20 are tufts and 40 are daisies.
        if (i % 3 == 0) {
            Tuft(cr, x, y, r * 2, Hex(0x3E9A38, 0.8));
        } else {
            // The cast cuts off the fraction, so a limit just under 5 keeps the index between 0
            // and 4. It has to change with the number of colours.
            const Color c = kFlowerColors[static_cast<int>(dice.Uniform(0, 4.99))];
            Daisy(cr, x, y, r, c, Hex(0xFFB420));
        }
    }
}

// Painted from back to front: sky, sun, clouds, hills, flowers. Positions are plain numbers for a
// canvas of 720 x 1280.
void DrawGame(cairo_t* cr, double w, double h) {
    Sky(cr, w, h, 880);
    cairo_new_path(cr);
    PathCircle(cr, 600, 110, 220);
    // The glow fades to nothing at radius 220, the radius of the circle, so no edge shows against
    // the sky.
    FillRadial(cr, 600, 110, 20, 600, 110, 220, {{0, Hex(0xFFFBE0, 0.9)}, {1, Hex(0xFFFBE0, 0)}});
    cairo_new_path(cr);
    Cloud(cr, int(w), int(h), 130, 160, 70);
    Cloud(cr, int(w), int(h), 560, 290, 55);
    Cloud(cr, int(w), int(h), 330, 80, 40);
    // Each band sits lower than the last and is painted over it, which makes it look nearer. All
    // run down to h, so no sky shows through below.
    Hills(cr, w, 860, 50, 0.4, h, Hex(0xA6E08E), Hex(0x86CC72));
    Hills(cr, w, 960, 60, 2.1, h, Hex(0x86D468), Hex(0x62B84E));
    Hills(cr, w, 1080, 40, 4.0, h, Hex(0x6CC450), Hex(0x4AA03A));
    // The front band's edge lies between 1040 and 1120, so flowers start at the highest point it
    // can reach.
    Meadow(cr, w, 7, 1040, 1270, 60);
}

void DrawMain(cairo_t* cr, double w, double h) {
    Sky(cr, w, h, 900);
    // Soft sun rays fanning from above the logo.
    for (int i = 0; i < 14; ++i) {
        // A ray takes half of its fourteenth of the circle, about 12.9 of 25.7 degrees, which
        // leaves a gap as wide as the ray.
        const double a0 = i * 2 * kPi / 14, a1 = a0 + kPi / 14;
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, 300);
        // The arc joins on to the centre point and makes a wedge. The light has faded out by
        // radius 900, so the wedge's far end at 1400 is never seen.
        cairo_arc(cr, w / 2, 300, 1400, a0, a1);
        cairo_close_path(cr);
        FillRadial(cr, w / 2, 300, 40, w / 2, 300, 900, {{0, Hex(0xFFFFFF, 0.22)}, {1, Hex(0xFFFFFF, 0)}});
    }
    cairo_new_path(cr);
    // Rainbow behind the hills.
    const Color bands[] = {Hex(0xFF6F7F), Hex(0xFFB04A), Hex(0xFFE65C), Hex(0x7EDC6A), Hex(0x5EB8FF), Hex(0xA98AF0)};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Radii shrink by 22, the width of the line, so the bands touch without overlapping: the
        // first covers 509 to 531 and the second 487 to 509. As y grows downwards, pi to 2 pi is
        // the upper half. Its ends are at y 1000, below the edge of the first hills (885 to 995),
        // which hide them.
        cairo_arc(cr, w / 2, 1000, 520 - i * 22, kPi, 2 * kPi);
        SetColor(cr, WithAlpha(bands[i], 0.55));
        cairo_set_line_width(cr, 22);
        cairo_stroke(cr);
    }
    Cloud(cr, int(w), int(h), 110, 880, 80);
    Cloud(cr, int(w), int(h), 620, 860, 70);
    Cloud(cr, int(w), int(h), 560, 130, 50);
    Cloud(cr, int(w), int(h), 140, 90, 40);
    Hills(cr, w, 940, 55, 1.2, h, Hex(0xA6E08E), Hex(0x86CC72));
    Hills(cr, w, 1040, 50, 3.3, h, Hex(0x86D468), Hex(0x5CB44A));
    Hills(cr, w, 1150, 35, 5.1, h, Hex(0x6CC450), Hex(0x48A038));
    Meadow(cr, w, 11, 1000, 1275, 80);
}

// A bee seen from the side, facing right: a round striped body with a face, a sting and feelers.
// Its wings are separate sprites so they can flap.
void DrawBee(cairo_t* cr, double w, double h) {
    // The centre is below the middle to leave room for the feelers, which reach 1.55 ry above it.
    // At a height of 108 that is about y 11, before the balls at their tips.
    const double cx = w * 0.5, cy = h * 0.6, rx = w * 0.36, ry = h * 0.32;
    auto body = [=](cairo_t* p) { PathEllipse(p, cx, cy, rx, ry); };
    SoftShadow(cr, int(w), int(h), body, 0, 3, 4, Hex(0x5A3A00, 0.3));
    cairo_new_path(cr);
    // The sting behind.
    cairo_move_to(cr, cx - rx * 0.9, cy - ry * 0.2);
    // Only the point sticks out, 1.3 rx behind the centre. The other two corners lie inside the
    // ellipse and vanish under the body painted next.
    cairo_line_to(cr, cx - rx * 1.3, cy + ry * 0.1);
    cairo_line_to(cr, cx - rx * 0.9, cy + ry * 0.35);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0x3B2A1A));
    cairo_new_path(cr);
    body(cr);
    FillLinear(cr, 0, cy - ry, 0, cy + ry, {{0, Hex(0xFFE66A)}, {0.6, Hex(0xFFC41E)}, {1, Hex(0xE89A0C)}});
    // Clipping to the body still in the path keeps the stripes inside it. The clip uses up that
    // path and is lifted again by the restore; without the restore the feelers would be cut off.
    cairo_save(cr);
    cairo_clip(cr);
    for (const double x : {-0.42, 0.05}) {
        cairo_rectangle(cr, cx + rx * x, cy - ry, rx * 0.26, ry * 2);
        FillSolid(cr, Hex(0x3B2A1A));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The path is built again because the clip consumed it. Outlining after the stripes covers
    // their ends.
    body(cr);
    Outline(cr, Hex(0x3B2A1A), w * 0.03);
    cairo_new_path(cr);
    Gloss(cr, body, cx - rx * 0.6, cy - ry * 0.95, rx * 1.2, ry * 0.8, 0.5);
    // Feelers.
    for (const double dx : {0.45, 0.7}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + rx * dx, cy - ry * 0.8);
        // Ends at the same point where the ball of the feeler is drawn.
        cairo_curve_to(cr, cx + rx * (dx + 0.1), cy - ry * 1.3, cx + rx * (dx + 0.3), cy - ry * 1.5,
                       cx + rx * (dx + 0.35), cy - ry * 1.55);
        SetColor(cr, Hex(0x3B2A1A));
        cairo_set_line_width(cr, w * 0.025);
        cairo_stroke(cr);
        PathCircle(cr, cx + rx * (dx + 0.35), cy - ry * 1.55, w * 0.03);
        FillSolid(cr, Hex(0x3B2A1A));
        cairo_new_path(cr);
    }
    // The face: an eye with a shine and a small smile.
    PathCircle(cr, cx + rx * 0.62, cy - ry * 0.15, w * 0.075);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
    // The pupil sits a little further right than the white, so the bee looks the way it flies.
    PathCircle(cr, cx + rx * 0.68, cy - ry * 0.12, w * 0.045);
    FillSolid(cr, Hex(0x2A1E14));
    cairo_new_path(cr);
    PathCircle(cr, cx + rx * 0.71, cy - ry * 0.22, w * 0.015);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
    // With y growing downwards, these angles trace the lower part of the circle, which reads as a
    // smile.
    cairo_arc(cr, cx + rx * 0.6, cy + ry * 0.25, w * 0.06, 0.2, kPi * 0.8);
    SetColor(cr, Hex(0x3B2A1A));
    cairo_set_line_width(cr, w * 0.022);
    cairo_stroke(cr);
    PathCircle(cr, cx + rx * 0.35, cy + ry * 0.2, w * 0.045);
    FillSolid(cr, Hex(0xFF8A7A, 0.6));
    cairo_new_path(cr);
}

// A bee's wing: a clear, pale blue oval with a bright rim, hinged at its lower left.
void DrawBeeWing(cairo_t* cr, double w, double h) {
    // The oval stops short of the edges, 4.56 at each side for a width of 76, so the rim's outer
    // half of 1.52 is not cut off.
    auto wing = [=](cairo_t* p) { PathEllipse(p, w * 0.5, h * 0.5, w * 0.44, h * 0.4); };
    wing(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0xFFFFFF, 0.85)}, {1, Hex(0xBFE6FF, 0.6)}});
    Outline(cr, Hex(0x6FA8D8, 0.9), w * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.2, h * 0.6);
    cairo_curve_to(cr, w * 0.4, h * 0.4, w * 0.6, h * 0.35, w * 0.8, h * 0.4);
    SetColor(cr, Hex(0x9CC8EA, 0.8));
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
}

}  // namespace

void AddBackgroundSprites(SpriteTable& table) {
    // Drawn at twice the size they are shown, so they stay crisp.
    table.push_back({"Bee", 128, 108, DrawBee});
    table.push_back({"BeeWing", 76, 60, DrawBeeWing});
    // The two backgrounds place things at fixed points and rely on this size. The bee and its wing
    // are drawn almost wholly in fractions of theirs.
    table.push_back({"BackgroundMain", 720, 1280, DrawMain});
    table.push_back({"BackgroundGame", 720, 1280, DrawGame});
}

}  // namespace art
