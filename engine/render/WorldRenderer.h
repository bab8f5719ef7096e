#pragma once

namespace engine {

class FrameWatch;
class Painter;

// Draws one frame of the world as the main camera sees it: lays out the canvases, then draws every
// renderer and UI graphic in sorted order over a black background.
class WorldRenderer {
public:
    // With a `watch`, a frame that would show just what the watch last let through is not drawn.
    // True when the frame was drawn.
    static bool Render(Painter& painter, FrameWatch* watch = nullptr);
};

}  // namespace engine
