/*
 * Holds keyed curves and poses a tree of game objects from them. The builder methods each append
 * one curve for a child path and return the clip, so calls can be chained. Apply then samples
 * every curve at the given time and writes the result into the part it names; it keeps no playback
 * state, so times may come in any order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

AnimationClip::Curve VectorCurve(const std::string& path, AnimationClip::Property property,
                                 const std::vector<std::pair<float, glm::vec3>>& keys) {
    AnimationClip::Curve curve{path, property, {}};
    for (const auto& [time, value] : keys) curve.keys.push_back({time, value, {}});
    return curve;
}

// The number travels in x, so scalar and vector curves share one key type and one interpolation.
AnimationClip::Curve ScalarCurve(const std::string& path, AnimationClip::Property property,
                                 const std::vector<std::pair<float, float>> keys) {
    AnimationClip::Curve curve{path, property, {}};
    for (const auto& [time, value] : keys) curve.keys.push_back({time, glm::vec3(value, 0.f, 0.f), {}});
    return curve;
}

// The key in force at `time` and how far it is towards the next.
std::pair<std::size_t, float> Locate(const std::vector<AnimationClip::Key>& keys, float time) {
    if (time <= keys.front().time) return {0, 0.f};
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (time < keys[i + 1].time) {
            const float span = keys[i + 1].time - keys[i].time;
            return {i, span > 0.f ? (time - keys[i].time) / span : 0.f};
        }
    }
    return {keys.size() - 1, 0.f};
}

}  // namespace

AnimationClip& AnimationClip::Position(const std::string& path, std::vector<std::pair<float, glm::vec3>> keys) {
    curves.push_back(VectorCurve(path, Property::Position, keys));
    return *this;
}

AnimationClip& AnimationClip::Scale(const std::string& path, std::vector<std::pair<float, glm::vec3>> keys) {
    curves.push_back(VectorCurve(path, Property::Scale, keys));
    return *this;
}

AnimationClip& AnimationClip::Rotation(const std::string& path, std::vector<std::pair<float, float>> keys) {
    curves.push_back(ScalarCurve(path, Property::Rotation, keys));
    return *this;
}

AnimationClip& AnimationClip::Alpha(const std::string& path, std::vector<std::pair<float, float>> keys) {
    curves.push_back(ScalarCurve(path, Property::Alpha, keys));
    return *this;
}

AnimationClip& AnimationClip::Frames(const std::string& path, std::vector<std::pair<float, std::string>> keys) {
    Curve curve{path, Property::Frame, {}};
    for (auto& [time, frame] : keys) curve.keys.push_back({time, glm::vec3(0.f), std::move(frame)});
    curves.push_back(std::move(curve));
    return *this;
}

// Curves run in the order they were added, so the later of two on the same part and property wins.
// A curve without keys, or whose part is not found, is skipped.
void AnimationClip::Apply(GameObject& root, float time) const {
    for (const Curve& curve : curves) {
        if (curve.keys.empty()) continue;
        // An empty path means the root itself.
        GameObject* part = curve.path.empty() ? &root : root.FindChild(curve.path);
        if (!part) continue;
        const auto [index, fraction] = Locate(curve.keys, time);
        const Key& key = curve.keys[index];
        const glm::vec3 value =
            index + 1 < curve.keys.size() ? glm::mix(key.value, curve.keys[index + 1].value, fraction) : key.value;
        Transform& t = part->transform;
        switch (curve.property) {
            case Property::Position: t.localPosition = value; break;
            case Property::Scale: t.localScale = value; break;
            // Angles are mixed as plain numbers, so going from 350 to 10 turns back through 180.
            case Property::Rotation: t.localEulerAngles.z = value.x; break;
            case Property::Alpha:
                if (auto* sprite = part->GetComponent<SpriteRenderer>()) sprite->color.a = value.x;
                break;
            case Property::Frame:
                // Pictures are not mixed: each stays until the time of the next key.
                if (auto* sprite = part->GetComponent<SpriteRenderer>()) sprite->sprite = key.frame;
                break;
        }
    }
}

}  // namespace engine
