#include "engine/render/WorldRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameWatch.h"
#include "engine/render/Painter.h"
#include "engine/render/StillCache.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool WorldRenderer::Render(Painter& painter, FrameWatch* watch) {
    const Camera* camera = Camera::Main();
    const glm::vec2 centre = camera ? glm::vec2(camera->transform().GetPosition()) : glm::vec2(0.f);
    painter.SetView(centre, Canvas::ViewPixelsPerUnit(), {Screen::width, Screen::height});
    Canvas::LayoutAll();
    const std::vector<DrawItem>& items = DrawList::Collect();
    if (watch && !watch->Changed(painter, items)) return false;
    painter.Clear({0.f, 0.f, 0.f, 1.f});
    painter.Stills().Draw(painter, items);
    painter.EndFrame();
    return true;
}

}  // namespace engine
