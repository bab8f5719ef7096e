#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips: one-shots that overlap freely, or one held clip (looping music).
class AudioSource : public Component {
public:
    bool loop = false;

    void OnDestroy() override;

    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void Play();  // restarts the held clip from the beginning
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // applies at once to the held clip

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.f;
    int channel_ = -1;
};

}  // namespace engine
