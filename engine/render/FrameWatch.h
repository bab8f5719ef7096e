#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace engine {

// Tells where a frame would put on the view other pixels than the frame last drawn did, by going
// through it without drawing. The view is cut into tiles, and each tile folds every draw that
// reaches into it, in drawing order: its place and everything that decides its pixels, down to
// which pixels each texture holds. A tile whose fold is unchanged keeps its pixels, so a screen left
// alone is neither drawn nor shown again, and a pulsing icon costs only the tiles around it.
class FrameWatch {
public:
    // The view pixels where drawing `items` now would change the view as the last frame this watch
    // let through left it, as whole tiles united into one rectangle: the whole view the first time,
    // nothing (zero size) when the frame would change nothing. The frame then counts as drawn.
    Painter::PixelArea Changes(Painter& painter, const std::vector<DrawItem>& items);
    // After Changes: whether item `index` of that frame draws anything into `area`.
    bool Reaches(std::size_t index, const Painter::PixelArea& area) const;
    // The next frame counts as changed all over, whatever it shows: the view lost its pixels.
    void Forget() { last_.clear(); }

private:
    static constexpr int kTile = 80;

    glm::ivec2 grid_{0};
    // Each tile's fold this frame and in the frame last let through (empty: none known).
    std::vector<std::size_t> tiles_, last_;
    // Kept between frames, so a frame allocates nothing for them.
    std::vector<Painter::DryDraw> dry_;
    // Each item's draws united; zero size for an item that draws nothing.
    std::vector<Painter::PixelArea> reach_;
};

}  // namespace engine
