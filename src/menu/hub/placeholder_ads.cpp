/*
 * Plays a reward video without an ad network: loading succeeds at once and hands over a video
 * whose Show puts up a countdown panel. The panel keeps the playback listener and tells it that
 * the video is shown, then that it was skipped or completed with a valid reward, and last that it
 * closed.
 */
#include "menu/hub/placeholder_ads.h"

#include <cmath>

#include "display/view.h"
#include "platform/clock.h"

namespace Vyrmane::UI {
namespace {

class PlaceholderAdPanel : public View {
public:
    void Play(std::shared_ptr<AdPlaybackListener> playback) {
        listener = std::move(playback);
        listener->OnShown();
    }

protected:
    void Awake() override {
        seconds_left = Authored("seconds", 0.0F);
        countdown = Require<Text>("countdown");
        BindButton("skip", this, [this] {
            if (listener)
                listener->OnSkipped();
            Close();
        });
    }

    void Update() override {
        seconds_left -= Clock::DeltaTime();
        if (seconds_left > 0) {
            // Rounded up, so 2.1 seconds left reads 3, and 0 is not shown while time remains.
            countdown->SetNumber(static_cast<int>(std::ceil(seconds_left)));
        } else if (listener) {
            listener->OnVideoComplete();
            listener->OnRewardArrived(/*valid=*/true);
            Close();
        }
    }

    void OnDestroy() override { ReportClosed(); }

private:
    void Close() {
        ReportClosed();
        GetObject().Destroy();
    }

    void ReportClosed() {
        // Emptied before the call, so the OnDestroy that follows Close finds null and OnClosed is
        // reported once. A panel destroyed without Close still reports here.
        if (const auto playback = std::exchange(listener, nullptr))
            playback->OnClosed();
    }

    std::shared_ptr<AdPlaybackListener> listener;
    Text* countdown = nullptr;
    float seconds_left = 0;
};

VYR_BEHAVIOUR(PlaceholderAdPanel);

class PlaceholderVideo : public AdVideo {
public:
    Result<> Show(std::shared_ptr<AdPlaybackListener> listener) override {
        Instantiate("menu/PlaceholderAd").GetObject().Find<PlaceholderAdPanel>()->Play(std::move(listener));
        return {};
    }
};

}  // namespace

Result<> PlaceholderAds::Start(const AdConfig& /*config*/, StartCallback on_started) {
    on_started(true, "placeholder");
    return {};
}

Result<> PlaceholderAds::LoadRewardVideo(const AdSlot& /*slot*/, std::shared_ptr<AdLoadListener> listener) {
    listener->OnCached(std::make_shared<PlaceholderVideo>());
    return {};
}

}  // namespace Vyrmane::UI
