#pragma once

#include <string>

#include "platform/behaviour.h"

namespace Vyrmane {

/// Plays one clip at a time. Whether it is playing follows the game's clock, so it is the same with and
/// without a sound card.
class AudioSource : public Behaviour {
public:
    static constexpr int kDefaultPriority = 128;

    explicit AudioSource(int priority = kDefaultPriority);
    ~AudioSource() override;

    /// Starts the clip at a path under `assets/` from its beginning.
    void Play(const std::string& path, bool loop = false);
    void Stop();
    bool IsPlaying() const;

    void SetVolume(float value);
    float GetVolume() const { return volume; }
    const std::string& GetClip() const { return clip; }
    int GetPriority() const { return priority; }

private:
    unsigned voice = 0;
    std::string clip;
    float volume = 1;
    int priority;
    double ends_at = 0;
};

}  // namespace Vyrmane
