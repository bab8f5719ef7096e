/*
 * Scales by the tighter axis and halves the leftover space: 100x200 in 300x200 gives scale 1 and
 * origin (100, 0).
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(glm::ivec2 view, glm::ivec2 output) {
    Letterbox box;
    // Empty sizes keep scale 1, so ToView never divides by zero here.
    if (view.x <= 0 || view.y <= 0 || output.x <= 0 || output.y <= 0) return box;
    box.scale = std::min(static_cast<float>(output.x) / view.x, static_cast<float>(output.y) / view.y);
    box.size = glm::vec2(view) * box.scale;
    box.origin = (glm::vec2(output) - box.size) * 0.5f;
    return box;
}

}  // namespace engine
