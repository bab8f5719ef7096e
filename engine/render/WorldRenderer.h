#pragma once
#include "engine/render/Painter.h"

namespace engine {

class FrameWatch;

// Draws one frame of the world as the main camera sees it: lays out the canvases, then draws every
// renderer and UI graphic in sorted order over a black background.
class WorldRenderer {
public:
    // With a `watch`, only the part of the view the watch finds changed is drawn, and nothing when
    // the frame would show just what the view holds. Answers the view pixels drawn (zero size: none).
    static Painter::PixelArea Render(Painter& painter, FrameWatch* watch = nullptr);
};

}  // namespace engine
