/*
 * Takes a request for a rewarded video through to its answer. A request waits in a queue until the
 * SDK has started, then uses the cached video or loads one, and the outcome that the playback
 * listener reports goes through `EndShow` to the pending callback. Stored callbacks are taken out
 * before they are called, so a repeated report finds nothing to answer and a callback may make a
 * new request. The listeners hold the manager by `Handle` and check it, since the SDK may report
 * after the manager is gone.
 */
#include "accounts/ads/brivo_ad_manager.h"

#include "accounts/authenticator.h"
#include "platform/log.h"

namespace Vyrmane {
namespace {

constexpr const char* kNoSdk = "no ad SDK is installed";

void Answer(const BrivoAdManager::Callback& callback, bool value) {
    if (callback)
        callback(value);
}

}  // namespace

class BrivoAdManager::RewardVideoListener : public AdLoadListener {
public:
    RewardVideoListener(BrivoAdManager* mgr, Callback on_loaded)
        : mgr(mgr), on_loaded(std::move(on_loaded)) {}

    void OnCached(std::shared_ptr<AdVideo> video) override {
        if (!mgr)
            return;
        // A report without a video must not wipe out one that is already cached.
        if (video)
            mgr->OnAdCached(std::move(video));
        // Only once: by a second report the video is on screen, and "none cached" would refuse its reward.
        Answer(std::exchange(on_loaded, nullptr), mgr->cached_ad != nullptr);
    }

    void OnError(int code, const std::string& message) override {
        Log::Error("[Brivo] LoadRewardVideo error: {} {}", code, message);
        if (!mgr)
            return;
        // Clears `is_loading` before the answer, so that the callback can start another load.
        mgr->OnAdLoadFailed();
        Answer(std::exchange(on_loaded, nullptr), false);
    }

private:
    Handle<BrivoAdManager> mgr;
    Callback on_loaded;
};

class BrivoAdManager::RewardAdInteractionListenerImpl : public AdPlaybackListener {
public:
    explicit RewardAdInteractionListenerImpl(BrivoAdManager* mgr) : mgr(mgr) {}

    void OnShown() override { Log::Info("[Brivo] 广告已展示"); }
    void OnVideoComplete() override { Log::Info("[Brivo] 视频播放完成"); }

    void OnRewardArrived(bool valid) override {
        Log::Info("[Brivo] 发奖回调 isRewardValid={}", valid ? "True" : "False");
        End(valid);
    }

    void OnSkipped() override {
        Log::Info("[Brivo] 用户跳过视频，不发奖");
        End(false);
    }

    void OnVideoError() override {
        Log::Warning("[Brivo] 视频播放错误");
        End(false);
    }

    // Closing is not an outcome. The pending callback stays, so a reward reported after the close
    // is still answered.
    void OnClosed() override {
        Log::Info("[Brivo] 广告关闭");
        if (mgr)
            mgr->OnAdClosed();
    }

private:
    void End(bool rewarded) {
        if (mgr)
            mgr->EndShow(rewarded);
    }

    Handle<BrivoAdManager> mgr;
};

VYR_BEHAVIOUR(BrivoAdManager);

BrivoAdManager& BrivoAdManager::Get() {
    if (!Single::Get())
        SceneObject::Create("BrivoAdManager").Add<BrivoAdManager>().InitSdk();
    return *Single::Get();
}

void BrivoAdManager::Awake() {
    if (Single::Get() == this) {
        GetObject().KeepAcrossScenes();
    } else {
        SetEnabled(false);
        GetObject().Destroy();
    }
}

void BrivoAdManager::Start() {
    if (!sdk_inited)
        InitSdk();
}

void BrivoAdManager::InitSdk() {
    Log::Info("[Brivo] InitSdk 被调用, app_id={}", app_id);
    if (sdk_inited)
        return;
    const auto on_started = [self = Handle<BrivoAdManager>(this)](bool success, const std::string& message) {
        if (self)
            self->OnSdkStarted(success, message);
    };
    const AdConfig config{.app_id = app_id, .app_name = app_name, .debug = debug};
    // A missing SDK takes the same path as a refused start. Neither calls `on_started`, so the
    // queue has to be refused here or its requests would go on waiting.
    const Result<> started = AdSdk::Get() ? AdSdk::Get()->Start(config, on_started) : Failure{kNoSdk};
    if (!started) {
        Log::Error("[Brivo] InitSdk 异常: {}", started.error);
        RefuseQueue();
    }
}

void BrivoAdManager::OnSdkStarted(bool success, const std::string& message) {
    // Set before the queue is replayed: while it is false, `ShowRewardVideo` would only queue each
    // request again.
    sdk_inited = success;
    Log::Info("[Brivo] SDK 初始化: {} {}", success ? "成功" : "失败", message);
    if (!success)
        RefuseQueue();
    for (Callback& request : std::exchange(init_queue, {}))
        ShowRewardVideo(std::move(request));
}

void BrivoAdManager::RefuseQueue() {
    // The queue is swapped out first, because a callback that asks again appends to `init_queue`
    // and would upset a loop over it. `ShowRewardVideo` turns empty callbacks away, so these can
    // be called unchecked.
    for (const Callback& request : std::exchange(init_queue, {}))
        request(false);
}

void BrivoAdManager::PreloadRewardVideo() {
    if (!sdk_inited)
        Log::Info("[Brivo] 预加载时 SDK 尚未初始化，跳过");
    else if (cached_ad)
        Log::Info("[Brivo] 已有缓存广告，跳过预加载");
    else
        LoadRewardVideo(nullptr);
}

void BrivoAdManager::LoadRewardVideo(Callback on_loaded) {
    // A second load does not join the first but fails at once. A show request made during a
    // preload is therefore answered false.
    if (is_loading) {
        Answer(on_loaded, false);
        return;
    }
    Log::Info("[Brivo] 开始加载激励视频广告");
    // Set before sending, since the SDK may report during the call. Set afterwards, it would stay
    // on and block later loads.
    is_loading = true;
    const AdSlot slot{.code_id = reward_ad_slot_id,
                      .reward_name = reward_reward_name,
                      .reward_amount = reward_reward_amount,
                      .user_id = GetUserId(),
                      .orientation = reward_orientation};
    // `on_loaded` is copied, not moved, because a refused send below still has to answer it.
    const auto listener = std::make_shared<RewardVideoListener>(this, on_loaded);
    const Result<> sent = AdSdk::Get() ? AdSdk::Get()->LoadRewardVideo(slot, listener) : Failure{kNoSdk};
    if (!sent) {
        is_loading = false;
        Log::Error("[Brivo] LoadRewardVideo 异常: {}", sent.error);
        Answer(on_loaded, false);
    }
}

void BrivoAdManager::OnAdCached(std::shared_ptr<AdVideo> video) {
    is_loading = false;
    cached_ad = std::move(video);
}

void BrivoAdManager::ShowRewardVideo(Callback on_complete) {
    if (!on_complete)
        return;
    if (!sdk_inited) {
        Log::Info("[Brivo] SDK 尚未初始化，排队等待");
        // Queued before `InitSdk`, which may finish or fail during the call and then deals with
        // the queue.
        init_queue.push_back(std::move(on_complete));
        InitSdk();
        return;
    }
    if (is_showing) {
        Log::Warning("[Brivo] 已有广告正在展示中");
        return;
    }
    // Stored before showing or loading, as either may report its outcome before it returns.
    pending_callback = std::move(on_complete);
    if (cached_ad)
        DoShow();
    else
        LoadRewardVideo([this](bool loaded) {
            // A video that nobody waits for any more could not be rewarded, so it stays cached.
            if (loaded && pending_callback)
                DoShow();
            else
                AnswerPending(false);
        });
}

void BrivoAdManager::DoShow() {
    // A video is good for one showing, so it leaves the cache even if `Show` then fails.
    const auto video = std::exchange(cached_ad, nullptr);
    if (!video) {
        AnswerPending(false);
        return;
    }
    is_showing = true;
    if (const Result<> shown = video->Show(std::make_shared<RewardAdInteractionListenerImpl>(this)); !shown) {
        Log::Error("[Brivo] ShowRewardVideo 异常: {}", shown.error);
        EndShow(false);
    }
}

// The flag is cleared before the answer, so a callback that asks for another video is not turned
// away as already showing.
void BrivoAdManager::EndShow(bool rewarded) {
    is_showing = false;
    AnswerPending(rewarded);
}

void BrivoAdManager::AnswerPending(bool rewarded) {
    Answer(std::exchange(pending_callback, nullptr), rewarded);
}

// Both a missing authenticator and an empty user name give "anonymous".
std::string BrivoAdManager::GetUserId() {
    const std::string name = Authenticator::Get() ? Authenticator::Get()->GetUsername() : "";
    return name.empty() ? "anonymous" : name;
}

}  // namespace Vyrmane
