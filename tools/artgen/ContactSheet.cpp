/*
 * Picks sprites by name prefix, reads their finished PNG files back from disk and lays them out
 * eight to a row, each with its name in a strip beneath. Nothing is drawn from the sprite
 * definitions here, so the PNGs must already be in spriteDir. A picture that cannot be read leaves
 * its cell empty and makes the result false, but the sheet is still written.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace art {

bool WriteContactSheet(const std::filesystem::path& out, const std::filesystem::path& spriteDir,
                       const SpriteTable& sprites, const std::string& prefix) {
    std::vector<const SpriteDef*> chosen;
    for (const SpriteDef& def : sprites) {
        // `prefix` may list several prefixes separated by commas.
        for (std::size_t from = 0; from <= prefix.size();) {
            // Without another comma, find returns npos and min turns it into the length, so from
            // becomes size + 1 and the loop ends. The <= lets an empty prefix run once and match
            // every name; "Des," ends in an empty prefix too and so also selects everything.
            const std::size_t comma = std::min(prefix.find(',', from), prefix.size());
            if (def.name.starts_with(prefix.substr(from, comma - from))) {
                chosen.push_back(&def);
                // Stops at the first match, so a sprite that fits two prefixes appears once.
                break;
            }
            from = comma + 1;
        }
    }
    if (chosen.empty()) {
        std::fprintf(stderr, "artgen: no sprite starts with \"%s\"\n", prefix.c_str());
        return false;
    }
    constexpr int kCell = 180, kLabel = 18, kColumns = 8;
    // Rounds up: 9 sprites give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((chosen.size() + kColumns - 1) / kColumns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, rows * (kCell + kLabel));
    cairo_t* cr = cairo_create(sheet);
    // A soft checkerboard shows where sprites are transparent.
    for (int y = 0; y < rows * (kCell + kLabel); y += 12)
        for (int x = 0; x < kColumns * kCell; x += 12) {
            const double v = ((x / 12 + y / 12) % 2) ? 0.78 : 0.86;
            cairo_set_source_rgb(cr, v, v, v + 0.04);
            cairo_rectangle(cr, x, y, 12, 12);
            cairo_fill(cr);
        }
    bool ok = true;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const int cx = static_cast<int>(i % kColumns) * kCell;
        const int cy = static_cast<int>(i / kColumns) * (kCell + kLabel);
        const std::string file = (spriteDir / (chosen[i]->name + ".png")).string();
        cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // Shrinks to leave a 4-pixel margin but never enlarges: a 360-pixel side gives 172 /
            // 360, about 0.48, while a 64-pixel one stays at 1.
            const double scale = std::min(1.0, (kCell - 8) / std::max(w, h));
            cairo_save(cr);
            cairo_translate(cr, cx + (kCell - w * scale) / 2, cy + (kCell - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            std::fprintf(stderr, "artgen: cannot read %s\n", file.c_str());
            ok = false;
        }
        // On failure cairo returns an error surface rather than null, so both branches end here.
        cairo_surface_destroy(img);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_rectangle(cr, cx, cy + kCell, kCell, kLabel);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_size(cr, 12);
        cairo_move_to(cr, cx + 4, cy + kCell + 13);
        cairo_show_text(cr, chosen[i]->name.c_str());
    }
    cairo_destroy(cr);
    // The write stands before && so that it runs even when ok is already false.
    ok = cairo_surface_write_to_png(sheet, out.string().c_str()) == CAIRO_STATUS_SUCCESS && ok;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace art
