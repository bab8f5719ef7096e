/*
 * Restarts a named clip on the object's skeleton whenever the object is enabled; Attach sets up
 * both components.
 */
#include "game/fx/EffectClip.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void EffectClip::OnEnable() {
    if (auto* skeleton = GetComponent<engine::SkeletonAnimation>()) skeleton->SetAnimation(0, clipName, loop);
}

void EffectClip::Attach(engine::GameObject& root, engine::AnimationClip clip, bool loop) {
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
    auto* player = root.AddComponent<EffectClip>();
    // The name is copied before the clip is moved into the skeleton below.
    player->clipName = clip.name;
    player->loop = loop;
    skeleton->AddClip(std::move(clip));
}
