#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Plays named clips on numbered tracks: one animation at a time per track, once or looping,
// with more queued after it. Higher tracks are applied after lower ones, so they win where both
// move the same part. A clip that ends without looping holds its last pose.
class SkeletonAnimation : public Component {
public:
    float timeScale = 1.f;
    // The animation that ended (a looping one: at the end of each loop), with its track.
    Event<int, std::string> onComplete;

    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const;

    // Plays at once on the track, dropping what it played and had queued; false for an unknown name.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last animation: a positive delay counts from that animation's
    // start, zero or less from its end (its first loop's end when it loops). Plays at once on an
    // empty track after the delay.
    bool AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    // The animation the track plays now; "" when none.
    std::string CurrentAnimation(int track) const;

    void Update() override;
    // Advances every track by `seconds` of clip time and poses the parts.
    void Advance(float seconds);

private:
    struct Entry {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        float delay = 0.f;
        float time = 0.f;
        bool completed = false;
    };
    struct Track {
        Entry current;
        bool playing = false;
        float idle = 0.f;  // time spent empty, for a queued delay
        std::deque<Entry> queue;
    };
    const AnimationClip* Find(const std::string& name) const;
    float StartTime(const Entry& previous, const Entry& next) const;

    std::deque<AnimationClip> clips_;  // a deque: entries keep pointers to clips added earlier
    std::map<int, Track> tracks_;
};

}  // namespace engine
