/*
 * Samples a smooth curve into a polyline once, in the constructor, and then answers position
 * queries by length travelled. The samples and their running lengths share one index, so a search
 * in the lengths leads straight to the two samples to mix.
 */
#include "engine/anim/CatmullRomPath.h"

#include <algorithm>

namespace engine {
namespace {

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the way between them.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int segmentsPerSpan) {
    // A point repeated in a row would make its span loop back on itself.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const std::size_t n = points.size();
    const int segments = std::max(segmentsPerSpan, 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // An end span lacks a neighbour, so one is mirrored: for points 0 and 10 it lies at -10.
        const glm::vec3 before = i > 0 ? points[i - 1] : 2.f * points[0] - points[1];
        const glm::vec3 after = i + 2 < n ? points[i + 2] : 2.f * points[n - 1] - points[n - 2];
        samples_.push_back(points[i]);
        for (int s = 1; s < segments; ++s)
            samples_.push_back(CatmullRom(before, points[i], points[i + 1], after, float(s) / float(segments)));
    }
    // Each span adds its start but not its end, so the last point is still due. A lone point
    // becomes the only sample.
    samples_.push_back(points.back());

    lengths_.push_back(0.f);
    for (std::size_t i = 1; i < samples_.size(); ++i)
        lengths_.push_back(lengths_.back() + glm::distance(samples_[i - 1], samples_[i]));
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
    if (fraction >= 1.f || samples_.size() == 1) return samples_.back();
    if (fraction <= 0.f) return samples_.front();
    const float distance = fraction * Length();
    // The first length is 0 and upper_bound looks for a greater one, so i is at least 1 and i - 1
    // is valid. With lengths 0, 2, 6 and fraction 0.5, distance 3 gives i = 2 and t = 0.25.
    const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    const std::size_t i = std::min<std::size_t>(std::size_t(next - lengths_.begin()), samples_.size() - 1);
    const float segment = lengths_[i] - lengths_[i - 1];
    const float t = segment > 0.f ? (distance - lengths_[i - 1]) / segment : 1.f;
    return glm::mix(samples_[i - 1], samples_[i], t);
}

}  // namespace engine
