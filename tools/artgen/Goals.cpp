// The level's account at the top of the Game screen: the goal icons (shown on the goals display
// and flown there by cleared pieces) and the frames of the moves, goals and score.
#include "PieceLook.h"
#include "SpriteTable.h"

#include <string>

namespace art {
namespace {

const Color kHudInk = Hex(0x3B2E5A);

// The band across the top of the screen that holds the account: a wooden-cream shelf with a
// rounded lower edge, so the board below reads as its own space.
void DrawHudBar(cairo_t* cr, double w, double h) {
    const double m = 8, r = 46;
    auto band = [=](cairo_t* c) { PathRoundRect(c, -r, -r, w + 2 * r, h + r - m, r); };
    SoftShadow(cr, int(w), int(h), band, 0, 5, 7, {0.1, 0.05, 0.25, 0.45});
    cairo_new_path(cr);
    band(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0x8A5BD6)}, {0.6, Hex(0x6D45C2)}, {1, Hex(0x5634A4)}});
    Outline(cr, Hex(0x2E1E66), 4);
    cairo_new_path(cr);
    auto inner = [=](cairo_t* c) { PathRoundRect(c, -r, -r, w + 2 * r, h + r - m - 16, r - 10); };
    inner(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, Hex(0xB08CF0, 0.0)}, {1, Hex(0xB08CF0, 0.35)}});
    cairo_new_path(cr);
    // Dots of light along the lower rim, like a toy's studs.
    for (double x = 40; x < w - 20; x += 60) {
        PathCircle(cr, x, h - m - 9, 3.5);
        FillSolid(cr, {1, 1, 1, 0.35});
        cairo_new_path(cr);
    }
}

// The moves counter: a round badge, orange like a button that wants to be pressed.
void DrawMovesBadge(cairo_t* cr, double w) {
    const double c = w / 2, r = w / 2 - 8;
    auto disc = [=](cairo_t* p) { PathCircle(p, c, c, r); };
    SoftShadow(cr, int(w), int(w), disc, 0, 4, 6, {0.15, 0.05, 0.2, 0.45});
    cairo_new_path(cr);
    PathCircle(cr, c, c + 4, r);
    FillSolid(cr, Hex(0xB4520C));
    cairo_new_path(cr);
    disc(cr);
    FillLinear(cr, 0, c - r, 0, c + r, {{0, Hex(0xFFC35A)}, {0.5, Hex(0xFF8E22)}, {1, Hex(0xEA6A12)}});
    Outline(cr, kHudInk, 4);
    cairo_new_path(cr);
    PathCircle(cr, c, c, r - 12);
    Outline(cr, {1, 1, 1, 0.45}, 3);
    cairo_new_path(cr);
    Gloss(cr, disc, c - r * 0.75, c - r, r * 1.5, r * 0.8, 0.55);
}

// The goals sit in a sunken cream tray.
void DrawGoalFrame(cairo_t* cr, double w, double h) {
    const double m = 6, r = 34;
    auto tray = [=](cairo_t* c) { PathRoundRect(c, m, m, w - 2 * m, h - 2 * m, r); };
    tray(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0xF4E6FF)}, {1, Hex(0xFFFAF0)}});
    Outline(cr, kHudInk, 4);
    cairo_new_path(cr);
    cairo_save(cr);
    tray(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, m, w, 18);
    FillLinear(cr, 0, m, 0, m + 18, {{0, Hex(0x5E3FA8, 0.35)}, {1, Hex(0x5E3FA8, 0)}});
    cairo_new_path(cr);
    cairo_restore(cr);
}

// The score: a dark pill that makes light digits stand out.
void DrawScoreFrame(cairo_t* cr, double w, double h) {
    const double m = 5, r = (h - 2 * m) / 2;
    auto pill = [=](cairo_t* c) { PathRoundRect(c, m, m, w - 2 * m, h - 2 * m, r); };
    pill(cr);
    FillLinear(cr, 0, m, 0, h - m, {{0, Hex(0x2C1D62)}, {1, Hex(0x45318A)}});
    Outline(cr, Hex(0xD8C6FF), 3);
    cairo_new_path(cr);
}

}  // namespace

void AddGoalSprites(SpriteTable& table) {
    for (int c = 1; c <= kPieceColors; ++c)
        table.push_back({"TargetItem" + std::to_string(c), 120, 120,
                         [c](cairo_t* cr, double w, double h) { DrawPlainPiece(cr, int(w), int(h), c, 0, 0, 120); }});
    table.push_back({"TargetBubble", 120, 120, [](cairo_t* cr, double w, double h) {
                         // A tinted disc behind the bubble keeps it readable on light panels.
                         SoftShadow(cr, int(w), int(h), [](cairo_t* c) { PathCircle(c, 60, 62, 52); }, 0, 3, 6,
                                    {0.1, 0.2, 0.4, 0.3});
                         cairo_new_path(cr);
                         PathCircle(cr, 60, 60, 52);
                         FillRadial(cr, 50, 48, 4, 60, 60, 52, {{0, Hex(0xCFF3FF)}, {1, Hex(0x5EB8EC)}});
                         cairo_new_path(cr);
                         DrawSoapBubble(cr, 60, 60, 54);
                         Sparkle(cr, 86, 34, 12, {1, 1, 1, 1});
                     }});
    table.push_back({"HudBar", 720, 270, DrawHudBar, {60, 20, 60, 60}});
    table.push_back({"MovesBadge", 156, 156, [](cairo_t* cr, double w, double) { DrawMovesBadge(cr, w); }});
    table.push_back({"GoalFrame", 330, 210, DrawGoalFrame, {44, 44, 44, 44}});
    table.push_back({"ScoreFrame", 196, 70, DrawScoreFrame, {34, 30, 34, 30}});
}

}  // namespace art
