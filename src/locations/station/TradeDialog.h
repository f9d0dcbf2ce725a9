#pragma once

#include "core/ads/VideoPlace.h"
#include "locations/station/Trades.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class AdsChecker;
class AdsRoulette;
class ButtonsViewController;
class Label;

/// What the refuel dialog and the black market share: a footer with one button, or now and then with a roulette and a
/// second button for a better deal. That one is pressed twice: to stop the needle, and then to play the video.
class TradeDialog : public Dialog {
public:
    void Describe(Fields& fields) override;

protected:
    explicit TradeDialog(const TradeMemory& memory) : _memory(memory) {}

    void OnEnable() override;
    void Start() override;

    bool OpensWithRoulette() const { return _memory.OpenedBefore() && _memory.OffersRoulette(); }
    /// Sets the needle going, or puts it back where it was stopped.
    void StartRoulette();
    /// `onReward` may outlive the dialog.
    void PressAdvertButton(Action onReward, VideoPlace place);

    void ShowAmountChosen(bool chosen);
    /// Shows `price` once the needle stands, and until then asks to stop it. An empty price shows nothing.
    void ShowAdvertPrice(Label& label, std::string_view price);

    const TradeMemory _memory;
    Ref<AdsRoulette> _adsRoulette;
    Ref<ButtonsViewController> _buttonsViewController;

private:
    Ref<AdsChecker> _adsChecker;
    Ref<Node> _adsIcon;
    Ref<Node> _adsPriceIcon;
    Ref<Node> _formula;
    Ref<Node> _line;
};

}  // namespace ferrowind
