#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace ferrowind {

/// What one showing of an advert earned.
struct ImpressionData {
    std::string adUnit;
    std::optional<double> revenue;
};

/// Serves rewarded videos and interstitials. Events arrive on the main thread, possibly inside the call that causes
/// them.
class AdNetwork {
public:
    struct VideoEvents {
        Event<bool> AvailabilityChanged;
        Event<> ShowFailed;
        Event<> Clicked;
        Event<> Rewarded;
        Event<> Closed;
    };

    struct InterstitialEvents {
        Event<> Opened;
        Event<> ShowSucceeded;
        Event<> Clicked;
        Event<> Closed;
    };

    virtual ~AdNetwork() = default;

    virtual void SetConsent(bool /*given*/) {}
    virtual void SetMetaData(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void Init(std::string_view appKey) = 0;
    virtual void ValidateIntegration() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    VideoEvents Video;
    InterstitialEvents Interstitial;
    Event<const ImpressionData&> Impression;
};

}  // namespace ferrowind
