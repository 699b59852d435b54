#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/ads/ad_sdk.h"
#include "platform/behaviour.h"
#include "platform/instances.h"

namespace Vyrmane {

/// The one user of the `AdSdk`: starts it, holds one rewarded video ready and shows it. Kept across scenes.
class BrivoAdManager : public Behaviour, public Single<BrivoAdManager> {
public:
    using Callback = std::function<void(bool)>;

    /// Made, and the SDK started, on first use.
    static BrivoAdManager& Get();

    void InitSdk();
    void PreloadRewardVideo();
    /// `on_loaded` may be empty.
    void LoadRewardVideo(Callback on_loaded);
    /// Answers true only for a valid reward. There is no answer to a request made while a video is on screen,
    /// nor for a video that is closed without an outcome.
    void ShowRewardVideo(Callback on_complete);
    void DoShow();

    static std::string GetUserId();

    void OnRewardValid() { EndShow(true); }
    void OnRewardInvalid() { EndShow(false); }
    void OnAdClosed() { is_showing = false; }
    void OnAdCached(std::shared_ptr<AdVideo> video);
    void OnAdLoadFailed() { OnAdCached(nullptr); }

    // What a deployment registers with its ad network.
    std::string app_id;
    std::string app_name = "Vyrmane";
    std::string reward_ad_slot_id;
    std::string reward_reward_name = "畅玩次数";
    int reward_reward_amount = 5;
    int reward_orientation = 1;
    bool debug = false;

protected:
    void Awake() override;
    void Start() override;

private:
    class RewardVideoListener;
    class RewardAdInteractionListenerImpl;

    void OnSdkStarted(bool success, const std::string& message);
    void RefuseQueue();
    void EndShow(bool rewarded);
    void AnswerPending(bool rewarded);

    bool sdk_inited = false;
    bool is_loading = false;
    bool is_showing = false;
    std::shared_ptr<AdVideo> cached_ad;
    Callback pending_callback;
    std::vector<Callback> init_queue;  ///< Show requests made before the SDK was ready.
};

}  // namespace Vyrmane
