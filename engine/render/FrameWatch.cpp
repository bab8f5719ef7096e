/*
 * Runs the frame's draws dry, folds each into the tiles it touches, and compares the folds with
 * those of the previous call to get one changed rectangle. The same dry pass records each item's
 * reach, which Reaches then tests against an area. Changes stores its folds as the new reference,
 * so the caller has to draw what it reports or call Forget.
 */
#include "engine/render/FrameWatch.h"

#include <algorithm>
#include <utility>

#include "engine/render/DrawSignature.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {

// An empty area adds nothing, so a union can start from zero size without being pulled to the
// origin.
Painter::PixelArea Unite(const Painter::PixelArea& a, const Painter::PixelArea& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

bool Overlap(const Painter::PixelArea& a, const Painter::PixelArea& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

}  // namespace

Painter::PixelArea FrameWatch::Changes(Painter& painter, const std::vector<DrawItem>& items) {
    dry_.clear();
    reach_.assign(items.size(), {});
    painter.BeginDry(dry_);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t first = dry_.size();
        items[i].drawable->Draw(painter);
        for (std::size_t d = first; d < dry_.size(); ++d) reach_[i] = Unite(reach_[i], dry_[d].area);
    }
    painter.EndDry();

    const glm::ivec2 view = painter.ViewSize();
    const glm::ivec2 grid = (view + glm::ivec2(kTile - 1)) / kTile;
    // Grids of 9 by 16 and 16 by 9 have equal tile counts, so the size check below would miss the
    // change.
    if (grid != grid_) last_.clear();
    grid_ = grid;
    // Seeding with the view's signature makes a camera move alter even tiles nothing draws into.
    tiles_.assign(static_cast<std::size_t>(grid.x) * grid.y, Mix(0, painter.ViewSignature()));
    for (const Painter::DryDraw& draw : dry_) {
        const std::size_t fold = Mix(Mix(0, draw.area), draw.signature);
        // The last pixel decides the last tile: x 80 with width 80 ends at pixel 159, in tile 1.
        const int right = std::min(grid.x - 1, (draw.area.x + draw.area.w - 1) / kTile);
        const int bottom = std::min(grid.y - 1, (draw.area.y + draw.area.h - 1) / kTile);
        for (int y = draw.area.y / kTile; y <= bottom; ++y)
            for (int x = draw.area.x / kTile; x <= right; ++x) {
                std::size_t& tile = tiles_[static_cast<std::size_t>(y) * grid.x + x];
                tile = Mix(tile, fold);
            }
    }
    Painter::PixelArea changed{};
    if (last_.size() != tiles_.size()) {
        changed = {0, 0, view.x, view.y};
    } else {
        for (int y = 0; y < grid.y; ++y)
            for (int x = 0; x < grid.x; ++x) {
                const std::size_t t = static_cast<std::size_t>(y) * grid.x + x;
                if (tiles_[t] != last_[t]) changed = Unite(changed, {x * kTile, y * kTile, kTile, kTile});
            }
        // Edge tiles may overhang the view: in a height of 1300 the last row starts at 1280 and
        // keeps 20 pixels.
        changed.w = std::min(changed.w, view.x - changed.x);
        changed.h = std::min(changed.h, view.y - changed.y);
    }
    std::swap(tiles_, last_);
    return changed;
}

bool FrameWatch::Reaches(std::size_t index, const Painter::PixelArea& area) const {
    return index < reach_.size() && Overlap(reach_[index], area);
}

}  // namespace engine
