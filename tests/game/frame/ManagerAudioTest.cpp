/*
 * Checks how the audio manager stores volumes, applies them and starts clips. Sounds are judged by
 * the number of play requests that reach the audio device, so nothing has to be heard. That
 * counter is compared before and after an action, not against zero.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/services/Prefs.h"
#include "game/frame/ManagerAudio.h"
#include "support/GameHarness.h"

namespace {

class ManagerAudioTest : public ::testing::Test {
protected:
    GameHarness game;
    ManagerAudio& Audio() { return *ManagerAudio::Instance(); }
};

TEST_F(ManagerAudioTest, VolumesReadOneFromAnEmptyStoreAndAreKept) {
    EXPECT_EQ(Audio().GetSoundVolume(), 1.f);
    EXPECT_EQ(Audio().GetMusicVolume(), 1.f);
    Audio().SetSoundVolume(0.25f);
    Audio().SetMusicVolume(0.f);
    // The restart stands between writing and reading so that the values have to come from the
    // store and not from the manager's memory.
    game.Restart();
    EXPECT_EQ(Audio().GetSoundVolume(), 0.25f);
    EXPECT_EQ(Audio().GetMusicVolume(), 0.f);
    EXPECT_EQ(Audio().musicSource->Volume(), 0.f) << "the music source starts at the stored volume";
}

TEST_F(ManagerAudioTest, MusicVolumeAppliesAtOnceAndSoundVolumeToLaterEffects) {
    Audio().PlayMusic(MusicName::BGM);
    Audio().SetMusicVolume(0.f);
    EXPECT_EQ(Audio().musicSource->Volume(), 0.f);
    Audio().SetSoundVolume(0.f);
    EXPECT_EQ(Audio().GetSoundVolume(), 0.f);
}

TEST_F(ManagerAudioTest, TwoEffectsInOneFrameBothPlayAndClipsLoadOnce) {
    const auto before = engine::AudioDevice::PlayRequests();
    Audio().PlaySound(SoundName::ButtonClick);
    Audio().PlaySound(SoundName::DesItem);
    Audio().PlaySound(SoundName::ButtonClick);
    EXPECT_EQ(engine::AudioDevice::PlayRequests() - before, 3u);
    // Three requests but two different names: the second ButtonClick reuses the clip loaded by the
    // first.
    EXPECT_EQ(Audio().soundClips.size(), 2u);
    ASSERT_NE(Audio().soundClips[SoundName::ButtonClick], nullptr) << "the built sound assets are missing";
}

TEST_F(ManagerAudioTest, TheSameTrackKeepsPlayingAcrossScenes) {
    game.OpenScene(SceneName::Main);
    game.Step(1);
    const auto clip = Audio().musicSource->Clip();
    ASSERT_NE(clip, nullptr);
    // Counted after the first scene has started its track, so opening the next one must add
    // nothing.
    const auto before = engine::AudioDevice::PlayRequests();
    game.OpenScene(SceneName::Level);
    game.Step(1);
    EXPECT_EQ(Audio().musicSource->Clip(), clip);
    EXPECT_EQ(engine::AudioDevice::PlayRequests(), before) << "entering a scene does not restart the music";
}

}  // namespace
