#pragma once
#include <cstddef>

struct Mix_Chunk;

namespace engine {

// The mixer. Without an audio device (CI, servers) it runs silent: everything is accepted and
// counted, nothing is heard.
class AudioDevice {
public:
    static bool Open();
    static void Close();
    static bool IsOpen();

    // Returns the mixer channel, or -1 when nothing could be played.
    static int Play(Mix_Chunk* chunk, bool loop, float volume);
    static void SetChannelVolume(int channel, float volume);
    static void Stop(int channel);
    static bool IsPlaying(int channel);

    // Every play request, heard or not; lets tests check what sounded.
    static std::size_t PlayRequests();
};

}  // namespace engine
