#pragma once
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

// Plays the effect's keyframe clip from its start each time the effect is taken from its pool and
// shown, so a pooled effect never opens on the pose it was put away in.
class EffectClip : public engine::Component {
public:
    std::string clipName = "play";
    bool loop = false;

    void OnEnable() override;

    // Gives `root` the clip and the player that starts it on every showing.
    static void Attach(engine::GameObject& root, engine::AnimationClip clip, bool loop = false);
};
