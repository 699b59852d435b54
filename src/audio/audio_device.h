#pragma once

#include <map>
#include <memory>
#include <string>

namespace Vyrmane {

/// The sound card and the decoded clips. Without a card it warns once and everything stays silent.
class AudioDevice {
public:
    struct Clip {
        unsigned buffer = 0;
        double seconds = 0;
    };

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    static AudioDevice& Get();

    bool IsOpen() const { return output != nullptr; }

    /// The clip at a path under `assets/`, decoded on first use; null, after one warning, when it cannot be
    /// read.
    const Clip* Load(const std::string& path);

    void SetListenerVolume(float volume);
    float GetListenerVolume() const { return listener_volume; }

private:
    struct Output;

    std::unique_ptr<Output> output;
    std::map<std::string, Clip> clips;
    float listener_volume = 1;
};

}  // namespace Vyrmane
