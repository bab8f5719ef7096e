/*
 * Puts one frame together: the view is centred on the main camera, the canvases are laid out, and
 * the collected draw items go through the painter's still cache before the frame is ended.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/StillCache.h"
#include "engine/ui/Canvas.h"

namespace engine {

void WorldRenderer::Render(Painter& painter) {
    const Camera* camera = Camera::Main();
    // Without a main camera the view centres on the world origin.
    const glm::vec2 centre = camera ? glm::vec2(camera->transform().GetPosition()) : glm::vec2(0.f);
    painter.SetView(centre, Canvas::ViewPixelsPerUnit(), {Screen::width, Screen::height});
    painter.Clear({0.f, 0.f, 0.f, 1.f});
    Canvas::LayoutAll();
    painter.Stills().Draw(painter, DrawList::Collect());
    painter.EndFrame();
}

}  // namespace engine
