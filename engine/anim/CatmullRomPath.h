#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A smooth curve through every given point (uniform Catmull-Rom, the ends continued straight), sampled
// into a polyline so that it can be followed at constant speed.
class CatmullRomPath {
public:
    // `points` holds at least one point.
    CatmullRomPath(std::vector<glm::vec3> points, int segmentsPerSpan);

    // The point at `fraction` (clamped to 0..1) of the polyline's length; 0 is the first point, 1 the last.
    glm::vec3 PointAt(float fraction) const;
    float Length() const { return lengths_.back(); }

private:
    std::vector<glm::vec3> samples_;
    std::vector<float> lengths_;  // along the polyline up to each sample
};

}  // namespace engine
