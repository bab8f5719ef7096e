/*
 * Plays through AudioDevice, keeping the held clip's channel in channel_ with -1 for none; Play
 * and SetClip stop that channel before going on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    Stop();
    if (clip_) channel_ = AudioDevice::Play(clip_->Chunk(), loop, volume_);
}

void AudioSource::Stop() {
    AudioDevice::Stop(channel_);
    channel_ = -1;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    // The returned channel is not stored, so channel_ stays with the held clip.
    if (clip) AudioDevice::Play(clip->Chunk(), false, volume_ * volumeScale);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    AudioDevice::SetChannelVolume(channel_, volume_);
}

}  // namespace engine
