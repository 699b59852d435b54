#pragma once

#include "accounts/ads/ad_sdk.h"

namespace Vyrmane::UI {

/// Stands in for an ad network: its "video" is a panel, marked as a placeholder, that counts down a few
/// seconds and can be skipped.
class PlaceholderAds : public AdSdk {
public:
    Result<> Start(const AdConfig& config, StartCallback on_started) override;
    Result<> LoadRewardVideo(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener) override;
};

}  // namespace Vyrmane::UI
