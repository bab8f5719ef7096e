#include "Bleed.h"

#include <cstddef>
#include <utility>

namespace art {

void BleedIntoTransparent(std::vector<std::uint8_t>& rgba, int width, int height, int depth) {
    // Steps from the nearest visible pixel: 0 for visible ones, kFar for pixels not reached yet.
    constexpr std::uint8_t kFar = 255;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<std::uint8_t> steps(count, kFar);
    bool anyVisible = false, anyClear = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (rgba[i * 4 + 3] != 0) {
            steps[i] = 0;
            anyVisible = true;
        } else {
            anyClear = true;
        }
    }
    if (!anyVisible || !anyClear) return;

    // Calls `visit(neighbour)` for the eight neighbours of pixel `i` that lie inside the sprite.
    auto forNeighbours = [&](std::size_t i, auto&& visit) {
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx || dy) && nx >= 0 && nx < width && ny >= 0 && ny < height)
                    visit(static_cast<std::size_t>(ny) * width + nx);
            }
    };

    std::vector<std::size_t> ring;
    for (std::size_t i = 0; i < count; ++i) {
        if (steps[i] != kFar) continue;
        bool nearVisible = false;
        forNeighbours(i, [&](std::size_t n) { nearVisible = nearVisible || steps[n] == 0; });
        if (nearVisible) ring.push_back(i);
    }
    for (std::size_t i : ring) steps[i] = 1;
    for (int step = 1; step <= depth && !ring.empty(); ++step) {
        // Every neighbour nearer than this ring is final, so the ring can be filled in place.
        for (std::size_t i : ring) {
            std::uint32_t sum[3] = {0, 0, 0}, weight = 0;
            forNeighbours(i, [&](std::size_t n) {
                if (steps[n] >= step) return;
                const std::uint32_t w = steps[n] == 0 ? rgba[n * 4 + 3] : 1;
                for (int c = 0; c < 3; ++c) sum[c] += rgba[n * 4 + c] * w;
                weight += w;
            });
            for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + weight / 2) / weight);
        }
        if (step == depth) break;
        std::vector<std::size_t> next;
        for (std::size_t i : ring)
            forNeighbours(i, [&](std::size_t n) {
                if (steps[n] != kFar) return;
                steps[n] = static_cast<std::uint8_t>(step + 1);
                next.push_back(n);
            });
        ring = std::move(next);
    }
}

}  // namespace art
