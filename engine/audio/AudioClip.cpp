/*
 * Turns a resource path into a sound file on disk and decodes it through SDL_mixer into a shared
 * clip. Load logs and returns null for an unknown prefix, a missing file or a failed decode.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {
// "AudioClip/Sound/ButtonClick" → <assets>/sounds/ButtonClick.wav
std::string FileOf(const std::string& resourcePath) {
    const std::string sound = "AudioClip/Sound/", music = "AudioClip/Music/";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (resourcePath.rfind(sound, 0) == 0)
        return Resources::AssetDir() + "/sounds/" + resourcePath.substr(sound.size()) + ".wav";
    if (resourcePath.rfind(music, 0) == 0)
        return Resources::AssetDir() + "/music/" + resourcePath.substr(music.size()) + ".ogg";
    return {};
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    const std::string file = FileOf(resourcePath);
    if (file.empty() || !std::filesystem::exists(file)) {
        Log::Error("no audio clip at " + resourcePath);
        return nullptr;
    }
    const std::string name = resourcePath.substr(resourcePath.rfind('/') + 1);
    Mix_Chunk* chunk = nullptr;
    if (AudioDevice::IsOpen()) {
        chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::Error("cannot decode " + file + ": " + Mix_GetError());
            return nullptr;
        }
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AudioClip>(new AudioClip(name, chunk));
}

AudioClip::~AudioClip() {
    // A clip loaded without a device has no chunk to free.
    if (chunk_ && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
}

}  // namespace engine
