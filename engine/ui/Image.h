#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over its rect, or a part of it for progress bars and timers: filled
// horizontally (origin 0 left, 1 right), vertically (0 bottom, 1 top) or radially around the
// centre (origin 0 bottom, 1 right, 2 top, 3 left). A sliced image keeps the sprite's border
// (from the asset index) at its size while the edges and centre stretch, so a card or button can
// take any size; a sprite without a border, and a part filled, are stretched whole.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    std::string sprite;  // empty draws nothing
    bool sliced = false;
    Fill fill = Fill::None;
    float fillAmount = 1.f;  // 0 .. 1
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Draw(Painter& painter) const override;
};

}  // namespace engine
