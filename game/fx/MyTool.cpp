#include "game/fx/MyTool.h"

#include <cmath>

namespace {

// Turns the direction of `a` toward that of `b` at a constant angular rate in their plane while the
// length changes linearly.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    const float length = lengthA + (lengthB - lengthA) * t;
    if (lengthA == 0.f || lengthB == 0.f) return a + (b - a) * t;
    const glm::vec3 from = a / lengthA;
    const glm::vec3 to = b / lengthB;
    const float angle = std::acos(glm::clamp(glm::dot(from, to), -1.f, 1.f));
    const float sine = std::sin(angle);
    if (sine < 1e-6f) return glm::normalize(from + (to - from) * t) * length;  // parallel: no turn to make
    return (std::sin((1.f - t) * angle) * from + std::sin(t * angle) * to) / sine * length;
}

}  // namespace

std::vector<glm::vec3> MyTool::GetLerpCurve(glm::vec3 startPos, glm::vec3 endPos, float bend, int smooth,
                                            bool isDeasil) {
    const glm::vec3 middle = (startPos + endPos) * 0.5f;
    const glm::vec3 d = endPos - startPos;
    const glm::vec3 side = isDeasil ? glm::vec3(d.y, -d.x, d.z) : glm::vec3(-d.y, d.x, d.z);
    const glm::vec3 centre = middle + side * (1.f - bend);
    const glm::vec3 a = startPos - centre;
    const glm::vec3 b = endPos - centre;

    std::vector<glm::vec3> points;
    points.reserve(smooth);
    const float step = 1.f / float(smooth - 1);
    for (int i = 0; i < smooth; ++i) points.push_back(centre + Slerp(a, b, float(i) * step));
    // Rounding must not leave the flight a hair short of its ends.
    points.front() = startPos;
    points.back() = endPos;
    return points;
}
