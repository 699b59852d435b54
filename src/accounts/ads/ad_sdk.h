#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/result.h"

// What the game needs of an ad network. Every callback comes on the main thread, during the call or later.

namespace Vyrmane {

struct AdConfig {
    std::string app_id;
    std::string app_name;
    bool debug = false;
    bool use_mediation = true;
    bool allow_notifications = false;
    bool multi_process = false;
    int theme_status = 0;
    std::vector<int> direct_download_networks = {4, 5, 3};  ///< In the ad network's own numbering.
    std::map<std::string, std::string> mediation_extras = {};
};

struct AdSlot {
    std::string code_id;
    std::string reward_name;
    int reward_amount = 0;
    std::string user_id;
    int orientation = 0;
    bool supports_deep_link = true;
};

class AdPlaybackListener {
public:
    virtual ~AdPlaybackListener() = default;

    virtual void OnShown() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnRewardArrived(bool valid) = 0;
    virtual void OnSkipped() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnClosed() = 0;
};

/// A loaded video, good for one showing.
class AdVideo {
public:
    virtual ~AdVideo() = default;

    virtual Result<> Show(std::shared_ptr<AdPlaybackListener> listener) = 0;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;

    /// Some networks report a second time, without the video.
    virtual void OnCached(std::shared_ptr<AdVideo> video) = 0;
    virtual void OnError(int code, const std::string& message) = 0;
};

/// An operation that returns a failure makes no callback.
class AdSdk {
public:
    using StartCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~AdSdk() = default;

    /// For the rest of the app's life.
    static void Install(std::unique_ptr<AdSdk> sdk);
    /// Null until one is installed.
    static AdSdk* Get();

    virtual Result<> Start(const AdConfig& config, StartCallback on_started) = 0;
    virtual Result<> LoadRewardVideo(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener) = 0;
};

}  // namespace Vyrmane
