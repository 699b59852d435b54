#pragma once

#include <vector>

#include "display/screen.h"
#include "platform/instances.h"
#include "ui/slider_drag.h"
#include "ui/tab_button.h"

namespace Vyrmane::UI {

/// Volumes, quality and the window. A slider's text follows the drag; its value applies on release.
class SettingsPanel : public UIPanel, public Single<SettingsPanel> {
public:
    void Show(bool instant = false) override;
    void OnClickOK() { Hide(); }
    void OnClickTab(const TabButton& tab);

    void OnChangeAudio();
    void OnChangeQuality();
    void OnChangeResolution();
    void OnChangeWindowed() { OnChangeResolution(); }

protected:
    void Awake() override;

private:
    /// A slider and the label "<its name>_txt".
    struct Setting {
        SliderDrag* slider = nullptr;
        Text* text = nullptr;

        int GetValue() const;
    };

    Setting Bind(const std::string& name, int max, void (SettingsPanel::*apply)());
    int FindNearestResolution() const;
    void RefreshTexts();

    Setting master_vol;
    Setting music_vol;
    Setting sfx_vol;
    Setting quality;
    Setting resolution;
    Checkbox* windowed = nullptr;
    std::vector<Resolution> resolutions;  ///< One for each size.
};

}  // namespace Vyrmane::UI
