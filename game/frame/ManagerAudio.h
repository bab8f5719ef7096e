#pragma once
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/frame/ManagerBase.h"
#include "game/types/SoundName.h"

// Plays the sound effects and the one music track at the volumes kept in the preferences store,
// read once when the manager starts and held in memory, so a sound played reads nothing.
class ManagerAudio : public ManagerBase<ManagerAudio> {
public:
    engine::AudioSource* soundSource = nullptr;
    engine::AudioSource* musicSource = nullptr;
    std::map<SoundName, std::shared_ptr<engine::AudioClip>> soundClips;
    std::map<MusicName, std::shared_ptr<engine::AudioClip>> musicClips;

    void PlaySound(SoundName soundName);
    void PlayMusic(MusicName musicName);
    float GetSoundVolume() const;
    void SetSoundVolume(float volume);
    float GetMusicVolume() const;
    void SetMusicVolume(float volume);

protected:
    void OnInitialized() override;

private:
    float soundVolume_ = 1.f;
    float musicVolume_ = 1.f;
};
