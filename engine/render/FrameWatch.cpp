#include "engine/render/FrameWatch.h"

#include "engine/render/DrawSignature.h"
#include "engine/render/Drawable.h"

namespace engine {

bool FrameWatch::Changed(Painter& painter, const std::vector<DrawItem>& items) {
    dry_.clear();
    painter.BeginDry(dry_);
    for (const DrawItem& item : items) item.drawable->Draw(painter);
    painter.EndDry();
    std::size_t signature = Mix(0, painter.ViewSignature());
    for (const Painter::DryDraw& draw : dry_) signature = Mix(Mix(signature, draw.area), draw.signature);
    if (last_ == signature) return false;
    last_ = signature;
    return true;
}

}  // namespace engine
