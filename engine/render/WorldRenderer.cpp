/*
 * Renders one frame in a fixed order: set the view from the main camera, lay out the canvases,
 * collect the sorted items, then draw. The watch compares those items with what the view holds and
 * decides between no drawing, a clipped redraw and a full one. Only the full redraw goes through
 * the still cache.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameWatch.h"
#include "engine/render/StillCache.h"
#include "engine/ui/Canvas.h"

namespace engine {

Painter::PixelArea WorldRenderer::Render(Painter& painter, FrameWatch* watch) {
    const Camera* camera = Camera::Main();
    const glm::vec2 centre = camera ? glm::vec2(camera->transform().GetPosition()) : glm::vec2(0.f);
    painter.SetView(centre, Canvas::ViewPixelsPerUnit(), {Screen::width, Screen::height});
    Canvas::LayoutAll();
    const std::vector<DrawItem>& items = DrawList::Collect();
    const Painter::PixelArea whole{0, 0, Screen::width, Screen::height};
    const Painter::PixelArea changed = watch ? watch->Changes(painter, items) : whole;
    if (changed.w <= 0 || changed.h <= 0) return {};
    const glm::vec4 black{0.f, 0.f, 0.f, 1.f};
    // Past half the view the whole frame draws about as fast, and its still runs are kept.
    if (changed.w * changed.h * 2 > whole.w * whole.h) {
        painter.Clear(black);
        painter.Stills().Draw(painter, items);
        painter.EndFrame();
        return whole;
    }
    painter.SetClip(&changed);
    painter.Clear(black);
    // The watch is not null here: without one the whole view counts as changed and was drawn
    // above.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (watch->Reaches(i, changed)) items[i].drawable->Draw(painter);
    painter.SetClip(nullptr);
    painter.EndFrame();
    return changed;
}

}  // namespace engine
