/*
 * Plays a clip on one OpenAL source and keeps its own end time, which IsPlaying compares with the
 * clock; without a device voice stays 0 and just the timing runs.
 */
#include "audio/audio_source.h"

#include <algorithm>
#include <limits>

#include <AL/al.h>

#include "audio/audio_device.h"
#include "platform/clock.h"

namespace Vyrmane {

AudioSource::AudioSource(int priority) : priority(priority) {
    if (AudioDevice::Get().IsOpen())
        alGenSources(1, &voice);
}

AudioSource::~AudioSource() {
    if (voice)
        alDeleteSources(1, &voice);
}

void AudioSource::Play(const std::string& path, bool loop) {
    // Stopping first resets ends_at, so a clip that fails to load leaves the source not playing.
    // It also readies the voice for a new buffer, which OpenAL refuses on a playing source.
    Stop();
    clip = path;
    const AudioDevice::Clip* loaded = AudioDevice::Get().Load(path);
    if (!loaded)
        return;
    ends_at = loop ? std::numeric_limits<double>::infinity() : Clock::RealTime() + loaded->seconds;
    if (voice) {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(loaded->buffer));
        alSourcei(voice, AL_LOOPING, loop);
        alSourcePlay(voice);
    }
}

void AudioSource::Stop() {
    ends_at = 0;
    if (voice)
        alSourceStop(voice);
}

bool AudioSource::IsPlaying() const {
    return Clock::RealTime() < ends_at;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0F, 1.0F);
    if (voice)
        alSourcef(voice, AL_GAIN, volume);
}

}  // namespace Vyrmane
