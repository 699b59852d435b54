#pragma once

#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The offer of more plays for watching a video.
class AdRewardPanel : public UIPanel, public Single<AdRewardPanel> {
public:
    void OnClickWatchAd() const { onClickWatchAd.Raise(); }
    void OnClickClose();

    Event<> onClickWatchAd;
    Event<> onClickClose;

protected:
    void Awake() override;
};

}  // namespace Vyrmane::UI
