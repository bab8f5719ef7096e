#pragma once
#include <vector>

#include <glm/glm.hpp>

// Paths for things that fly across the screen.
class MyTool {
public:
    // `smooth` points on an arc from `startPos` to `endPos` (exactly those two at the ends). The arc
    // turns about a centre (1 - `bend`) chord lengths to one side of the chord's middle, so `bend`
    // near 1 gives almost a half circle and 0 a flat arc; `isDeasil` runs it clockwise as seen from the
    // camera (left to right bulges up). Needs `smooth` >= 2 and `bend` < 1.
    static std::vector<glm::vec3> GetLerpCurve(glm::vec3 startPos, glm::vec3 endPos, float bend, int smooth,
                                               bool isDeasil);
};
