#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <utility>

#include "engine/services/Log.h"

namespace engine {
namespace {
bool open = false;
bool toldSilent = false;
std::size_t playRequests = 0;
constexpr int kChannels = 32;

int ToMixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// libasound writes every card and plugin it fails to open to standard error, a screenful on a
// machine without sound; whether a device opened reaches us through SDL, which is what we log.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

bool AudioDevice::Open() {
    if (open) return true;
    snd_lib_error_set_handler(IgnoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Said even when not verbose, so a player without sound knows it is the machine, and said once.
        if (!std::exchange(toldSilent, true))
            Log::Error(std::string("no audio device, running silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open = true;
    return true;
}

void AudioDevice::Close() {
    if (!open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool AudioDevice::IsOpen() { return open; }

int AudioDevice::Play(Mix_Chunk* chunk, bool loop, float volume) {
    ++playRequests;
    if (!open || !chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
    return channel;
}

void AudioDevice::SetChannelVolume(int channel, float volume) {
    if (open && channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

void AudioDevice::Stop(int channel) {
    if (open && channel >= 0) Mix_HaltChannel(channel);
}

bool AudioDevice::IsPlaying(int channel) { return open && channel >= 0 && Mix_Playing(channel) != 0; }

std::size_t AudioDevice::PlayRequests() { return playRequests; }

}  // namespace engine
