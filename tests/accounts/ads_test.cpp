/*
 * Tests the reward video manager with an SDK and a video that only store their callbacks. The test
 * then reports the start, the cached video and the playback result by hand. The answers gather as
 * y or n in one string, which checks their order and number together.
 */
#include <gtest/gtest.h>

#include "accounts/ads/brivo_ad_manager.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

/// Answers nothing until the test does.
struct ManualSdk : AdSdk {
    Result<> Start(const AdConfig&, StartCallback callback) override {
        on_started = std::move(callback);
        return {};
    }

    Result<> LoadRewardVideo(const AdSlot&, std::shared_ptr<AdLoadListener> listener) override {
        loads.push_back(std::move(listener));
        return {};
    }

    StartCallback on_started;
    std::vector<std::shared_ptr<AdLoadListener>> loads;
};

struct ManualVideo : AdVideo {
    Result<> Show(std::shared_ptr<AdPlaybackListener> listener) override {
        playback = std::move(listener);
        return {};
    }

    std::shared_ptr<AdPlaybackListener> playback;
};

class Ads : public ::testing::Test {
protected:
    Ads() { AdSdk::Install(std::make_unique<ManualSdk>()); }

    static ManualSdk& Sdk() { return static_cast<ManualSdk&>(*AdSdk::Get()); }

    void Request() {
        BrivoAdManager::Get().ShowRewardVideo([this](bool rewarded) { answers += rewarded ? "y" : "n"; });
    }

    AdPlaybackListener& FinishLoading() {
        // Needs a waiting request: only then does the manager show the video, which fills in
        // `playback`.
        Sdk().loads.back()->OnCached(video);
        return *video->playback;
    }

    TestApp app;
    std::shared_ptr<ManualVideo> video = std::make_shared<ManualVideo>();
    std::string answers;
};

TEST_F(Ads, EarlyRequestsWaitForTheStartAndEachIsAnsweredOnce) {
    Request();
    Sdk().on_started(false, "offline");
    EXPECT_EQ(answers, "n");

    Request();
    Sdk().on_started(true, "");
    AdPlaybackListener& playback = FinishLoading();
    // A second report for the same load, now without a video, must not disturb the playback.
    Sdk().loads.back()->OnCached(nullptr);
    Request();
    // The request made during playback is only logged and adds no letter.
    EXPECT_TRUE(app.log.Contains("已有广告正在展示中"));
    EXPECT_EQ(answers, "n");
    playback.OnRewardArrived(true);
    playback.OnSkipped();
    EXPECT_EQ(answers, "ny");
}

TEST_F(Ads, OneVideoIsLoadedAheadAndEveryFailureAnswersNo) {
    BrivoAdManager& ads = BrivoAdManager::Get();
    Sdk().on_started(true, "");
    ads.PreloadRewardVideo();
    ads.PreloadRewardVideo();
    Sdk().loads.back()->OnCached(video);
    ads.PreloadRewardVideo();
    Request();
    // The second preload finds the load under way, the third finds the video cached, and the
    // request plays it.
    EXPECT_EQ(Sdk().loads.size(), 1);
    ASSERT_TRUE(video->playback);
    video->playback->OnVideoError();

    Request();
    Sdk().loads.back()->OnError(3, "no fill");
    Request();
    FinishLoading().OnRewardArrived(false);
    // One n each for the playback error, the failed load and the video without a reward.
    EXPECT_EQ(answers, "nnn");
}

}  // namespace
}  // namespace Vyrmane::Testing
