#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where the view is shown inside an output of another size: as large as it fits whole, centred,
// with bars on the two other sides.
struct Letterbox {
    glm::vec2 origin{0.f};  // output pixels
    float scale = 1.f;      // output pixels per view pixel
    glm::vec2 size{0.f};    // output pixels

    static Letterbox Fit(glm::ivec2 view, glm::ivec2 output);
    // An output pixel in view pixels (outside the view when it falls on a bar).
    glm::vec2 ToView(glm::vec2 outputPixel) const { return (outputPixel - origin) / scale; }
};

}  // namespace engine
