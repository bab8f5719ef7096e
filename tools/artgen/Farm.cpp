// The farm: seven animals seen from the side facing left, their foods, the meadow they walk on and
// the bubbles, bar and tabs of the farm screen.
#include "Draw.h"
#include "SpriteTable.h"

#include <cmath>
#include <numbers>
#include <string>

namespace art {
namespace {

// Builds every farm picture as cairo vector drawing and registers each under a sprite name, size
// and draw function. AddFarmSprites is the only way in: it appends entries to the table, and the
// drawing happens later, when an entry's function is called with a context and a size. Six animals
// share DrawBeast and differ only by their Beast record; the hen has a shape of its own. Most
// drawings use a fixed design grid that cairo_scale fits to the sprite. Painting runs back to
// front, so the order of steps decides what hides what, and each path is cleared before the next
// shape begins.
constexpr double kPi = std::numbers::pi;
const Color kInk = Hex(0x4A3222);

// What tells one four-legged animal from another.
struct Beast {
    // The sprite's name in the table. Only the pointer is held, so it has to refer to text that
    // lives as long as the record, such as a literal.
    const char* name;
    // Some colours serve twice: belly also paints the snout, head also paints the neck, and legs
    // is darkened for the hooves. The accent shows only through spots, mane or eyePatch, so it has
    // no effect on an animal with none of them.
    Color body, belly, head, legs, accent;
    // In units of the 200 grid, subtracted from a base height of 78.
    double neck;    // how far the head rises above the body
    // The radius of the twelve circles set round the body; 0 leaves a plain ellipse.
    double fluff;   // woolly body outline
    bool spots;     // patches on the body
    bool mane;      // a mane along the neck
    bool earsUp;    // pointed ears, or round and floppy
    bool eyePatch;  // dark rings round the eyes
};

// The white glint sits up and to the left and stays within the pupil: its centre is about 0.46 r
// from the middle and its radius is 0.35 r, so it reaches 0.81 r.
void Eye(cairo_t* cr, double x, double y, double r) {
    PathCircle(cr, x, y, r);
    FillSolid(cr, Hex(0x2A1F3A));
    cairo_new_path(cr);
    PathCircle(cr, x - r * 0.3, y - r * 0.35, r * 0.35);
    FillSolid(cr, Hex(0xFFFFFF));
    cairo_new_path(cr);
}

// Works in sprite pixels, so callers run it before they scale to their own grid. On a 200 high
// sprite its centre is at 184 and it spans 174 to 194, which puts the hooves, ending at 180, on
// the shadow.
void Ground(cairo_t* cr, double w, double h) {
    PathEllipse(cr, w * 0.5, h * 0.92, w * 0.36, h * 0.05);
    FillSolid(cr, Hex(0x2E5A1E, 0.28));
    cairo_new_path(cr);
}

// A 200 x 200 animal; the picture is scaled to the sprite.
void DrawBeast(cairo_t* cr, double w, double h, const Beast& b) {
    Ground(cr, w, h);
    cairo_save(cr);
    cairo_scale(cr, w / 200, h / 200);
    // Legs, the far pair darker.
    for (int i = 0; i < 4; ++i) {
        // Gives 62 and 124 for the far pair, then 76 and 138 for the near pair. The far legs come
        // first so that the near ones can overlap them.
        const double x = 62 + (i % 2) * 62 + (i / 2) * 14;
        PathRoundRect(cr, x, 120, 16, 58, 7);
        FillSolid(cr, i / 2 == 0 ? Darken(b.legs, 0.18) : b.legs);
        Outline(cr, kInk, 3);
        cairo_new_path(cr);
        PathRoundRect(cr, x - 1, 168, 18, 12, 5);
        FillSolid(cr, Darken(b.legs, 0.45));
        cairo_new_path(cr);
    }
    // Tail.
    cairo_move_to(cr, 165, 100);
    cairo_curve_to(cr, 185, 96, 188, 120, 178, 134);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Darken(b.body, 0.25));
    // cairo_stroke also empties the path, so no cairo_new_path is needed after a plain stroke like
    // this one.
    cairo_stroke(cr);
    // Body.
    auto body = [&](cairo_t* p) {
        if (b.fluff > 0) {
            for (int i = 0; i < 12; ++i) {
                const double a = i * 2 * kPi / 12;
                PathCircle(p, 112 + std::cos(a) * 52, 104 + std::sin(a) * 30, b.fluff);
            }
        }
        PathEllipse(p, 112, 104, 60, 38);
    };
    // The size passed is 200 by 200, not w by h, because the context is already scaled to the
    // design grid.
    SoftShadow(cr, 200, 200, body, 0, 4, 5, {0.2, 0.15, 0.1, 0.3});
    cairo_new_path(cr);
    body(cr);
    // The gradient runs over the exact height of the plain body, 104 minus and plus 38.
    FillLinear(cr, 0, 66, 0, 142, {{0, Lighten(b.body, 0.15)}, {1, b.body}});
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    PathEllipse(cr, 112, 124, 40, 12);
    FillSolid(cr, WithAlpha(b.belly, 0.8));
    cairo_new_path(cr);
    if (b.spots) {
        PathEllipse(cr, 130, 92, 16, 12);
        PathEllipse(cr, 96, 110, 12, 9);
        PathEllipse(cr, 150, 114, 9, 8);
        FillSolid(cr, b.accent);
        cairo_new_path(cr);
    }
    Gloss(cr, body, 60, 66, 110, 40, 0.35);
    // Neck and head, at the left.
    const double hy = 78 - b.neck;
    // The neck is one thick line without an outline. Its upper end lies inside the head ellipse,
    // which is painted later and covers it.
    cairo_move_to(cr, 70, 96);
    cairo_line_to(cr, 50, hy + 8);
    cairo_set_line_width(cr, 28);
    SetColor(cr, b.head);
    cairo_stroke(cr);
    if (b.mane) {
        cairo_move_to(cr, 76, 88);
        cairo_line_to(cr, 58, hy - 6);
        cairo_set_line_width(cr, 10);
        SetColor(cr, b.accent);
        cairo_stroke(cr);
    }
    // Ears.
    for (int i = 0; i < 2; ++i) {
        // The ears stand at x 50 and 64 and are painted before the head, whose top edge at hy - 20
        // hides their lower parts.
        const double ex = 50 + i * 14;
        if (b.earsUp) {
            cairo_move_to(cr, ex - 8, hy - 14);
            cairo_line_to(cr, ex - 2, hy - 38);
            cairo_line_to(cr, ex + 6, hy - 14);
            cairo_close_path(cr);
        } else {
            PathEllipse(cr, ex + 2, hy - 16, 9, 12);
        }
        // eyePatch colours the ears as well as the ring round the eye.
        FillSolid(cr, b.eyePatch ? b.accent : Darken(b.head, 0.15));
        Outline(cr, kInk, 3);
        cairo_new_path(cr);
    }
    auto head = [&](cairo_t* p) { PathEllipse(p, 44, hy + 4, 28, 24); };
    head(cr);
    FillLinear(cr, 0, hy - 20, 0, hy + 28, {{0, Lighten(b.head, 0.15)}, {1, b.head}});
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    // Snout.
    PathEllipse(cr, 24, hy + 14, 14, 10);
    FillSolid(cr, b.belly);
    Outline(cr, kInk, 2.5);
    cairo_new_path(cr);
    PathCircle(cr, 19, hy + 13, 2.2);
    PathCircle(cr, 28, hy + 13, 2.2);
    FillSolid(cr, kInk);
    cairo_new_path(cr);
    // The patch has the same centre as the eye, so it has to be painted first or it would cover
    // the eye.
    if (b.eyePatch) {
        PathEllipse(cr, 40, hy - 2, 9, 8);
        FillSolid(cr, b.accent);
        cairo_new_path(cr);
    }
    Eye(cr, 40, hy - 2, 4.5);
    // Cheek.
    PathCircle(cr, 54, hy + 12, 5);
    FillSolid(cr, Hex(0xFF8C9C, 0.55));
    cairo_new_path(cr);
    Gloss(cr, head, 16, hy - 20, 56, 24, 0.3);
    cairo_restore(cr);
}

// Uses the same 200 grid, ground shadow and ink as DrawBeast, but takes no Beast since its colours
// and proportions are fixed here.
void DrawHen(cairo_t* cr, double w, double h) {
    Ground(cr, w, h);
    cairo_save(cr);
    cairo_scale(cr, w / 200, h / 200);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 92 + i * 22, 140);
        cairo_line_to(cr, 92 + i * 22, 178);
        cairo_line_to(cr, 82 + i * 22, 182);
        cairo_set_line_width(cr, 6);
        SetColor(cr, Hex(0xF29A1E));
        cairo_stroke(cr);
    }
    // Trunk and head form one path, so the shadow, the gradient and the gloss run over both as a
    // single shape.
    auto body = [](cairo_t* p) {
        PathEllipse(p, 108, 112, 58, 46);
        PathCircle(p, 66, 66, 30);
    };
    SoftShadow(cr, 200, 200, body, 0, 4, 5, {0.2, 0.15, 0.1, 0.3});
    cairo_new_path(cr);
    // Comb and wattle go under the body: the comb circles reach down to about 46 while the head
    // starts at 36, so only their upper parts remain visible. The wattle's centre lies right on
    // the head's edge, which hides its inner half.
    PathCircle(cr, 60, 34, 9);
    PathCircle(cr, 72, 32, 10);
    PathCircle(cr, 83, 38, 8);
    PathEllipse(cr, 42, 84, 6, 9);
    FillSolid(cr, Hex(0xF0384B));
    Outline(cr, Hex(0x8E1A2A), 2.5);
    cairo_new_path(cr);
    // Tail feathers.
    for (int i = 0; i < 3; ++i) PathEllipse(cr, 166, 84 + i * 12, 16, 7);
    FillSolid(cr, Hex(0xF2E4D0));
    Outline(cr, kInk, 2.5);
    cairo_new_path(cr);
    body(cr);
    FillLinear(cr, 0, 36, 0, 158, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF2E4D0)}});
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    PathEllipse(cr, 118, 112, 28, 18);
    FillSolid(cr, Hex(0xF0DEC4));
    Outline(cr, Hex(0xB89870), 2.5);
    cairo_new_path(cr);
    // The beak comes after the body, because its base at x 40 lies over the head, whose left edge
    // is at 36.
    cairo_move_to(cr, 40, 62);
    cairo_line_to(cr, 22, 70);
    cairo_line_to(cr, 40, 78);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0xFFB21E));
    Outline(cr, Hex(0xB86A06), 2);
    cairo_new_path(cr);
    Eye(cr, 56, 60, 5);
    Gloss(cr, body, 50, 36, 110, 60, 0.3);
    cairo_restore(cr);
}

// A wooden trough of the animal's food, 120 x 120.
void DrawFood(cairo_t* cr, double w, int kind) {
    const double s = w / 120;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    const Color foods[] = {Hex(0xF2C84B), Hex(0x9BD65A), Hex(0x7CC046), Hex(0xC7744A),
                           Hex(0xB6E07A), Hex(0xF29A3A), Hex(0x6FBF5A)};
    const Color food = foods[kind];
    // The seed depends on the kind alone, 3 for kind 0 and 105 for kind 6, so a heap doesn't vary
    // from run to run. Adding or reordering draws from the dice would rearrange it.
    Dice dice(static_cast<std::uint32_t>(kind) * 17u + 3u);
    // The heap: grain for the hen, hay and grass for the grazers, a bone for the dog, carrots for
    // the horse, bamboo for the panda.
    for (int i = 0; i < 26; ++i) {
        const double x = dice.Uniform(26, 94), y = dice.Uniform(40, 66);
        if (kind == 0) PathCircle(cr, x, y, 4);
        else PathEllipse(cr, x, y, 9, 3.5);
    }
    FillSolid(cr, food);
    Outline(cr, Darken(food, 0.35), 1.5);
    cairo_new_path(cr);
    if (kind == 3) {
        PathRoundRect(cr, 34, 30, 52, 12, 6);
        PathCircle(cr, 34, 30, 7);
        PathCircle(cr, 34, 42, 7);
        PathCircle(cr, 86, 30, 7);
        PathCircle(cr, 86, 42, 7);
        FillSolid(cr, Hex(0xFFF6E4));
        Outline(cr, kInk, 2.5);
        cairo_new_path(cr);
    } else if (kind == 5) {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // Moving before turning lets each carrot tilt round its own origin. The angles are
            // -0.5, 0 and 0.5 radians, a fan with the middle one upright and its tip at y 56.
            cairo_translate(cr, 40 + i * 20, 40);
            cairo_rotate(cr, -0.5 + i * 0.5);
            cairo_move_to(cr, -5, -12);
            cairo_line_to(cr, 5, -12);
            cairo_line_to(cr, 0, 16);
            cairo_close_path(cr);
            FillSolid(cr, Hex(0xF2801E));
            Outline(cr, kInk, 2);
            cairo_new_path(cr);
            cairo_restore(cr);
        }
    } else if (kind == 6) {
        // The stalks end at 58, 62 and 66, at or below the trough's rim at 58, so the trough
        // painted next hides their lower ends.
        for (int i = 0; i < 3; ++i) PathRoundRect(cr, 36 + i * 18, 18 + i * 4, 10, 40, 4);
        FillSolid(cr, Hex(0x78C850));
        Outline(cr, Hex(0x3E7A28), 2);
        cairo_new_path(cr);
    }
    // Painted after the food so that its front covers the lower part of the heap, which reaches
    // down past the rim.
    auto trough = [](cairo_t* p) {
        cairo_move_to(p, 14, 58);
        cairo_line_to(p, 106, 58);
        cairo_line_to(p, 96, 100);
        cairo_line_to(p, 24, 100);
        cairo_close_path(p);
    };
    SoftShadow(cr, 120, 120, trough, 0, 4, 4, {0.2, 0.1, 0.05, 0.35});
    cairo_new_path(cr);
    trough(cr);
    FillLinear(cr, 0, 58, 0, 100, {{0, Hex(0xD89A5A)}, {1, Hex(0xA8683A)}});
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    for (double y : {72.0, 86.0}) {
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, 100, y);
    }
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0x7A4A26, 0.6));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The farm's meadow under a strip of sky, fenced at the back.
void DrawFarmMeadow(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillLinear(cr, 0, 0, 0, h * 0.2, {{0, Hex(0x5EC2FF)}, {1, Hex(0xD8F2FF)}});
    cairo_new_path(cr);
    // Begins a little above the end of the sky gradient, so no gap shows between them. The
    // rectangle is h tall from there and runs off the bottom, where the surface cuts it.
    cairo_rectangle(cr, 0, h * 0.18, w, h);
    FillLinear(cr, 0, h * 0.18, 0, h, {{0, Hex(0x8ED85A)}, {0.5, Hex(0x72C44A)}, {1, Hex(0x5AAE3C)}});
    cairo_new_path(cr);
    // A barn at the back and the fence in front of it.
    const double by = h * 0.08;
    cairo_move_to(cr, w * 0.62, by + 70);
    cairo_line_to(cr, w * 0.74, by + 10);
    cairo_line_to(cr, w * 0.86, by + 70);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0xB8483A));
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    PathRoundRect(cr, w * 0.64, by + 66, w * 0.2, 90, 4);
    FillSolid(cr, Hex(0xD8584A));
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    PathRoundRect(cr, w * 0.71, by + 100, w * 0.06, 56, 3);
    FillSolid(cr, Hex(0xFFF2DC));
    cairo_new_path(cr);
    const double fy = h * 0.2;
    // At a width of 720 this sets 17 posts, the last at x 714 and cut by the right edge. Posts and
    // rails share one path and so one fill and outline.
    for (double x = 10; x < w; x += 44) PathRoundRect(cr, x, fy - 40, 14, 64, 5);
    PathRoundRect(cr, 0, fy - 30, w, 10, 4);
    PathRoundRect(cr, 0, fy - 6, w, 10, 4);
    FillSolid(cr, Hex(0xF4E2C0));
    Outline(cr, Hex(0x9A7A52), 2.5);
    cairo_new_path(cr);
    // A fixed seed keeps the flowers in the same places each time the background is drawn.
    Dice dice(91);
    for (int i = 0; i < 120; ++i) {
        const double x = dice.Uniform(0, w), y = dice.Uniform(h * 0.24, h);
        // Plants grow towards the viewer: the radius is about 6.2 at the top of the range and 13
        // at the bottom edge. The range starts at 0.24 h, below the feet of the fence.
        const double r = 4 + (y / h) * 9;
        if (i % 3 == 0) Daisy(cr, x, y, r, Hex(0xFFFFFF), Hex(0xFFD23A));
        else Tuft(cr, x, y, r * 2, Hex(0x3E9A38, 0.7));
    }
}

// A speech bubble pointing down at the animal.
void DrawTipBubble(cairo_t* cr, double w, double h) {
    // At 96 x 96 the box ends at 78.9 and the pointer's base is at 76.8, just inside it; the tip
    // stops 3 short of the bottom to leave room for the outline.
    auto bubble = [=](cairo_t* p) {
        PathRoundRect(p, 4, 4, w - 8, h * 0.78, h * 0.3);
        cairo_move_to(p, w * 0.42, h * 0.8);
        cairo_line_to(p, w * 0.5, h - 3);
        cairo_line_to(p, w * 0.58, h * 0.8);
        cairo_close_path(p);
    };
    SoftShadow(cr, static_cast<int>(w), static_cast<int>(h), bubble, 0, 2, 3, {0.1, 0.1, 0.1, 0.3});
    cairo_new_path(cr);
    bubble(cr);
    FillSolid(cr, Hex(0xFFFFFF));
    Outline(cr, Hex(0x7A5A3A), 3);
    cairo_new_path(cr);
}

void DrawFarmBar(cairo_t* cr, double w, double h) {
    // The inset of 3 is half the outline's width of 6, which keeps the whole stroke inside the
    // sprite.
    PathRoundRect(cr, 3, 3, w - 6, h - 6, 34);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0xF8E6C4)}, {1, Hex(0xE2C48E)}});
    Outline(cr, Hex(0x8A5A32), 6);
    cairo_new_path(cr);
}

void DrawFarmTab(cairo_t* cr, double w, double h) {
    // Made taller than the sprite on purpose: the shape ends at h + 33, so its lower round corners
    // fall outside and the tab is cut straight at the bottom.
    PathRoundRect(cr, 3, 3, w - 6, h + 30, 26);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0xFFD88A)}, {1, Hex(0xF2B24A)}});
    Outline(cr, Hex(0x8A5A32), 5);
    cairo_new_path(cr);
}

void DrawLock(cairo_t* cr, double w) {
    const double s = w / 64;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    // With y pointing down, pi to 2 pi is the upper half of the circle. The path has to be empty
    // here, since cairo_arc would otherwise join the arc to the last point by a line. The lock's
    // body then covers the ends.
    cairo_arc(cr, 32, 28, 13, kPi, 2 * kPi);
    cairo_set_line_width(cr, 7);
    SetColor(cr, Hex(0x8A8A9A));
    cairo_stroke(cr);
    PathRoundRect(cr, 14, 28, 36, 28, 6);
    FillLinear(cr, 0, 28, 0, 56, {{0, Hex(0xFFD24A)}, {1, Hex(0xE09A1E)}});
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    PathCircle(cr, 32, 40, 4);
    FillSolid(cr, kInk);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void DrawBarn(cairo_t* cr, double w) {
    const double s = w / 80;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 8, 34);
    cairo_line_to(cr, 40, 8);
    cairo_line_to(cr, 72, 34);
    cairo_close_path(cr);
    FillSolid(cr, Hex(0xB8483A));
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    // The wall starts at 32, two units above the eaves, and is painted over the roof's base. Wall
    // and door both end at 72.
    PathRoundRect(cr, 14, 32, 52, 40, 3);
    FillSolid(cr, Hex(0xD8584A));
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    PathRoundRect(cr, 30, 46, 20, 26, 2);
    FillSolid(cr, Hex(0xFFF2DC));
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace

void AddFarmSprites(SpriteTable& table) {
    const Beast beasts[] = {
        {"Animal02Sheep", Hex(0xFFFFFF), Hex(0xF4EEE6), Hex(0x5A4A48), Hex(0x5A4A48), Hex(0x000000), 6, 14, false,
         false, false, false},
        {"Animal03Cow", Hex(0xFFFFFF), Hex(0xFFC8D0), Hex(0xFFFFFF), Hex(0xF4F0EA), Hex(0x3A3238), 10, 0, true, false,
         true, false},
        {"Animal04Dog", Hex(0xD8A06A), Hex(0xF8E2C4), Hex(0xD8A06A), Hex(0xC48A56), Hex(0x8A5A32), 14, 0, false, false,
         false, false},
        {"Animal05Alpaca", Hex(0xF4E2C0), Hex(0xFFF4E4), Hex(0xF4E2C0), Hex(0xE8D2A8), Hex(0xD8B88A), 46, 10, false,
         false, true, false},
        {"Animal06Horse", Hex(0xB8683A), Hex(0xE8B890), Hex(0xB8683A), Hex(0xA45A30), Hex(0x4A2A1A), 34, 0, false, true,
         true, false},
        {"Animal07Panda", Hex(0xFFFFFF), Hex(0xF2F2F2), Hex(0xFFFFFF), Hex(0x2E2A30), Hex(0x2E2A30), 8, 0, false, false,
         false, true},
    };
    table.push_back({"Animal01Chicken", 200, 200, DrawHen});
    // Each function holds its own copy of the record, since the array is gone once this function
    // returns and the drawing comes later.
    for (const Beast& b : beasts)
        table.push_back({b.name, 200, 200, [b](cairo_t* cr, double w, double h) { DrawBeast(cr, w, h, b); }});
    const char* foods[] = {"Food01Chicken", "Food02Sheep", "Food03Cow",  "Food04Dog",
                           "Food05Alpaca",  "Food06Horse", "Food07Panda"};
    // The index picks the name and is also captured as the kind, which ties each name to its heap.
    for (int kind = 0; kind < 7; ++kind)
        table.push_back({foods[kind], 120, 120, [kind](cairo_t* cr, double w, double) { DrawFood(cr, w, kind); }});
    table.push_back({"BackgroundFarm", 720, 1280, DrawFarmMeadow});
    table.push_back({"FarmTip", 96, 96, DrawTipBubble});
    // The four numbers are 44, more than the 37 pixels a corner takes up with its inset of 3 and
    // radius of 34.
    table.push_back({"FarmBar", 300, 200, DrawFarmBar, {44, 44, 44, 44}});
    table.push_back({"FarmTab", 200, 80, DrawFarmTab, {36, 36, 36, 10}});
    table.push_back({"IconLock", 64, 64, [](cairo_t* cr, double w, double) { DrawLock(cr, w); }});
    table.push_back({"IconBarn", 80, 80, [](cairo_t* cr, double w, double) { DrawBarn(cr, w); }});
}

}  // namespace art
