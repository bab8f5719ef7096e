#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// A short keyframe clip over an object's own child sprites, authored in code by the template that
// uses it. Each curve drives one property of one descendant (by path relative to the animated
// object, "" for the object itself); values between keys are interpolated linearly, sprite frames
// switch at their keys. Before the first key a curve holds its first value, after the last its last.
class AnimationClip {
public:
    enum class Property { Position, Scale, Rotation, Alpha, Frame };
    struct Key {
        float time = 0.f;
        glm::vec3 value{0.f};  // Rotation: z degrees in x; Alpha: in x
        std::string frame;     // Frame: the sprite shown from this key on
    };
    struct Curve {
        std::string path;
        Property property = Property::Position;
        std::vector<Key> keys;  // in time order
    };

    AnimationClip(std::string clipName, float clipDuration) : name(std::move(clipName)), duration(clipDuration) {}

    std::string name;
    float duration;
    std::vector<Curve> curves;

    AnimationClip& Position(const std::string& path, std::vector<std::pair<float, glm::vec3>> keys);
    AnimationClip& Scale(const std::string& path, std::vector<std::pair<float, glm::vec3>> keys);
    AnimationClip& Rotation(const std::string& path, std::vector<std::pair<float, float>> keys);
    AnimationClip& Alpha(const std::string& path, std::vector<std::pair<float, float>> keys);
    AnimationClip& Frames(const std::string& path, std::vector<std::pair<float, std::string>> keys);

    // Poses the object's parts as they are at `time` seconds into the clip.
    void Apply(GameObject& root, float time) const;
};

}  // namespace engine
