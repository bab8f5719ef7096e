#pragma once

namespace engine {

class Painter;

// Draws one frame of the world as the main camera sees it: lays out the canvases, then draws every
// renderer and UI graphic in sorted order over a black background.
class WorldRenderer {
public:
    static void Render(Painter& painter);
};

}  // namespace engine
