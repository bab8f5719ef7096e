/*
 * Measures the game's real audio files instead of playing them: total size, length, the jump at
 * the loop point and loudness against the effects. Each test decodes BGM.ogg afresh into one float
 * vector per channel, so the tests share no state and run in any order. A file that will not open
 * decodes to zero channels, so each test asserts the channel count before it indexes the samples.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kMusicDir = fs::path(MEADOWPOP_ASSET_DIR) / "music";

struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<std::vector<float>> samples;  // one vector per channel
};

// Gives back the default Decoded, with no channels, when the file cannot be opened.
Decoded DecodeOgg(const fs::path& file) {
    Decoded out;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return out;
    const vorbis_info* info = ov_info(&vf, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    out.samples.resize(static_cast<std::size_t>(out.channels));
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float returns samples per channel, 0 at the end and a negative number on an error,
    // so a damaged stream also ends the loop and shows as shorter music. The pcm buffers belong to
    // the decoder and last only until the next read, hence the copy.
    for (long n; (n = ov_read_float(&vf, &pcm, 4096, &section)) > 0;)
        for (int c = 0; c < out.channels; ++c) out.samples[static_cast<std::size_t>(c)].insert(
            out.samples[static_cast<std::size_t>(c)].end(), pcm[c], pcm[c] + n);
    ov_clear(&vf);
    return out;
}

// Needs a count above zero and a range inside the vector; neither is checked here.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// Takes a ratio of amplitudes, not of powers, hence 20 and not 10: twice the amplitude is about 6
// dB.
double Decibels(double ratio) { return 20 * std::log10(ratio); }

TEST(MusicTest, TheMusicPlaysTwoMinutesBeforeItLoopsAndAllOfItFitsInTwoMegabytes) {
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kMusicDir)) bytes += entry.file_size();
    EXPECT_LT(bytes, 2u * 1024 * 1024);
    const Decoded music = DecodeOgg(kMusicDir / "BGM.ogg");
    ASSERT_EQ(music.channels, 2);
    ASSERT_EQ(music.rate, 44100);
    EXPECT_GE(static_cast<double>(music.samples[0].size()) / music.rate, 120.0);
}

// Played in a loop, the last sample is followed by the first. A click is a step there several times
// the music's usual step from one sample to the next around the seam.
TEST(MusicTest, TheLoopHasNoStepAtItsSeam) {
    const Decoded music = DecodeOgg(kMusicDir / "BGM.ogg");
    ASSERT_EQ(music.channels, 2);
    const auto around = static_cast<std::size_t>(music.rate / 50);  // 20 ms each side
    for (const std::vector<float>& channel : music.samples) {
        // Keeps the stretches at the head and the tail apart, and the indexes counted back from
        // the end in range.
        ASSERT_GT(channel.size(), 2 * around);
        std::vector<float> steps;
        // At 44100 Hz `around` is 882, so this gathers 881 steps from each end; the seam's own
        // step is not among them.
        for (std::size_t i = 1; i < around; ++i) {
            steps.push_back(std::fabs(channel[i] - channel[i - 1]));
            steps.push_back(std::fabs(channel[channel.size() - i] - channel[channel.size() - i - 1]));
        }
        // The median, unlike a mean, is hardly moved by a few sharp steps.
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        const float usual = steps[steps.size() / 2];
        const float seam = std::fabs(channel.front() - channel.back());
        EXPECT_LE(seam, 3 * usual) << "the seam steps by " << seam << ", the music around it by " << usual;
    }
}

// Effects stand out over the music at the same volume setting, but neither drowns the other: the
// music's level sits 4 to 10 dB under the effects' loudest tenth of a second.
TEST(MusicTest, TheMusicSitsAFewDecibelsUnderTheSoundEffects) {
    std::vector<double> effects;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(MEADOWPOP_ASSET_DIR) / "sounds")) {
        SDL_AudioSpec wav;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_TRUE(SDL_LoadWAV(entry.path().string().c_str(), &wav, &buffer, &length)) << entry.path();
        ASSERT_EQ(wav.format, AUDIO_S16LSB);
        // The length is in bytes and a sample takes two; the channels stay interleaved, which Rms
        // does not mind.
        std::vector<float> samples(length / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(reinterpret_cast<const Sint16*>(buffer)[i]) / 32768.f;
        SDL_FreeWAV(buffer);
        // 4410 frames are a tenth of a second at 44100 Hz; a shorter effect is measured whole, in
        // one pass.
        const std::size_t window = std::min<std::size_t>(samples.size(), 4410u * wav.channels);
        double loudest = 0;
        for (std::size_t at = 0; at + window <= samples.size(); at += window / 4)
            loudest = std::max(loudest, Rms(samples, at, window));
        effects.push_back(loudest);
    }
    ASSERT_FALSE(effects.empty());
    // The median effect stands for them all, so one very loud or very quiet file does not shift
    // the target.
    std::nth_element(effects.begin(), effects.begin() + effects.size() / 2, effects.end());
    const double effect = effects[effects.size() / 2];

    const Decoded music = DecodeOgg(kMusicDir / "BGM.ogg");
    ASSERT_EQ(music.channels, 2);
    const double level = (Rms(music.samples[0], 0, music.samples[0].size()) +
                          Rms(music.samples[1], 0, music.samples[1].size())) / 2;
    const double under = Decibels(effect / level);
    EXPECT_GE(under, 4.0) << "music " << Decibels(level) << " dBFS, effects " << Decibels(effect) << " dBFS";
    EXPECT_LE(under, 10.0) << "music " << Decibels(level) << " dBFS, effects " << Decibels(effect) << " dBFS";
}

}  // namespace
