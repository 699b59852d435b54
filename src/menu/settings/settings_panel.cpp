/*
 * Connects sliders and a checkbox to the audio, quality and window settings. Bind wires each
 * slider to RefreshTexts while it moves and to its own apply method when the drag ends. Show
 * copies the current settings into the controls, so they start from what is in force. Quality and
 * resolution sliders hold list indexes, which is why their ranges come from the lists.
 */
#include "menu/settings/settings_panel.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "audio/audio_tool.h"

namespace Vyrmane::UI {
namespace {

constexpr int kFullVolume = 100;

/// Of several refresh rates, the first stands for its size.
std::vector<Resolution> ListDistinctResolutions() {
    // A screen offering 1920x1080 at 60 Hz and then at 144 Hz gets one entry, with 60 Hz in its
    // label.
    std::vector<Resolution> distinct;
    for (const Resolution& offered : Screen::GetResolutions()) {
        const auto same_size = [&](const Resolution& listed) {
            return listed.width == offered.width && listed.height == offered.height;
        };
        if (std::ranges::none_of(distinct, same_size))
            distinct.push_back(offered);
    }
    return distinct;
}

template <class List>
int LastIndex(const List& list) {
    // Converted to int before subtracting, since an unsigned size of 0 would wrap. An empty list
    // gives 0, so its slider runs from 0 to 0.
    return std::max(static_cast<int>(list.size()) - 1, 0);
}

}  // namespace

VYR_BEHAVIOUR(SettingsPanel);

int SettingsPanel::Setting::GetValue() const {
    // Rounds to the nearest whole step, so 2.6 selects index 3. The labels and the apply methods
    // for quality and resolution share this, so they agree on the entry.
    return static_cast<int>(std::lround(slider->GetValue()));
}

void SettingsPanel::Awake() {
    UIPanel::Awake();
    // Filled before the resolution slider is bound, because the slider's maximum is the last index
    // of this list.
    resolutions = ListDistinctResolutions();
    master_vol = Bind("master_vol", kFullVolume, &SettingsPanel::OnChangeAudio);
    music_vol = Bind("music_vol", kFullVolume, &SettingsPanel::OnChangeAudio);
    sfx_vol = Bind("sfx_vol", kFullVolume, &SettingsPanel::OnChangeAudio);
    quality = Bind("quality", LastIndex(Screen::GetQualityNames()), &SettingsPanel::OnChangeQuality);
    resolution = Bind("resolution", LastIndex(resolutions), &SettingsPanel::OnChangeResolution);
    windowed = Require<Checkbox>("windowed");
    windowed->onValueChanged.Add(this, [this] { OnChangeWindowed(); });
    BindButton("ok", this, &SettingsPanel::OnClickOK);

    // The event is shared by all tab buttons, so clicks from other tab groups have to be filtered
    // out here.
    TabButton::onClickAny.Add(this, [this](const TabButton& tab) {
        if (tab.group == Authored("tab_group", ""))
            OnClickTab(tab);
    });
}

SettingsPanel::Setting SettingsPanel::Bind(const std::string& name, int max, void (SettingsPanel::*apply)()) {
    SliderDrag* slider = Require<SliderDrag>(name);
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(max));
    slider->onValueChanged.Add(this, &SettingsPanel::RefreshTexts);
    slider->onEndDrag.Add(this, apply);
    return {slider, Require<Text>(name + "_txt")};
}

void SettingsPanel::Show(bool instant) {
    UIPanel::Show(instant);
    const AudioTool& audio = AudioTool::Get();
    master_vol.slider->SetValue(audio.master_vol * kFullVolume);
    music_vol.slider->SetValue(audio.music_vol * kFullVolume);
    sfx_vol.slider->SetValue(audio.sfx_vol * kFullVolume);
    quality.slider->SetValue(static_cast<float>(Screen::GetQualityLevel()));
    resolution.slider->SetValue(static_cast<float>(FindNearestResolution()));
    // Set without notifying, because a change of this box applies the resolution; opening the
    // panel would otherwise resize the window.
    windowed->SetOn(!Screen::IsFullScreen(), Notify::No);
    RefreshTexts();
}

int SettingsPanel::FindNearestResolution() const {
    // Compares the summed differences in width and height. For a 1900x1000 window, 1920x1080
    // scores 100 and 1600x900 scores 400, so the first is chosen. An empty list gives index 0,
    // which the callers of `at` guard against.
    const auto nearest = std::ranges::min_element(resolutions, {}, [](const Resolution& listed) {
        return std::abs(listed.width - Screen::GetWidth()) + std::abs(listed.height - Screen::GetHeight());
    });
    return static_cast<int>(nearest - resolutions.begin());
}

void SettingsPanel::RefreshTexts() {
    for (const Setting& volume : {master_vol, music_vol, sfx_vol})
        volume.text->SetNumber(volume.GetValue());
    quality.text->SetText(Screen::GetQualityNames().at(quality.GetValue()));
    if (!resolutions.empty()) {
        const Resolution& shown = resolutions.at(resolution.GetValue());
        resolution.text->SetText(
            fmt::format("{}x{} {:.0f}Hz", shown.width, shown.height, shown.refresh_rate));
    }
}

void SettingsPanel::OnChangeAudio() {
    AudioTool& audio = AudioTool::Get();
    // Uses the unrounded slider value, so a volume of 0.335 is kept although the label shows a
    // whole number.
    audio.master_vol = master_vol.slider->GetValue() / kFullVolume;
    audio.music_vol = music_vol.slider->GetValue() / kFullVolume;
    audio.sfx_vol = sfx_vol.slider->GetValue() / kFullVolume;
    audio.RefreshVolume();
    audio.SavePrefs();
}

void SettingsPanel::OnChangeQuality() {
    Screen::SetQualityLevel(quality.GetValue());
}

void SettingsPanel::OnChangeResolution() {
    if (resolutions.empty())
        return;
    const Resolution& chosen = resolutions.at(resolution.GetValue());
    // The size and the window mode are applied together, so the checkbox handler can reuse this
    // method.
    Screen::SetResolution(chosen.width, chosen.height, /*full_screen=*/!windowed->IsOn());
}

void SettingsPanel::OnClickTab(const TabButton& tab) {
    if (tab.ui_panel != this)
        Hide();
}

}  // namespace Vyrmane::UI
