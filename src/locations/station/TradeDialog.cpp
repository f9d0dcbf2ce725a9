/*
 * Runs the footer of a trading dialog around one stored number. A needle of 0 means that the
 * roulette still moves, and another value is where it stopped, so the advert button's action, its
 * icons and its label all follow from `_memory`. The first press stores the needle; the second
 * asks for the video and clears it.
 */
#include "locations/station/TradeDialog.h"

#include "core/Context.h"
#include "core/ads/AdsChecker.h"
#include "core/ads/AdsHelper.h"
#include "core/bus/Messenger.h"
#include "engine/ui/Label.h"
#include "progression/roulette/AdsRoulette.h"
#include "state/wallet/GameUtils.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {

void TradeDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_adsRoulette", _adsRoulette);
    fields.Required("_adsChecker", _adsChecker);
    fields.Required("_buttonsViewController", _buttonsViewController);
    fields.Required("_adsIcon", _adsIcon);
    fields.Required("_adsPriceIcon", _adsPriceIcon);
    fields.Required("_formula", _formula);
    fields.Required("_line", _line);
}

void TradeDialog::OnEnable() {
    Messenger::AddListener(MessengerKeys::CLOSE_DIALOG, WhileEnabled(), [this] { Hide(); });
}

void TradeDialog::Start() {
    Dialog::Start();
    _line->SetActive(GameUtils::CurrentLocation == LOCATION_TYPE::NUCLEAR);
}

void TradeDialog::StartRoulette() {
    const int needle = _memory.Needle();
    needle != 0 ? _adsRoulette->SetPositionSlider(needle) : _adsRoulette->MoveSlider();
}

void TradeDialog::PressAdvertButton(Action onReward, VideoPlace place) {
    if (_memory.Needle() == 0) {
        _memory.KeepNeedle(_adsRoulette->GetValueSlider());
        // The roulette is placed from the stored value, which `KeepNeedle` may have raised to 1,
        // so that the slider and the memory agree.
        _adsRoulette->SetPositionSlider(_memory.Needle());
        return;
    }
    Context::AdsHelper->PlayVideo(std::move(onReward), place);
    // This does not wait for the reward: once the video has been asked for, the needle is 0 again.
    _memory.DrawNextForm();
}

void TradeDialog::ShowAmountChosen(bool chosen) {
    _formula->SetActive(chosen);
    _adsChecker->SetEnabled(chosen);
    _buttonsViewController->SetActiveTwoButtons(chosen);
}

void TradeDialog::ShowAdvertPrice(Label& label, std::string_view price) {
    const bool stopped = _memory.Needle() != 0;
    _adsIcon->SetActive(stopped);
    _adsPriceIcon->SetActive(stopped);
    // An empty price also wins over "STOP" while the needle moves.
    stopped || price.empty() ? label.SetText(price) : label.SetTerm("STOP");
}

}  // namespace ferrowind
