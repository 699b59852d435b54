#include "audio/audio_tool.h"
#include "display/view.h"

namespace Vyrmane {

/// Plays the authored `click_audio` at every click of its button. Every button of the kit has one.
class ButtonAudio : public View {
    static constexpr float kVolume = 0.6F;

    void Start() override {
        if (Button* button = Find<Button>())
            button->onClick.Add(this, &ButtonAudio::Play);
    }

    void Play() { AudioTool::Get().PlaySFX("ui", Authored("click_audio", ""), kVolume); }
};
VYR_BEHAVIOUR(ButtonAudio);

}  // namespace Vyrmane
