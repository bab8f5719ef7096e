/*
 * Draws a sprite over the element's rect, whole, sliced or partly filled. Draw settles the full
 * and empty cases first, then either cuts a straight strip or hands a polygon from RadialFan to
 * the painter. Positions and texture coordinates are cut by the same share, so a partial fill
 * reveals the sprite without squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The rect's points swept from the origin's direction through `amount` of a full turn, as a fan
// around the centre, with their texture coordinates.
void RadialFan(glm::vec2 min, glm::vec2 max, float amount, int origin, bool clockwise, std::vector<glm::vec2>& points,
               std::vector<glm::vec2>& uvs) {
    const glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    const float pi = std::numbers::pi_v<float>;
    const float start = (-0.5f + 0.5f * static_cast<float>(origin % 4)) * pi;  // bottom, right, top, left
    // Finds where a ray from the centre meets the rect's edge: the nearer of the vertical and
    // horizontal sides wins. The 1e30 stands in for a side the ray runs parallel to, avoiding a
    // division by nearly zero.
    auto along = [&](float angle) {
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                                 std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
        return centre + d * t;
    };
    std::vector<float> angles{start};
    // The corners the sweep passes, in sweep order.
    const float direction = clockwise ? -1.f : 1.f;
    for (const glm::vec2 corner : {half, glm::vec2(-half.x, half.y), -half, glm::vec2(half.x, -half.y)}) {
        // The corner's distance along the sweep. Adding two turns keeps fmod's argument positive:
        // from the top clockwise, a square's top right corner lies at pi / 4, inside a quarter
        // fill's pi / 2.
        const float offset = std::fmod((std::atan2(corner.y, corner.x) - start) * direction + 4.f * pi, 2.f * pi);
        if (offset > 0.f && offset < amount * 2.f * pi) angles.push_back(start + offset * direction);
    }
    // The start angle stays first; clockwise sweeps run through falling angles.
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return clockwise ? a > b : a < b; });
    angles.push_back(start + amount * 2.f * pi * direction);
    points = {centre};
    for (float angle : angles) points.push_back(along(angle));
    uvs.clear();
    for (const glm::vec2& p : points) uvs.push_back((p - min) / (max - min));
}

}  // namespace

void Image::Draw(Painter& painter) const {
    const SpriteTexture* texture = painter.Sprites().Get(sprite);
    if (!texture) return;
    const RectTransform& rect = Rect();
    glm::vec2 min = rect.RectMin(), max = rect.RectMax();
    const glm::mat4 toWorld = transform().LocalToWorld();
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    // A full fill takes the ordinary path, so a sliced image keeps its border at amount 1.
    if (fill == Fill::None || amount >= 1.f) {
        if (sliced && texture->border != glm::vec4(0.f))
            painter.DrawSliced(texture->texture, toWorld, min, max, DrawColour(), texture->border);
        else painter.DrawRect(texture->texture, toWorld, min, max, DrawColour());
        return;
    }
    // RadialFan divides by the rect's size, so an empty rect must stop here.
    if (amount <= 0.f || max.x <= min.x || max.y <= min.y) return;
    if (fill == Fill::Radial) {
        std::vector<glm::vec2> points, uvs;
        RadialFan(min, max, amount, fillOrigin, fillClockwise, points, uvs);
        painter.DrawPolygon(texture->texture, toWorld, points, uvs, DrawColour());
        return;
    }
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    glm::vec2 uvMin(0.f), uvMax(1.f);
    // Origin 0 keeps the min side, other values the max side. For -100 to 100 at 0.25 that is -100
    // to -50 with texture 0 to 0.25, or 50 to 100 with 0.75 to 1.
    if (fillOrigin == 0) {
        max[axis] = min[axis] + (max[axis] - min[axis]) * amount;
        uvMax[axis] = amount;
    } else {
        min[axis] = max[axis] - (max[axis] - min[axis]) * amount;
        uvMin[axis] = 1.f - amount;
    }
    painter.DrawRect(texture->texture, toWorld, min, max, DrawColour(), uvMin, uvMax);
}

}  // namespace engine
