#pragma once

#include <string>
#include <string_view>

#include "core/ads/VideoPlace.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Plays rewarded videos, and decides when an interstitial may be shown. Game time and sound stand still in a video.
class AdsHelper final : public Component {
public:
    /// No advert is shown before this.
    void InitAds(bool accepted);

    bool HasVideo() const;

    /// Runs `callback` when the reward is due: at once for a ticket, else when the video has been watched. It never
    /// runs when there is neither, or when the video is cancelled. It has no owner and outlasts a change of scene, so
    /// it must capture values and `Ref`s.
    void PlayVideo(Action callback, VideoPlace place);

    bool IsInterstitialAvailableToShow() const;
    void ShowInterstitialIfNeed(std::string_view placeShow);

    /// Just before an advert of either kind.
    Event<> AdsStarted;
    Event<bool> OnVideoStateChanged;

    /// After an interstitial, when it is time to offer the pack that removes them. The dialog hub listens.
    static inline Event<> OnNoInterOfferDue;

    /// Whether the VIP offer is due in this run; whoever shows it clears this.
    bool ShowOfferBanner = false;

private:
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }

    void ListenToVideos();
    void StartVideo(Action callback, VideoPlace videoPlace);
    void OnRewardShown();
    void OnRewardChanel();
    void SendVideoEvent(std::string_view name) const;

    void ListenToInterstitials();
    void PaceInterstitials();
    void TryLoadInterstitial();

    bool _initialized = false;
    VideoPlace _videoPlace = VideoPlace::none;
    /// The reward of the video that is playing.
    Action OnRewardShow;

    /// Game seconds since the last advert, in whole pacing steps.
    float _interstitialTimer = 0;
    /// The game time before which no load is asked for.
    double cooldownIntestitialTimeDelay = 0;
    /// How many pacing steps lie between two loads.
    int counterTryingInterstitial = 1;
    std::string place = " ";
};

}  // namespace ferrowind
