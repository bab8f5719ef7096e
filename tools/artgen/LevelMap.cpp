// The level map: three slices of one cycle, each cut into parts. Everything is laid out by height
// in the cycle and drawn again one cycle above and below, so the parts, the slices and the cycles
// all meet without a seam. The road follows the same curve the game places its buttons on.
#include "Draw.h"
#include "SpriteTable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/map/MapPath.h"

namespace art {
namespace {

// Scenery and the road measure x from the middle of the map, so adding this half width turns such
// an x into a column of the picture.
constexpr double kHalfWidth = MapPath::kMapWidth / 2;

// The order of the names is also the paint order between kinds: CycleScenery sorts by this value
// first, so moving a name changes what covers what.
enum class Kind { Patch, Tree, Bush, Pond, Rock, Flower, Tuft };

// `x` counts from the middle of the map and `height` upwards within the cycle; `size` scales the
// whole drawing. `colour` indexes kPetals and is read for flowers alone, though every item carries
// one.
struct Scenery {
    Kind kind;
    double x, height, size;
    int colour;
};

const Color kPetals[] = {Hex(0xFFFFFF), Hex(0xFFE45A), Hex(0xFF8CC8), Hex(0xFFB0D8), Hex(0xB89CFF)};

// Keeps `clearance` from the road; tries a few places before giving up on the item.
bool PlaceOffRoad(Dice& dice, double clearance, double& x, double& height) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        height = dice.Uniform(0, MapPath::kCycleHeight);
        x = dice.Uniform(-kHalfWidth + 30, kHalfWidth - 30);
        // The gap is taken sideways, to the road's centre line and not to its edge. The widest
        // road stroke reaches 52 out from that line, so a tuft's clearance of 65 leaves 13 beside
        // it.
        if (std::abs(x - MapPath::RoadX(height)) > clearance) return true;
    }
    // After twenty misses `x` and `height` still hold the last rejected try, so a caller must not
    // use them.
    return false;
}

const std::vector<Scenery>& CycleScenery() {
    // Built on the first call and then shared by all parts. Two parts that show the same tree must
    // read the same place and size for it, or the tree would break at their common edge.
    static const std::vector<Scenery> items = [] {
        std::vector<Scenery> list;
        Dice dice(71);
        auto add = [&](Kind kind, int count, double clearance, double minSize, double maxSize) {
            for (int i = 0; i < count; ++i) {
                double x = 0, height = 0;
                // An item without a place is dropped, so `count` is an upper limit. It also skips
                // the rolls for size and colour, which shifts the rolls of the items after it.
                if (!PlaceOffRoad(dice, clearance, x, height)) continue;
                // Braces evaluate from left to right, so size is rolled before colour. The cast
                // cuts the colour roll down to a whole number from 0 to 4, one for each of the
                // five petals.
                list.push_back(
                    {kind, x, height, dice.Uniform(minSize, maxSize), static_cast<int>(dice.Uniform(0, 4.99))});
            }
        };
        // One run of dice serves these calls in turn. Changing the number of patches therefore
        // moves everything added later, while changing the trees, which come last, leaves the
        // other kinds where they are.
        add(Kind::Patch, 60, 0, 90, 180);
        add(Kind::Pond, 9, 210, 70, 95);
        add(Kind::Rock, 40, 85, 10, 20);
        add(Kind::Flower, 520, 70, 6, 11);
        add(Kind::Tuft, 260, 65, 10, 18);
        add(Kind::Bush, 50, 110, 24, 36);
        add(Kind::Tree, 70, 140, 38, 58);
        // Nearer the bottom draws later, so lower trees overlap higher ones as on a slope.
        std::stable_sort(list.begin(), list.end(), [](const Scenery& a, const Scenery& b) {
            if (a.kind != b.kind) return a.kind < b.kind;
            return a.height > b.height;
        });
        return list;
    }();
    return items;
}

// The point (x, y) is near the foot of the trunk, and the crown rises 2.05 r above it: about 119
// for the largest tree, of size 58.
void Tree(cairo_t* cr, int w, int h, double x, double y, double r) {
    cairo_new_path(cr);
    PathEllipse(cr, x, y + r * 0.15, r * 1.1, r * 0.32);
    FillSolid(cr, Hex(0x2E6A22, 0.35));
    cairo_new_path(cr);
    PathRoundRect(cr, x - r * 0.16, y - r * 0.7, r * 0.32, r * 0.85, r * 0.1);
    FillLinear(cr, x - r * 0.16, 0, x + r * 0.16, 0, {{0, Hex(0xA8703C)}, {1, Hex(0x7A4A22)}});
    cairo_new_path(cr);
    auto crown = [=](cairo_t* c) {
        PathCircle(c, x, y - r * 1.25, r * 0.8);
        PathCircle(c, x - r * 0.55, y - r * 0.85, r * 0.6);
        PathCircle(c, x + r * 0.55, y - r * 0.85, r * 0.6);
    };
    SoftShadow(cr, w, h, crown, 0, r * 0.08, r * 0.12, Hex(0x1E4A18, 0.3));
    cairo_new_path(cr);
    crown(cr);
    FillLinear(cr, 0, y - r * 2.05, 0, y - r * 0.25, {{0, Hex(0x8ADC5E)}, {0.6, Hex(0x4EAE3A)}, {1, Hex(0x347E28)}});
    Outline(cr, Hex(0x2A6A20), 2.5);
    cairo_new_path(cr);
    PathCircle(cr, x - r * 0.25, y - r * 1.55, r * 0.22);
    FillSolid(cr, Hex(0xFFFFFF, 0.25));
    cairo_new_path(cr);
}

void Bush(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    PathEllipse(cr, x, y + r * 0.55, r * 1.4, r * 0.35);
    FillSolid(cr, Hex(0x3E8A30, 0.35));
    cairo_new_path(cr);
    PathCircle(cr, x - r * 0.6, y, r * 0.7);
    PathCircle(cr, x + r * 0.6, y, r * 0.7);
    PathCircle(cr, x, y - r * 0.4, r * 0.85);
    FillLinear(cr, 0, y - r * 1.3, 0, y + r * 0.7, {{0, Hex(0x7AD05A)}, {1, Hex(0x3E9A34)}});
    Outline(cr, Hex(0x2E7A28), 2.5);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // The middle berry (i = 1) sits 0.6 r above the centre and the outer two 0.2 r, following
        // the bush's raised middle.
        PathCircle(cr, x - r * 0.5 + i * r * 0.5, y - r * 0.2 - (i == 1) * r * 0.4, r * 0.12);
        FillSolid(cr, Hex(0xFF5A6E));
        cairo_new_path(cr);
    }
}

// Drawn about half as high as wide, as if seen aslant. The sand goes down first and stays visible
// only as a rim, 0.15 r wide at the sides and 0.1 r above and below.
void Pond(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    PathEllipse(cr, x, y, r * 1.15, r * 0.58);
    FillSolid(cr, Hex(0xE8D8A8));
    cairo_new_path(cr);
    PathEllipse(cr, x, y, r, r * 0.48);
    FillLinear(cr, 0, y - r * 0.48, 0, y + r * 0.48, {{0, Hex(0x8EDBFF)}, {1, Hex(0x3FA4E8)}});
    cairo_new_path(cr);
    PathEllipse(cr, x - r * 0.3, y - r * 0.15, r * 0.26, r * 0.07);
    FillSolid(cr, {1, 1, 1, 0.55});
    cairo_new_path(cr);
    PathEllipse(cr, x + r * 0.45, y + r * 0.1, r * 0.18, r * 0.1);
    FillSolid(cr, Hex(0x5CBF48));
    cairo_new_path(cr);
}

void Rock(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    PathEllipse(cr, x, y, r * 1.2, r * 0.8);
    FillLinear(cr, 0, y - r, 0, y + r, {{0, Hex(0xD8D8D0)}, {1, Hex(0x9A9A90)}});
    Outline(cr, Hex(0x74746C), 1.5);
    cairo_new_path(cr);
}

// The road through the part: a sandy band with a darker rim and pale stepping stones.
void Road(cairo_t* cr, double low, double high, auto toY) {
    // cairo_stroke uses up the path, so each layer has to trace the curve again. The widths 104,
    // 92 and 80 leave 6 of the layer beneath showing on either side.
    auto trace = [&] {
        cairo_new_path(cr);
        for (double h = low; h <= high; h += 4) {
            const double px = kHalfWidth + MapPath::RoadX(h), py = toY(h);
            // The exact comparison works because the first `h` is `low` itself, with nothing added
            // yet.
            if (h == low) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace();
    SetColor(cr, Hex(0x5E9E40, 0.55));
    cairo_set_line_width(cr, 104);
    cairo_stroke(cr);
    trace();
    SetColor(cr, Hex(0xC89A5A));
    cairo_set_line_width(cr, 92);
    cairo_stroke(cr);
    trace();
    SetColor(cr, Hex(0xF2D49A));
    cairo_set_line_width(cr, 80);
    cairo_stroke(cr);
    // Stones every few steps, at heights fixed in the cycle so that they too repeat exactly.
    constexpr double kStoneStep = MapPath::kButtonSpacing / 4;
    // Counting from a multiple of the step, not from `low`, gives neighbouring parts the same
    // stones. With a step of 50 and `low` at -61, the first would lie at -100. Cycles match only
    // if their height is a whole number of steps.
    for (double h = std::floor(low / kStoneStep) * kStoneStep; h <= high; h += kStoneStep) {
        cairo_new_path(cr);
        PathEllipse(cr, kHalfWidth + MapPath::RoadX(h), toY(h), 13, 8);
        FillSolid(cr, Hex(0xFFF1D0, 0.85));
    }
    cairo_new_path(cr);
}

// One unit of height is one pixel. With `bottom` 99 and 402 rows, `top` is 501, and height 500
// lands on row 1.
void DrawPart(cairo_t* cr, double w, double pixelHeight, double bottom) {
    // Row 0 of the picture lies at this height of the cycle; heights grow upwards.
    const double top = bottom + pixelHeight;
    auto toY = [top](double height) { return top - height; };
    cairo_rectangle(cr, 0, 0, w, pixelHeight);
    FillSolid(cr, Hex(0x7DCC5C));
    cairo_new_path(cr);
    constexpr double kReach = 160;  // the most any item draws away from its place
    const double cycle = MapPath::kCycleHeight;
    for (const Scenery& item : CycleScenery()) {
        // An item at height 20 also appears at cycle + 20, where a part ending at the top of the
        // cycle can show what crosses that edge, and at 20 - cycle for the lower end.
        for (double shift : {-cycle, 0.0, cycle}) {
            const double height = item.height + shift;
            if (height < bottom - kReach || height > top + kReach) continue;
            const double x = kHalfWidth + item.x, y = toY(height);
            switch (item.kind) {
                case Kind::Patch:
                    cairo_new_path(cr);
                    PathEllipse(cr, x, y, item.size * 1.4, item.size);
                    FillRadial(cr, x, y, 0, x, y, item.size * 1.2, {{0, Hex(0x9ADC72, 0.6)}, {1, Hex(0x9ADC72, 0)}});
                    cairo_new_path(cr);
                    break;
                case Kind::Tree: Tree(cr, int(w), int(pixelHeight), x, y, item.size); break;
                case Kind::Bush: Bush(cr, x, y, item.size); break;
                case Kind::Pond: Pond(cr, x, y, item.size); break;
                case Kind::Rock: Rock(cr, x, y, item.size); break;
                case Kind::Flower: Daisy(cr, x, y, item.size, kPetals[item.colour], Hex(0xFFB420)); break;
                case Kind::Tuft: Tuft(cr, x, y, item.size * 1.6, Hex(0x3E9A38, 0.8)); break;
            }
        }
    }
    // Drawn last, so the road covers any scenery that reaches it. The extra 60 at both ends keeps
    // the round caps, 52 in radius, outside the picture.
    Road(cr, bottom - 60, top + 60, toY);
}

}  // namespace

void AddMapSprites(SpriteTable& table) {
    for (int slice = 0; slice < MapPath::kSliceCount; ++slice) {
        const auto s = static_cast<std::size_t>(slice);
        for (int part = 0; part < MapPath::kPartsPerSlice; ++part) {
            const double bottom = MapPath::kSliceBottom[s] + part * MapPath::kPartHeight;
            // The last part runs to the slice's own top, so its height may differ from
            // kPartHeight.
            const double top = part + 1 == MapPath::kPartsPerSlice ? MapPath::kSliceBottom[s] + MapPath::kSliceHeight[s]
                                                                   : bottom + MapPath::kPartHeight;
            // One unit more on either side: neighbouring parts overlap where they meet.
            const int pixels = static_cast<int>(std::ceil(top - bottom + 2));
            // `bottom` is captured by value because the drawing can run after this loop has ended.
            // Starting at `bottom - 1` spends one of the two extra rows below; the other, with
            // whatever rounding up added, falls above the part.
            table.push_back({"MapSlice" + std::to_string(slice) + "Part" + std::to_string(part),
                             static_cast<int>(MapPath::kMapWidth), pixels,
                             [bottom](cairo_t* cr, double w, double h) { DrawPart(cr, w, h, bottom - 1); }});
        }
    }
}

}  // namespace art
