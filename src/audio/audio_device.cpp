/*
 * Opens the default OpenAL output and turns sound files into buffers, each kept under its path
 * until the device is destroyed. Load opens a file through libsndfile and has DecodeToBuffer
 * convert it if there is an output. The clip's length is recorded either way, so callers can time
 * a sound that is never heard.
 */
#include "audio/audio_device.h"

#include <algorithm>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include "platform/app.h"
#include "platform/log.h"

namespace Vyrmane {
namespace {

constexpr sf_count_t kMaxClipSeconds = 600;

unsigned DecodeToBuffer(SNDFILE* file, const SF_INFO& info) {
    // Read as floats and clamped: Vorbis may overshoot, which wraps around when it is read as integers.
    std::vector<float> decoded(info.frames * info.channels);
    // The call returns frames, not samples, hence the factor. Shrinking to what was read drops the
    // unfilled tail if the file holds less than its header claims.
    decoded.resize(sf_readf_float(file, decoded.data(), info.frames) * info.channels);
    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
    });

    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), info.samplerate);
    return buffer;
}

}  // namespace

// The context is declared after its device, so it is created from an open device and destroyed
// before that device closes.
struct AudioDevice::Output {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{
        device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext};
};

AudioDevice::AudioDevice() : output(std::make_unique<Output>()) {
    if (!output->context || !alcMakeContextCurrent(output->context.get())) {
        Log::Warning("No sound device could be opened; the game stays silent");
        output = nullptr;
    }
}

AudioDevice::~AudioDevice() {
    if (!IsOpen())
        return;
    // Buffers are deleted while their context is still current; the context is then detached, and
    // output destroys it after this body.
    for (const auto& [path, clip] : clips)
        alDeleteBuffers(1, &clip.buffer);
    alcMakeContextCurrent(nullptr);
}

AudioDevice& AudioDevice::Get() {
    return Service<AudioDevice>();
}

const AudioDevice::Clip* AudioDevice::Load(const std::string& path) {
    const auto [entry, first_use] = clips.try_emplace(path);
    Clip& clip = entry->second;
    // A failed path keeps its entry with a length of 0, so later calls return null without opening
    // the file again.
    if (first_use) {
        SF_INFO info{};
        const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
            sf_open((path.starts_with('/') ? path : AssetPath(path)).c_str(), SFM_READ, &info), sf_close);
        // DecodeToBuffer handles just mono and stereo. The length limit bounds its memory: at
        // 44100 Hz, 600 seconds are 26,460,000 frames.
        if (file && info.channels <= 2 && info.frames > 0 && info.frames <= kMaxClipSeconds * info.samplerate)
            clip = {IsOpen() ? DecodeToBuffer(file.get(), info) : 0,
                    static_cast<double>(info.frames) / info.samplerate};
        else
            Log::Warning("Cannot read the sound {}", path);
    }
    return clip.seconds > 0 ? &clip : nullptr;
}

void AudioDevice::SetListenerVolume(float volume) {
    listener_volume = volume;
    if (IsOpen())
        alListenerf(AL_GAIN, std::max(volume, 0.0F));
}

}  // namespace Vyrmane
