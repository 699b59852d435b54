/*
 * Stores the installed `AdSdk` in a `Service` slot that owns it, and lends out a raw pointer.
 */
#include "accounts/ads/ad_sdk.h"

#include "platform/app.h"

namespace Vyrmane {

void AdSdk::Install(std::unique_ptr<AdSdk> sdk) {
    Service<std::unique_ptr<AdSdk>>() = std::move(sdk);
}

AdSdk* AdSdk::Get() {
    return Service<std::unique_ptr<AdSdk>>().get();
}

}  // namespace Vyrmane
