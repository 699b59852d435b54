#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/audio_source.h"

namespace Vyrmane {

/// Sounds and music on named channels: a new sound replaces the previous one on its channel. Clips are paths
/// under `assets/`; an empty channel name or clip does nothing.
class AudioTool : public Behaviour {
public:
    /// Made on first use and kept across scenes.
    static AudioTool& Get();

    /// Without `priority`, a sound that is playing on the channel is not interrupted.
    void PlaySFX(const std::string& channel, const std::string& sound, float volume = 0.6F,
                 bool priority = true, bool loop = false);
    /// Plays one of the sounds, at random.
    void PlaySFX(const std::string& channel, const std::vector<std::string>& sounds, float volume = 0.6F,
                 bool priority = true, bool loop = false);

    /// Music that is already playing on the channel is not restarted.
    void PlayMusic(const std::string& channel, const std::string& music, float volume = 0.3F,
                   bool loop = true);
    void PlayMusic(const std::string& channel, const std::vector<std::string>& musics, float volume = 0.6F,
                   bool loop = false);

    void StopSFX(const std::string& channel);
    void StopMusic(const std::string& channel);
    void FadeOutSFX(const std::string& channel);
    void FadeOutMusic(const std::string& channel) { FadeOutSFX(channel); }

    AudioSource* CreateChannel(const std::string& channel, int priority = AudioSource::kDefaultPriority);
    AudioSource* GetChannel(const std::string& channel) const;
    AudioSource* GetMusicChannel(const std::string& channel) const;
    bool DoesChannelExist(const std::string& channel) const { return channels_sfx.contains(channel); }
    bool DoesMusicChannelExist(const std::string& channel) const { return channels_music.contains(channel); }
    bool IsMusicPlaying(const std::string& channel) const;

    /// These apply the volume and store it.
    void SetMasterVolume(float value);
    void SetMusicVolume(float value);
    void SetSFXVolume(float value);
    float GetMasterVolume() const { return master_vol; }
    float GetMusicVolume() const { return music_vol; }
    float GetSFXVolume() const { return sfx_vol; }

    void RefreshVolume();
    void LoadPrefs();
    void SavePrefs();

    float master_vol = 1;
    float sfx_vol = 1;
    float music_vol = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    using Channels = std::map<std::string, AudioSource*>;

    struct Level {
        float current = 0;
        float target = 0;
    };

    AudioSource& Prepare(Channels& channels, const std::string& channel, float volume);
    void Fade(const Channels& channels, float scale);
    void SetAndStore(float& volume, float value);

    Channels channels_sfx;
    Channels channels_music;
    /// By name only: an effect channel and a music channel of one name share their level.
    std::map<std::string, Level> levels;
};

}  // namespace Vyrmane
