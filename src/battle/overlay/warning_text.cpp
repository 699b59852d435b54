/*
 * Sets the message, makes the line opaque and starts its animation and sound together; ShowText
 * forwards to the scene's instance.
 */
#include "battle/overlay/warning_text.h"

#include "audio/audio_tool.h"

namespace Vyrmane::UI {
namespace {

constexpr float kVolume = 0.7F;

}  // namespace

VYR_BEHAVIOUR(WarningText);

void WarningText::Awake() {
    text = Require<Text>("warning_text");
    warning_audio = Authored("warning_audio", "");
    // Transparent rather than inactive, so Show has only to raise the opacity.
    Node().SetOpacity(0);
}

void WarningText::Show(std::string_view message) {
    text->SetText(message);
    Node().SetOpacity(1);
    Node().Trigger("play");
    AudioTool::Get().PlaySFX("warning", warning_audio, kVolume, /*priority=*/false);
}

void WarningText::ShowText(std::string_view message) {
    if (WarningText* line = Get())
        line->Show(message);
}

}  // namespace Vyrmane::UI
