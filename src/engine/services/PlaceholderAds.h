#pragma once

#include "engine/services/AdNetwork.h"

namespace ferrowind {

class AdPlaceholder;

/// Stands in for an advert network with a modal screen of our own. A video rewards and closes itself after three
/// seconds, unless it is cancelled; an interstitial stays until it is closed. Neither earns anything.
class PlaceholderAds final : public AdNetwork {
public:
    void Init(std::string_view appKey) override;

    bool IsRewardedVideoAvailable() const override { return !Showing(); }
    void ShowRewardedVideo() override;

    bool IsInterstitialReady() const override { return !Showing(); }
    void LoadInterstitial() override {}
    void ShowInterstitial() override;

private:
    bool Showing() const;

    Ref<AdPlaceholder> _view;
};

}  // namespace ferrowind
