// Colour for the fully transparent pixels of a sprite, so that linear filtering, which blends a
// visible edge with its transparent neighbours, blends with the edge's own colour and not black.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

// `rgba` holds width x height pixels of straight (not premultiplied) R, G, B, A bytes, rows
// top down. Every alpha-0 pixel up to `depth` pixels (8-neighbour steps) from a visible one takes
// the average colour of its neighbours one step nearer, visible ones weighted by their alpha; its
// alpha stays 0, so the picture looks the same unfiltered. `depth` is below 255.
void BleedIntoTransparent(std::vector<std::uint8_t>& rgba, int width, int height, int depth);

}  // namespace art
