/*
 * Draws the game's icon with cairo and writes it into a hicolor theme folder, once as a PNG for
 * each fixed size and once as an SVG. One drawing routine serves both formats and works in
 * fractions of the size. The writers report success as a bool, and the entry point makes each
 * folder before its file and stops at the first failure.
 */
#include "AppIcon.h"

#include "Draw.h"
#include "PieceLook.h"
#include "SpritePng.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace art {
namespace {

// Sizes of the hicolor theme's fixed folders that menus, docks and software centres ask for.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void DrawAppIcon(cairo_t* cr, int size) {
    // At size 100 the tile has a margin of 4 and corners of radius 22.
    const double s = size, margin = s * 0.04, r = s * 0.22;
    auto tile = [=](cairo_t* c) { PathRoundRect(c, margin, margin, s - 2 * margin, s - 2 * margin, r); };
    cairo_new_path(cr);
    tile(cr);
    FillLinear(cr, 0, margin, 0, s - margin, {{0, Hex(0x9BE36B)}, {0.55, Hex(0x5DC04A)}, {1, Hex(0x3A9A3A)}});
    // Strokes the path just filled, so the path is cleared only after this.
    Outline(cr, Hex(0x2E7D32), s * 0.02);
    cairo_new_path(cr);
    Gloss(cr, tile, margin, margin, s - 2 * margin, (s - 2 * margin) * 0.5, 0.35);

    // At 32 pixels and under, four pieces blur into noise: one big piece reads better.
    if (size <= 32) {
        // At size 32 the piece is 24.96 wide and starts 3.52 from each edge.
        const double piece = s * 0.78;
        DrawPlainPiece(cr, size, size, 1, (s - piece) / 2, (s - piece) / 2, piece);
        return;
    }
    // At size 100: pieces of 40, a gap of 2 and a start at 9, since 9 + 40 + 2 + 40 + 9 fills the
    // width.
    const double piece = s * 0.40, gap = s * 0.02, left = (s - 2 * piece - gap) / 2;
    const int colours[] = {1, 2, 4, 6};
    // i % 2 picks the column and i / 2 the row, so the third piece is at the lower left.
    for (int i = 0; i < 4; ++i)
        DrawPlainPiece(cr, size, size, colours[i], left + (i % 2) * (piece + gap), left + (i / 2) * (piece + gap), piece);
    Sparkle(cr, s * 0.80, s * 0.18, s * 0.12, Hex(0xFFFFFF));
}

bool WritePng(const fs::path& file, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    DrawAppIcon(cr, size);
    // Cairo keeps the first error in the context and ignores later drawing, so one look at the end
    // covers every step. It must come before the context is destroyed.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    const bool written = drawn && WriteSpritePng(surface, file.string());
    cairo_surface_destroy(surface);
    return written;
}

// The same drawing recorded as vectors; the soft shadows stay small embedded pictures.
bool WriteSvg(const fs::path& file, int size) {
    cairo_surface_t* surface = cairo_svg_surface_create(file.string().c_str(), size, size);
    cairo_t* cr = cairo_create(surface);
    DrawAppIcon(cr, size);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes out what is left of the SVG, so a failed write shows in the surface's
    // status only after this call.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn && written;
}

bool MakeFolder(const fs::path& dir) {
    std::error_code ec;
    // Returns false for a folder that already exists, so the error code is what tells success.
    fs::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "artgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return !ec;
}

}  // namespace

// Files written before a failure stay on disk.
bool WriteAppIcons(const fs::path& hicolorDir, const std::string& name) {
    for (int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path file = hicolorDir / folder / "apps" / (name + ".png");
        if (!MakeFolder(file.parent_path())) return false;
        if (!WritePng(file, size)) {
            std::fprintf(stderr, "artgen: cannot draw %s\n", file.string().c_str());
            return false;
        }
    }
    const fs::path svg = hicolorDir / "scalable" / "apps" / (name + ".svg");
    if (!MakeFolder(svg.parent_path())) return false;
    // At 512 the drawing takes the branch with four pieces, so the scalable icon shows four at
    // whatever size it is displayed.
    if (!WriteSvg(svg, 512)) {
        std::fprintf(stderr, "artgen: cannot draw %s\n", svg.string().c_str());
        return false;
    }
    return true;
}

}  // namespace art
