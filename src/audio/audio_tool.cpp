/*
 * Plays effects and music on named channels, each an AudioSource made on first use. The play
 * methods go through Prepare, which sets the channel's level and finds or creates its source;
 * Update then moves the level of each playing channel towards its target and stops the channel at
 * silence. A source's volume is its level times the effect or music volume, while the master
 * volume goes to the listener. Awake reads these volumes from the preferences and each setter
 * writes them back.
 */
#include "audio/audio_tool.h"

#include "audio/audio_device.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/maths.h"
#include "platform/preferences.h"
#include "tools/game_tool.h"

namespace Vyrmane {
namespace {

// A fade from 0.6 to silence takes about 1.2 seconds.
constexpr float kFadePerSecond = 0.5F;
constexpr float kSilentVolume = 0.01F;

constexpr std::string_view kMasterKey = "audio_master_volume";
constexpr std::string_view kMusicKey = "audio_music_volume";
constexpr std::string_view kSfxKey = "audio_sfx_volume";

}  // namespace

AudioTool& AudioTool::Get() {
    return KeptBehaviour<AudioTool>("AudioSystem");
}

void AudioTool::Awake() {
    LoadPrefs();
    RefreshVolume();
}

void AudioTool::Update() {
    Fade(channels_music, music_vol);
    Fade(channels_sfx, sfx_vol);
}

void AudioTool::Fade(const Channels& channels, float scale) {
    for (const auto& [name, source] : channels) {
        if (!source->IsPlaying())
            continue;
        Level& level = levels[name];
        level.current = MoveTowards(level.current, level.target, Clock::DeltaTime() * kFadePerSecond);
        source->SetVolume(level.current * scale);
        if (level.target < kSilentVolume && level.current < kSilentVolume)
            source->Stop();
    }
}

AudioSource& AudioTool::Prepare(Channels& channels, const std::string& channel, float volume) {
    // Setting current and target together starts the channel at its full level and cancels a
    // fade-out in progress.
    levels[channel] = {volume, volume};
    AudioSource*& source = channels[channel];
    // CreateChannel returns null only for an empty name, which the callers have ruled out. The
    // reference writes the new source into the map.
    if (!source)
        source = CreateChannel(channel);
    return *source;
}

void AudioTool::PlaySFX(const std::string& channel, const std::string& sound, float volume, bool priority,
                        bool loop) {
    if (channel.empty() || sound.empty())
        return;
    AudioSource& source = Prepare(channels_sfx, channel, volume);
    if (priority || !source.IsPlaying()) {
        source.SetVolume(sfx_vol * volume);
        source.Play(sound, loop);
    }
}

void AudioTool::PlaySFX(const std::string& channel, const std::vector<std::string>& sounds, float volume,
                        bool priority, bool loop) {
    if (!sounds.empty())
        PlaySFX(channel, GameTool::GetRandom().Pick(sounds), volume, priority, loop);
}

void AudioTool::PlayMusic(const std::string& channel, const std::string& music, float volume, bool loop) {
    if (channel.empty() || music.empty())
        return;
    AudioSource& source = Prepare(channels_music, channel, volume);
    source.SetVolume(music_vol * volume);
    // Music that is already playing goes on, but with the level just set, so asking for it again
    // during a fade-out brings it back.
    if (!source.IsPlaying() || source.GetClip() != music)
        source.Play(music, loop);
}

void AudioTool::PlayMusic(const std::string& channel, const std::vector<std::string>& musics, float volume,
                          bool loop) {
    if (!musics.empty())
        PlayMusic(channel, GameTool::GetRandom().Pick(musics), volume, loop);
}

void AudioTool::StopSFX(const std::string& channel) {
    if (AudioSource* source = GetChannel(channel))
        source->Stop();
}

void AudioTool::StopMusic(const std::string& channel) {
    if (AudioSource* source = GetMusicChannel(channel))
        source->Stop();
}

void AudioTool::FadeOutSFX(const std::string& channel) {
    // Only the target changes; Update does the fading and the stopping. Levels are shared by name,
    // so this serves music channels too, and an unknown name adds no entry.
    if (const auto level = levels.find(channel); level != levels.end())
        level->second.target = 0;
}

// The new source is not entered in either channel map here; Prepare does that for the channels it
// creates.
AudioSource* AudioTool::CreateChannel(const std::string& channel, int priority) {
    if (channel.empty())
        return nullptr;
    return &SceneObject::Create("AudioChannel-" + channel, &GetObject()).Add<AudioSource>(priority);
}

AudioSource* AudioTool::GetChannel(const std::string& channel) const {
    return DoesChannelExist(channel) ? channels_sfx.at(channel) : nullptr;
}

AudioSource* AudioTool::GetMusicChannel(const std::string& channel) const {
    return DoesMusicChannelExist(channel) ? channels_music.at(channel) : nullptr;
}

bool AudioTool::IsMusicPlaying(const std::string& channel) const {
    const AudioSource* source = GetMusicChannel(channel);
    return source && source->IsPlaying();
}

void AudioTool::SetMasterVolume(float value) {
    SetAndStore(master_vol, value);
}

void AudioTool::SetMusicVolume(float value) {
    SetAndStore(music_vol, value);
}

void AudioTool::SetSFXVolume(float value) {
    SetAndStore(sfx_vol, value);
}

void AudioTool::SetAndStore(float& volume, float value) {
    volume = value;
    RefreshVolume();
    SavePrefs();
}

// With a level of 0.6, an effect volume of 0.5 and a master of 0.5, a source gets 0.3 and is heard
// at 0.15. The lookup in levels succeeds because Prepare writes the level before the channel.
void AudioTool::RefreshVolume() {
    AudioDevice::Get().SetListenerVolume(master_vol);
    for (const auto& [name, source] : channels_sfx)
        source->SetVolume(levels.at(name).current * sfx_vol);
    for (const auto& [name, source] : channels_music)
        source->SetVolume(levels.at(name).current * music_vol);
}

// The master volume reaches the listener only through RefreshVolume, hence the order of the calls
// in Awake.
void AudioTool::LoadPrefs() {
    const Preferences& preferences = Preferences::Get();
    master_vol = preferences.GetFloat(kMasterKey, 1);
    music_vol = preferences.GetFloat(kMusicKey, 1);
    sfx_vol = preferences.GetFloat(kSfxKey, 1);
}

void AudioTool::SavePrefs() {
    Preferences& preferences = Preferences::Get();
    preferences.SetFloat(kMasterKey, master_vol);
    preferences.SetFloat(kMusicKey, music_vol);
    preferences.SetFloat(kSfxKey, sfx_vol);
}

}  // namespace Vyrmane
