/*
 * Draws one frame: sets the view from the main camera, clears to opaque black, lays out the
 * canvases and draws the collected items in list order, so later ones cover earlier ones.
 */
#include "engine/WorldRenderer.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"
#include "engine/Painter.h"
#include "engine/Screen.h"

namespace engine {

void WorldRenderer::Render(Painter& painter) {
    const Camera* camera = Camera::Main();
    // Without a camera the view centres on the world origin.
    const glm::vec2 centre = camera ? glm::vec2(camera->transform().GetPosition()) : glm::vec2(0.f);
    painter.SetView(centre, Canvas::ViewPixelsPerUnit(), {Screen::width, Screen::height});
    painter.Clear({0.f, 0.f, 0.f, 1.f});
    Canvas::LayoutAll();
    for (const DrawItem& item : DrawList::Collect()) item.drawable->Draw(painter);
}

}  // namespace engine
