#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class AdsRoulette;
class Label;

/// Offers the product that was made while the game was closed: as it is, or multiplied by a roulette for a video.
class PassiveIncomeDialog final : public Dialog {
public:
    /// "05:00:00", and from a whole day on "1 d 01:00:00".
    static std::string FormatTimeAway(std::int64_t seconds);

    void Describe(Fields& fields) override;

    /// What was silently added to the wallet; nothing until the player takes it.
    std::optional<double> Credited() const { return *_credited; }

    void Take() { Collector(1)(); }
    /// The first press stops the roulette, and later ones play the video.
    void ShowAdX2();

private:
    void OnEnable() override;
    void Start() override;

    void CountUp();
    void UpdateAdsProductValue();
    /// Pays, unless the income was taken meanwhile, and closes the dialog if that is still there.
    Action Collector(float coefficient);

    Ref<Label> _txtOffTimeValue;
    Ref<Label> _txtProductValue;
    Ref<Label> _txtButtonValue;
    Ref<Label> _txtButtonAdsValue;
    Ref<Node> _adsIcon;
    Ref<Button> _buttonTake;
    Ref<Button> _buttonTakeAds;
    Ref<AdsRoulette> _adsRoulette;

    double _productTargetValue = 0;
    /// Shared with a video's reward, which may come after the dialog has gone.
    std::shared_ptr<std::optional<double>> _credited = std::make_shared<std::optional<double>>();
};

}  // namespace ferrowind
