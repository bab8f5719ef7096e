#pragma once

namespace engine {

class Painter;

// Something drawn in the sorted pass of a frame: world renderers and UI graphics alike.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(Painter& painter) const = 0;
    // Drawn the same frame after frame (a board's cells and outlines): worth keeping as pixels.
    virtual bool IsStill() const { return false; }
};

}  // namespace engine
