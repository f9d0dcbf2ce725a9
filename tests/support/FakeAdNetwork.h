/*
 * Stands in for the advert service, counting what the game asks to be shown. A test sets the
 * availability flags, lets the game run, and reads the counters and load times afterwards.
 */
#pragma once

#include <vector>

#include "engine/base/Time.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Services.h"

namespace ferrowind {

/// Shows nothing, and leaves it to the test to raise the events.
class FakeAdNetwork final : public AdNetwork {
public:
    /// Takes the placeholder's place; call it before `InitAds`.
    static FakeAdNetwork& Install() {
        // The service owns the fake, so the returned reference holds only until another network is
        // put in its place.
        Services::adverts = std::make_unique<FakeAdNetwork>();
        return static_cast<FakeAdNetwork&>(*Services::adverts);
    }

    void Init(std::string_view) override {}
    bool IsRewardedVideoAvailable() const override { return hasVideo; }
    bool IsInterstitialReady() const override { return hasInterstitial; }
    void LoadInterstitial() override { loadTimes.push_back(Time::Now()); }

    void ShowRewardedVideo() override {
        ++videosShown;
        // No video event is raised here; the test ends the video through FinishVideo or this hook.
        if (onShowVideo) onShowVideo();
    }

    // Reports the opening and the success at once, but not the closing.
    void ShowInterstitial() override {
        ++interstitialsShown;
        Interstitial.Opened();
        Interstitial.ShowSucceeded();
    }

    void FinishVideo() {
        // The reward comes before the closing, so a listener to the closing can already know of
        // it.
        Video.Rewarded();
        Video.Closed();
    }

    bool hasVideo = true;
    bool hasInterstitial = true;
    int videosShown = 0;
    int interstitialsShown = 0;
    std::vector<double> loadTimes;
    Action onShowVideo;
};

}  // namespace ferrowind
