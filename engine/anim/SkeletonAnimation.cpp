/*
 * Keeps a playhead per track and poses the object from it on every Advance. Clips are looked up by
 * name when an animation is set or queued, and from then on entries refer to them by pointer, so
 * clips must be added first. Advance moves each track's time, hands over to queued entries that
 * are due, reports completions and then applies the pose. Tracks are visited in rising number,
 * which is what lets a higher one overwrite a lower one.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::AddClip(AnimationClip clip) { clips_.push_back(std::move(clip)); }

// The first clip added under a name wins; a later one of the same name is not found.
const AnimationClip* SkeletonAnimation::Find(const std::string& name) const {
    for (const AnimationClip& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool SkeletonAnimation::HasClip(const std::string& name) const { return Find(name) != nullptr; }

// An unknown name leaves the track as it was, queue included.
bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    const AnimationClip* clip = Find(name);
    if (!clip) return false;
    Track& t = tracks_[track];
    t.queue.clear();
    t.current = {clip, loop, 0.f, 0.f, false};
    t.playing = true;
    // Shows the first pose now, without waiting for the next Advance.
    clip->Apply(*gameObject, 0.f);
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const AnimationClip* clip = Find(name);
    if (!clip) return false;
    Track& t = tracks_[track];
    // The wait counts from the first entry queued on an empty track; further entries must not
    // restart it.
    if (!t.playing && t.queue.empty()) t.idle = 0.f;
    t.queue.push_back({clip, loop, delay, 0.f, false});
    return true;
}

void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }

std::string SkeletonAnimation::CurrentAnimation(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.playing ? it->second.current.clip->name : std::string();
}

// For a previous clip of 2 s, a delay of 0.5 starts the next at 0.5 s, 0 at 2 s and -0.5 at 1.5 s.
float SkeletonAnimation::StartTime(const Entry& previous, const Entry& next) const {
    return next.delay > 0.f ? next.delay : previous.clip->duration + next.delay;
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime * timeScale); }

void SkeletonAnimation::Advance(float seconds) {
    for (auto& [index, track] : tracks_) {
        if (!track.playing) {
            if (track.queue.empty()) continue;
            track.idle += seconds;
            if (track.idle < std::max(track.queue.front().delay, 0.f)) continue;
            track.current = track.queue.front();
            // Time beyond the delay goes into the clip: a delay of 1 s noticed at 1.02 s starts it
            // at 0.02 s.
            track.current.time = track.idle - std::max(track.queue.front().delay, 0.f);
            track.queue.pop_front();
            track.playing = true;
        } else {
            track.current.time += seconds;
        }
        // Hand over to queued animations whose start has come, carrying the time left over.
        while (!track.queue.empty() && track.current.time >= StartTime(track.current, track.queue.front())) {
            const float over = track.current.time - StartTime(track.current, track.queue.front());
            // A one-shot clip that already reached its end has reported it, and the flag prevents
            // a second report.
            if (!track.current.completed) onComplete.Invoke(index, track.current.clip->name);
            track.current = track.queue.front();
            track.current.time = over;
            track.queue.pop_front();
        }
        Entry& entry = track.current;
        const float duration = entry.clip->duration;
        float pose = entry.time;
        if (entry.loop && duration > 0.f) {
            const float loops = std::floor(entry.time / duration);
            const float before = std::floor((entry.time - seconds) / duration);
            // With a duration of 1 s, a step of 0.5 s to 2.25 s goes from loop 1 to loop 2,
            // reports once and poses at 0.25 s. After a hand-over the time before the step can be
            // negative, which counts as loop -1; the second test stops that from reporting a loop
            // that never ended.
            if (loops > before && entry.time >= duration) onComplete.Invoke(index, entry.clip->name);
            pose = entry.time - loops * duration;
        } else if (entry.time >= duration) {
            pose = duration;
            if (!entry.completed) {
                entry.completed = true;
                onComplete.Invoke(index, entry.clip->name);
            }
        }
        entry.clip->Apply(*gameObject, pose);
    }
}

}  // namespace engine
