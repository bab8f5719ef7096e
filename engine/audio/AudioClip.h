#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// Decoded sound data. Loaded by resource path: "AudioClip/Sound/X" is assets/sounds/X.wav and
// "AudioClip/Music/X" is assets/music/X.ogg (Ogg Vorbis).
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {}
    std::string name_;
    Mix_Chunk* chunk_;  // null when no audio device is open: the clip is known but silent
};

}  // namespace engine
