#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace engine {

// Tells whether a frame would put on the view just what the frame last drawn did, by going through
// it without drawing: every draw's place and everything that decides its pixels, down to which
// pixels each texture holds. A screen left alone is then neither drawn nor shown again.
class FrameWatch {
public:
    // True when `items`, drawn by `painter` over its view, would differ from the last frame this
    // watch let through (and always for the first); the frame then counts as drawn.
    bool Changed(Painter& painter, const std::vector<DrawItem>& items);
    // The next frame counts as changed, whatever it shows: the window lost what it showed.
    void Forget() { last_.reset(); }

private:
    std::optional<std::size_t> last_;
    // Kept between frames, so a frame allocates nothing for it.
    std::vector<Painter::DryDraw> dry_;
};

}  // namespace engine
