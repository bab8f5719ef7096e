// Flag badges for the language list and the settings panel, one per language of the game, named
// "Flag" + the language's stored name. Flags are simplified to shapes that still read at 40 pixels.
#include "Draw.h"
#include "SpriteTable.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Paints simplified flags and registers each as a badge in the sprite table. AddFlagSprites pairs
// a name with a plain drawing function; when the sprite is drawn, DrawFlagBadge paints the shadow
// and rim, clips to the cloth, hands the flag function a Field, then lifts the clip and adds the
// edge and gloss. Flag functions measure from the Field, mostly as fractions of its size, and may
// paint slightly past it because the clip trims them. They layer opaque shapes, so later calls
// cover earlier ones.
constexpr double kPi = std::numbers::pi;
// Local to this file through the unnamed namespace, so it can differ from an ink of the same name
// elsewhere.
const Color kInk = Hex(0x3B2E5A);

// The flag's field: x, y, width, height of the cloth inside the badge.
struct Field {
    // For the registered 120 x 88 badge this is 11, 11, 98, 63; the worked sizes below use those
    // numbers.
    double x, y, w, h;
};

using FlagFn = void (*)(cairo_t*, const Field&);

// Clears the path on both sides, so a leftover shape can't be filled along with this one and
// nothing is passed on to the next.
void Rect(cairo_t* cr, double x, double y, double w, double h, Color c) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillSolid(cr, c);
    cairo_new_path(cr);
}

// Divides the cloth evenly by the number of colours; an empty list paints nothing. Each stripe is
// half a pixel too long so that no seam shows, and the next one covers the excess. With three
// across a height of 63, the second starts at 32 while the first reaches 32.5.
void Stripes(cairo_t* cr, const Field& f, std::initializer_list<Color> colors, bool vertical) {
    const double n = double(colors.size());
    int i = 0;
    for (const Color c : colors) {
        if (vertical) Rect(cr, f.x + f.w * i / n, f.y, f.w / n + 0.5, f.h, c);
        else Rect(cr, f.x, f.y + f.h * i / n, f.w, f.h / n + 0.5, c);
        ++i;
    }
}

void Disc(cairo_t* cr, double cx, double cy, double r, Color c) {
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, r);
    FillSolid(cr, c);
    cairo_new_path(cr);
}

void StarShape(cairo_t* cr, double cx, double cy, double r, double rotation, Color c) {
    cairo_new_path(cr);
    PathStar(cr, cx, cy, r, r * 0.4, 5, rotation);
    FillSolid(cr, c);
    cairo_new_path(cr);
}

// The hollow is painted, not cut out, so background must match the colour already underneath. The
// second disc reaches 1.08 r to the right, past the first one's edge, which leaves the crescent
// open on that side and 0.48 r thick on the left.
void Crescent(cairo_t* cr, double cx, double cy, double r, Color c, Color background) {
    Disc(cr, cx, cy, r, c);
    Disc(cr, cx + r * 0.28, cy, r * 0.8, background);
}

// A straight band from one point to another.
void Band(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    // Set each time because the cap style stays in the context; butt ends make the band stop
    // exactly at its two points.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

const Color kWhite = Hex(0xFFFFFF);
const Color kRed = Hex(0xE0333F);
const Color kBlue = Hex(0x2A4FA8);
const Color kGreen = Hex(0x1E9E5A);
const Color kYellow = Hex(0xFFCE2E);

void English(cairo_t* cr, const Field& f) {
    const Color navy = Hex(0x21357E);
    Rect(cr, f.x, f.y, f.w, f.h, navy);
    // One thirtieth of the height, 2.1 here, so all the bars keep their proportions at other
    // sizes.
    const double x1 = f.x + f.w, y1 = f.y + f.h, u = f.h / 30;
    Band(cr, f.x, f.y, x1, y1, 6 * u, kWhite);
    Band(cr, f.x, y1, x1, f.y, 6 * u, kWhite);
    Band(cr, f.x, f.y, x1, y1, 2 * u, kRed);
    Band(cr, f.x, y1, x1, f.y, 2 * u, kRed);
    const double cx = f.x + f.w / 2, cy = f.y + f.h / 2;
    // The upright cross goes over the diagonals, white before red. White is 10 units wide and red
    // 6, which leaves a white edge of 2 units on each side.
    Rect(cr, cx - 5 * u, f.y, 10 * u, f.h, kWhite);
    Rect(cr, f.x, cy - 5 * u, f.w, 10 * u, kWhite);
    Rect(cr, cx - 3 * u, f.y, 6 * u, f.h, kRed);
    Rect(cr, f.x, cy - 3 * u, f.w, 6 * u, kRed);
}

void Spanish(cairo_t* cr, const Field& f) {
    Rect(cr, f.x, f.y, f.w, f.h, Hex(0xC8202C));
    // The yellow band takes the middle half of the height, from a quarter to three quarters.
    Rect(cr, f.x, f.y + f.h / 4, f.w, f.h / 2, kYellow);
    // The shield, reduced to a small red and gold badge.
    cairo_new_path(cr);
    PathRoundRect(cr, f.x + f.w * 0.24, f.y + f.h * 0.36, f.w * 0.12, f.h * 0.28, 3);
    FillSolid(cr, Hex(0xB8322A));
    Outline(cr, Hex(0x9C6B12), 1.5);
    cairo_new_path(cr);
}

void Portuguese(cairo_t* cr, const Field& f) {
    Rect(cr, f.x, f.y, f.w, f.h, Hex(0x1F9E4A));
    const double cx = f.x + f.w / 2, cy = f.y + f.h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, f.x + f.w * 0.08, cy);
    cairo_line_to(cr, cx, f.y + f.h * 0.1);
    cairo_line_to(cr, f.x + f.w * 0.92, cy);
    cairo_line_to(cr, cx, f.y + f.h * 0.9);
    cairo_close_path(cr);
    FillSolid(cr, kYellow);
    cairo_new_path(cr);
    Disc(cr, cx, cy, f.h * 0.24, Hex(0x1F3F92));
    cairo_save(cr);
    cairo_new_path(cr);
    // Clips to the disc just painted, because the white band is longer than the disc is wide: it
    // reaches 0.3 of the height to each side against a radius of 0.24. The restore returns to the
    // badge's own clip.
    PathCircle(cr, cx, cy, f.h * 0.24);
    cairo_clip(cr);
    Band(cr, cx - f.h * 0.3, cy - f.h * 0.04, cx + f.h * 0.3, cy + f.h * 0.06, f.h * 0.06, kWhite);
    cairo_restore(cr);
}

void Arabic(cairo_t* cr, const Field& f) {
    Stripes(cr, f, {Hex(0x00843D), kWhite, Hex(0x111111)}, false);
    // Painted last so that it covers the left ends of the stripes.
    Rect(cr, f.x, f.y, f.w * 0.26, f.h, Hex(0xE0282E));
}

void French(cairo_t* cr, const Field& f) { Stripes(cr, f, {Hex(0x1F3F9E), kWhite, Hex(0xE8323C)}, true); }

void Japanese(cairo_t* cr, const Field& f) {
    Rect(cr, f.x, f.y, f.w, f.h, kWhite);
    Disc(cr, f.x + f.w / 2, f.y + f.h / 2, f.h * 0.3, Hex(0xD61E3A));
}

void German(cairo_t* cr, const Field& f) { Stripes(cr, f, {Hex(0x1A1A1A), Hex(0xDD1F26), Hex(0xFFCC00)}, false); }

void Korean(cairo_t* cr, const Field& f) {
    Rect(cr, f.x, f.y, f.w, f.h, kWhite);
    const double cx = f.x + f.w / 2, cy = f.y + f.h / 2, r = f.h * 0.25;
    const Color red = Hex(0xCD2E3A), blue = Hex(0x0047A0);
    // The red and blue circle, turned as on the flag: red above, blue below, split by an S-curve.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // About 33.7 degrees, the slope of a 3 by 2 diagonal; with y pointing down a positive angle
    // turns clockwise.
    cairo_rotate(cr, std::atan2(2.0, 3.0));
    Disc(cr, 0, 0, r, blue);
    cairo_new_path(cr);
    // The S-curve comes from layering: a red upper half on a blue disc, then a red disc of half
    // the radius on the left that bulges down and a blue one on the right that bulges up. The
    // small discs must follow the half circle.
    cairo_arc(cr, 0, 0, r, kPi, 2 * kPi);
    FillSolid(cr, red);
    cairo_new_path(cr);
    Disc(cr, -r / 2, 0, r / 2, red);
    Disc(cr, r / 2, 0, r / 2, blue);
    cairo_restore(cr);
    // The four trigrams, as three short bars each in the corners.
    const Color ink = Hex(0x111111);
    // A bar is about 2.8 thick and the next starts 1.8 thicknesses further on, so the gaps are 0.8
    // of a bar, about 2.3.
    const double bar = f.h * 0.045, len = f.h * 0.2;
    const double corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& c : corners) {
        cairo_save(cr);
        cairo_translate(cr, cx + c[0] * f.w * 0.33, cy + c[1] * f.h * 0.3);
        cairo_rotate(cr, c[0] * c[1] > 0 ? -std::atan2(2.0, 3.0) : std::atan2(2.0, 3.0));
        for (int i = -1; i <= 1; ++i) Rect(cr, -bar / 2 + i * bar * 1.8, -len / 2, bar, len, ink);
        cairo_restore(cr);
    }
}

void Chinese(cairo_t* cr, const Field& f) {
    Rect(cr, f.x, f.y, f.w, f.h, Hex(0xDE2910));
    const Color star = Hex(0xFFDE00);
    // Star positions count in twentieths of the height on both axes, so the group keeps its shape
    // whatever the width. With u at 3.15, the large star's centre is 15.75 from the left and the
    // top.
    const double u = f.h / 20;
    StarShape(cr, f.x + 5 * u, f.y + 5 * u, 3 * u, -kPi / 2, star);
    const double small[4][2] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
    for (const auto& s : small) StarShape(cr, f.x + s[0] * u, f.y + s[1] * u, 1.1 * u, 0.4, star);
}

void Hindi(cairo_t* cr, const Field& f) {
    Stripes(cr, f, {Hex(0xFF9933), kWhite, Hex(0x138808)}, false);
    const double cx = f.x + f.w / 2, cy = f.y + f.h / 2, r = f.h * 0.13;
    const Color navy = Hex(0x000080);
    cairo_new_path(cr);
    PathCircle(cr, cx, cy, r);
    Outline(cr, navy, 1.8);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        // Each band is a full diameter, so twelve of them at steps of 15 degrees give 24 spokes.
        // The wheel is 16.4 across and fits the white stripe, which is 21 high.
        const double a = i * kPi / 12;
        Band(cr, cx - r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(a), cy + r * std::sin(a), 1.0, navy);
    }
    Disc(cr, cx, cy, r * 0.25, navy);
}

void Russian(cairo_t* cr, const Field& f) { Stripes(cr, f, {kWhite, Hex(0x1C3FAA), Hex(0xD52B1E)}, false); }

void Italian(cairo_t* cr, const Field& f) { Stripes(cr, f, {Hex(0x009246), kWhite, Hex(0xCE2B37)}, true); }

void Indonesian(cairo_t* cr, const Field& f) { Stripes(cr, f, {Hex(0xE0262F), kWhite}, false); }

void Turkey(cairo_t* cr, const Field& f) {
    const Color red = Hex(0xE30A17);
    Rect(cr, f.x, f.y, f.w, f.h, red);
    const double cy = f.y + f.h / 2;
    Crescent(cr, f.x + f.w * 0.38, cy, f.h * 0.25, kWhite, red);
    // Has to follow the crescent: the star's centre is 19.6 right of the crescent's and its radius
    // is 6.9, so it can reach into the red disc, which extends to 17.
    StarShape(cr, f.x + f.w * 0.58, cy, f.h * 0.11, kPi, kWhite);
}

void Netherlands(cairo_t* cr, const Field& f) { Stripes(cr, f, {Hex(0xC8102E), kWhite, Hex(0x1E4785)}, false); }

void Nordic(cairo_t* cr, const Field& f, Color field, Color cross) {
    Rect(cr, f.x, f.y, f.w, f.h, field);
    // Taken from the height for both bars, so they are equally thick. The upright one starts at
    // 0.3 of the width, left of the middle.
    const double t = f.h * 0.2;
    Rect(cr, f.x + f.w * 0.3, f.y, t, f.h, cross);
    Rect(cr, f.x, f.y + (f.h - t) / 2, f.w, t, cross);
}

void Swedish(cairo_t* cr, const Field& f) { Nordic(cr, f, Hex(0x006AA7), Hex(0xFECC00)); }

void Romanian(cairo_t* cr, const Field& f) { Stripes(cr, f, {Hex(0x002B7F), Hex(0xFCD116), Hex(0xCE1126)}, true); }

void Polish(cairo_t* cr, const Field& f) { Stripes(cr, f, {kWhite, Hex(0xDC143C)}, false); }

void Greek(cairo_t* cr, const Field& f) {
    const Color blue = Hex(0x0D5EAF);
    const double stripe = f.h / 9;
    // Even rows are blue, so the first and last are too: five blue and four white. A row is 7 high
    // here.
    for (int i = 0; i < 9; ++i) Rect(cr, f.x, f.y + i * stripe, f.w, stripe + 0.5, i % 2 ? kWhite : blue);
    // The corner square spans five rows, 35, and each arm of its cross is a fifth of that, which
    // is exactly one row. It covers the stripes and so comes after them.
    const double canton = stripe * 5;
    Rect(cr, f.x, f.y, canton, canton, blue);
    Rect(cr, f.x + canton * 0.4, f.y, canton * 0.2, canton, kWhite);
    Rect(cr, f.x, f.y + canton * 0.4, canton, canton * 0.2, kWhite);
}

void Hungarian(cairo_t* cr, const Field& f) { Stripes(cr, f, {Hex(0xCD2A3E), kWhite, Hex(0x436F4D)}, false); }

// The badge: a rounded cloth with a white rim, the shared ink outline, a soft shadow and a sheen.
void DrawFlagBadge(cairo_t* cr, double w, double h, FlagFn flag) {
    const double m = 6, r = 14;
    // The extra 3 off the height leaves 9 pixels free below the badge against 6 on the other
    // sides.
    auto outer = [=](cairo_t* c) { PathRoundRect(c, m, m, w - 2 * m, h - 2 * m - 3, r); };
    SoftShadow(cr, int(w), int(h), outer, 0, 3, 4, {0.1, 0.05, 0.25, 0.35});
    cairo_new_path(cr);
    outer(cr);
    FillSolid(cr, kWhite);
    Outline(cr, kInk, 3);
    cairo_new_path(cr);
    const double in = m + 5;
    const Field field{in, in, w - 2 * in, h - 2 * in - 3};
    // The cloth lies 5 inside the rim, and its corner radius is smaller by the same 5, 9 instead
    // of 14, so the rim is equally wide round the corners.
    auto cloth = [=](cairo_t* c) { PathRoundRect(c, field.x, field.y, field.w, field.h, r - 5); };
    // Confines the clip and any line settings the flag function changes; without the restore, the
    // edge and the gloss below would be clipped too.
    cairo_save(cr);
    cloth(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    flag(cr, field);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The path has to be built again, since cairo_clip used it up.
    cloth(cr);
    Outline(cr, WithAlpha(kInk, 0.25), 1.5);
    cairo_new_path(cr);
    Gloss(cr, cloth, field.x + 6, field.y + 2, field.w - 12, field.h * 0.42, 0.45);
}

}  // namespace

void AddFlagSprites(SpriteTable& table) {
    // The first string becomes part of the sprite's name after "Flag", so changing it renames the
    // sprite.
    const std::pair<const char*, FlagFn> flags[] = {
        {"English", English},       {"Spanish", Spanish},     {"Portuguese", Portuguese},
        {"Arabic", Arabic},         {"French", French},       {"Japanese", Japanese},
        {"German", German},         {"Korean", Korean},       {"Chinese", Chinese},
        {"Hindi", Hindi},           {"Russian", Russian},     {"Italian", Italian},
        {"Indonesian", Indonesian}, {"Turkey", Turkey},       {"Netherlands", Netherlands},
        {"Swedish", Swedish},       {"Romanian", Romanian},   {"Polish", Polish},
        {"Greek", Greek},           {"Hungarian", Hungarian},
    };
    // The function pointer is copied into the lambda under its own name, because a structured
    // binding can't be captured directly before C++20. The copy stays valid after the array is
    // gone.
    for (const auto& [language, flag] : flags)
        table.push_back({std::string("Flag") + language, 120, 88,
                         [flag = flag](cairo_t* cr, double w, double h) { DrawFlagBadge(cr, w, h, flag); }});
}

}  // namespace art
