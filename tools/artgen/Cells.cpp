// Board cells: the tile under every piece, the bubble over a cell, and the frame pieces that a
// cell switches on to outline a board of any shape.
//
// Board art is drawn at 200 pixels per world unit: a cell is 160 x 160. Every frame piece is a
// 208 x 208 sprite centred on its cell (24 pixels of margin for the band outside the cell), so a
// cell shows its frame pieces without any offsets. Pieces meeting each other overlap a little and
// shade the same way, so scaled-down sprites join without seams.
#include "Draw.h"
#include "SpriteTable.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {
namespace {

constexpr double kCell = 160;   // cell size in pixels
constexpr double kMargin = 24;  // frame sprite margin around the cell
constexpr double kFrame = kCell + 2 * kMargin;
constexpr double kBand = 20;    // frame band thickness, outside the cell
constexpr double kEnd = 40;     // length of a band end piece along its side
constexpr double kOverlap = 3;  // how far pieces reach under their neighbours

const Color kTile = Hex(0x33408E, 0.8);

// Colour of the frame band at distance d outside the board edge.
Color BandAt(double d) {
    if (d < 0 || d > kBand + 1) return {0, 0, 0, 0};
    const double t = d / kBand;
    Color c;
    if (t < 0.55) c = Mix(Hex(0xFFFFFF), Hex(0xF6F0FF), t / 0.55);
    else if (t < 0.78) c = Mix(Hex(0xF6F0FF), Hex(0xC8B6F0), (t - 0.55) / 0.23);
    else c = Mix(Hex(0xC8B6F0), Hex(0x7E68C8), (t - 0.78) / 0.22);
    c.a = std::clamp((kBand + 0.75 - d) / 1.5, 0.0, 1.0);
    return c;
}

enum class Side { Top, Bottom, Left, Right };
enum class Part { Start, Middle, End };

// Position in cell coordinates (0..kCell inside the cell) of a frame sprite pixel.
double CellX(double px) { return px - kMargin; }

// A straight band piece: u runs along the side from its first corner, v outward.
Color SidePiece(Side side, Part part, double x, double y) {
    double u = 0, v = 0;
    switch (side) {
        case Side::Top:
            u = x;
            v = -y;
            break;
        case Side::Bottom:
            u = x;
            v = y - kCell;
            break;
        case Side::Left:
            u = y;
            v = -x;
            break;
        case Side::Right:
            u = y;
            v = x - kCell;
            break;
    }
    double from = 0, to = kCell;
    if (part == Part::Start) {
        from = -kOverlap;
        to = kEnd + kOverlap;
    }
    if (part == Part::Middle) {
        from = kEnd - kOverlap;
        to = kCell - kEnd + kOverlap;
    }
    if (part == Part::End) {
        from = kCell - kEnd - kOverlap;
        to = kCell + kOverlap;
    }
    if (u < from || u > to || v < -kOverlap) return {0, 0, 0, 0};
    return BandAt(std::max(v, 0.0));
}

// Corners are drawn for the top-left case; the others mirror the coordinates into it.
void MirrorToTopLeft(int corner, double& x, double& y) {
    if (corner == 1 || corner == 3) x = kCell - x;
    if (corner == 2 || corner == 3) y = kCell - y;
}

// Outer corner: the band turns round the cell's corner, replacing both nearby ends.
Color OuterCorner(int corner, double x, double y) {
    MirrorToTopLeft(corner, x, y);
    const bool topArm = y <= kOverlap && x <= kEnd + kOverlap && x > -kBand - 2;
    const bool leftArm = x <= kOverlap && y <= kEnd + kOverlap && y > -kBand - 2;
    if (!topArm && !leftArm) return {0, 0, 0, 0};
    double d;
    if (x < 0 && y < 0) d = std::hypot(x, y);
    else if (y < 0) d = -y;
    else if (x < 0) d = -x;
    else d = 0;
    return BandAt(d);
}

// Inner corner, drawn by a gap: the band of the two board cells beside the gap meets in the gap's
// corner with a mitre; corner 0 is the gap's top-left (board above and to the left).
Color InnerCorner(int corner, double x, double y) {
    MirrorToTopLeft(corner, x, y);
    const bool arm = (x >= -kOverlap && x <= kEnd + kOverlap && y >= -kOverlap && y <= kBand + 2) ||
                     (y >= -kOverlap && y <= kEnd + kOverlap && x >= -kOverlap && x <= kBand + 2);
    if (!arm) return {0, 0, 0, 0};
    return BandAt(std::max(0.0, std::min(x, y)));
}

void AddFrameSprite(SpriteTable& table, const std::string& name, std::function<Color(double, double)> shade) {
    table.push_back({name, int(kFrame), int(kFrame), [shade](cairo_t* cr, double w, double h) {
                         PaintShader(cr, int(w), int(h), 4,
                                     [&](double px, double py) { return shade(CellX(px), CellX(py)); });
                     }});
}

void DrawTile(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillSolid(cr, kTile);
    cairo_new_path(cr);
    // A soft inset square marks each cell without drawing hard grid lines.
    PathRoundRect(cr, 8, 8, w - 16, h - 16, 22);
    FillLinear(cr, 0, 8, 0, h - 8, {{0, {1, 1, 1, 0.10}}, {1, {1, 1, 1, 0.04}}});
    cairo_new_path(cr);
}

}  // namespace

void AddCellSprites(SpriteTable& table) {
    table.push_back({"SlotNormal", int(kCell), int(kCell), DrawTile});
    table.push_back({"SlotBubble", int(kCell), int(kCell),
                     [](cairo_t* cr, double w, double) { DrawSoapBubble(cr, w / 2, w / 2, w / 2 - 6); }});
    const std::pair<const char*, Side> sides[] = {
        {"Top", Side::Top}, {"Bottom", Side::Bottom}, {"Left", Side::Left}, {"Right", Side::Right}};
    const std::pair<const char*, Part> parts[] = {{"Start", Part::Start}, {"", Part::Middle}, {"End", Part::End}};
    for (const auto& [sideName, side] : sides)
        for (const auto& [partName, part] : parts)
            AddFrameSprite(table, std::string("SlotBorder") + sideName + partName,
                           [s = side, p = part](double x, double y) { return SidePiece(s, p, x, y); });
    const char* corners[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    for (int c = 0; c < 4; ++c) {
        AddFrameSprite(table, std::string("SlotCorner") + corners[c],
                       [c](double x, double y) { return OuterCorner(c, x, y); });
        AddFrameSprite(table, std::string("SlotInnerCorner") + corners[c],
                       [c](double x, double y) { return InnerCorner(c, x, y); });
    }
}

}  // namespace art
