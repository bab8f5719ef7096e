/*
 * Loads each clip on its first play and keeps it by its enum value, so later plays skip the load.
 * Effects share one source and are given their volume on each play, while music has a looping
 * source of its own, to which a new volume has to be pushed.
 */
#include "game/frame/ManagerAudio.h"

#include <string>

#include "engine/services/Prefs.h"
#include "game/types/EnumNames.h"

void ManagerAudio::OnInitialized() {
    soundVolume_ = engine::Prefs::GetFloat("SoundVolume", 1.f);
    musicVolume_ = engine::Prefs::GetFloat("MusicVolume", 1.f);
    engine::GameObject* music = engine::GameObject::Create("MusicSocre", gameObject);
    musicSource = music->AddComponent<engine::AudioSource>();
    musicSource->loop = true;
    musicSource->SetVolume(GetMusicVolume());
    engine::GameObject* sound = engine::GameObject::Create("SoundSocre", gameObject);
    soundSource = sound->AddComponent<engine::AudioSource>();
}

void ManagerAudio::PlaySound(SoundName soundName) {
    auto it = soundClips.find(soundName);
    if (it == soundClips.end())
        it = soundClips
                 .emplace(soundName, engine::AudioClip::Load("AudioClip/Sound/" + std::string(EnumName(soundName))))
                 .first;
    soundSource->PlayOneShot(it->second, GetSoundVolume());
}

void ManagerAudio::PlayMusic(MusicName musicName) {
    musicSource->SetVolume(GetMusicVolume());
    const std::string name(EnumName(musicName));
    auto it = musicClips.find(musicName);
    if (it == musicClips.end())
        it = musicClips.emplace(musicName, engine::AudioClip::Load("AudioClip/Music/" + name)).first;
    // Asking for the track already set lets it run on instead of starting over; its volume has
    // been refreshed above by then.
    if (musicSource->Clip() && musicSource->Clip()->Name() == name) return;
    musicSource->SetClip(it->second);
    musicSource->Play();
}

float ManagerAudio::GetSoundVolume() const { return soundVolume_; }

void ManagerAudio::SetSoundVolume(float volume) {
    if (volume == soundVolume_) return;
    soundVolume_ = volume;
    engine::Prefs::SetFloat("SoundVolume", volume);
}

float ManagerAudio::GetMusicVolume() const { return musicVolume_; }

void ManagerAudio::SetMusicVolume(float volume) {
    // An unchanged value returns early, so a control that repeats the same volume causes no write
    // to the preferences.
    if (volume == musicVolume_) return;
    musicVolume_ = volume;
    engine::Prefs::SetFloat("MusicVolume", volume);
    musicSource->SetVolume(volume);
}
