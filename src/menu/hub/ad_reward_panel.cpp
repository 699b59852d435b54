/*
 * Passes presses of the offer's two buttons on as events, and raises the one for closing before
 * the panel hides.
 */
#include "menu/hub/ad_reward_panel.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(AdRewardPanel);

void AdRewardPanel::Awake() {
    UIPanel::Awake();
    BindButton("watch_ad_btn", this, &AdRewardPanel::OnClickWatchAd);
    BindButton("close", this, &AdRewardPanel::OnClickClose);
}

void AdRewardPanel::OnClickClose() {
    onClickClose.Raise();
    Hide();
}

}  // namespace Vyrmane::UI
