#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/text/TextAnchor.h"

namespace engine {

// Places the active children of its rect in a grid of equal cells, row by row from the top left,
// `columns` to a row. The block of cells sits inside the padding by `childAlignment`.
class GridLayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    };

    glm::vec2 cellSize{100.f};
    glm::vec2 spacing{0.f};
    int columns = 1;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sets the children's anchors, size and position (the canvas calls it at every layout of an
    // active tree, and the grid itself whenever it becomes active: a list filled while hidden shows
    // in order at once).
    void Arrange();
    void OnEnable() override { Arrange(); }
    // The height the rows need, padding included: what a scrolled content rect should be given.
    float PreferredHeight() const;

private:
    friend class Canvas;
    // The cells of a rect of `size`; `applyCells` lays each one out at once, which the canvas's
    // pass leaves to the children it reaches next.
    void Arrange(glm::vec2 size, bool applyCells);
    int ActiveChildren() const;
};

}  // namespace engine
