#pragma once

namespace engine {

class Painter;

// Something drawn in the sorted pass of a frame: world renderers and UI graphics alike.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(Painter& painter) const = 0;
};

}  // namespace engine
