/*
 * Runs the refuel dialog, where sliders choose how much of each product to burn for energy. A
 * slider change goes through ChangeValue, which copies the amounts into _load and has ShowLoad
 * redraw texts, gauges and buttons from it. Both ways of refuelling meet in Refule, which burns
 * the load, starts the icon flight and only then resets the sliders. Start has to fit the slider
 * ranges before it suggests an amount, and marks the dialog as opened only after that.
 */
#include "locations/station/NuclearStationsDialog.h"

#include <fmt/chrono.h>

#include "core/Context.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/config/Constants.h"
#include "engine/base/Numbers.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "locations/station/NuclearStationsController.h"
#include "locations/station/ProductSlidersController.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/roulette/AdsRoulette.h"
#include "state/energy/EnergyUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/flights/AnimationSource.h"
#include "ui/hud/ButtonsViewController.h"
#include "ui/widgets/IconEffects.h"

namespace ferrowind {
namespace {

const ComponentTypes<NuclearStationsDialog> kTypes;

constexpr std::string_view kGrateTag = "MineSlot";
constexpr float kColumnHeight = 287;
// Also divides the rise of the green column in Refule, so that the last icon to land brings it to
// the new level.
constexpr int kFuelIcons = 7;
constexpr float kFuelIconSize = 0.55f;
constexpr int kChosenFontSize = 27;
constexpr int kIdleFontSize = 18;

/// Crops a column of the furnace from the top.
void SegmentController(Node& mask, float percent) {
    // The percentage is held between 0 and 100 before it scales the height, so a load that
    // overfills the store cannot stretch the column: 50 gives 143.5, and 120 gives the full 287.
    mask.SetSize({mask.Size().x, kColumnHeight * Clamp01(percent / 100)});
}

std::string MaxEnergyText() {
    return TextUtils::FormatShort(std::trunc(EnergyUtils::GetMaxEnergy()));
}

std::string CostText(double units) {
    return units > 0 ? "-" + TextUtils::FormatShort(RoundHalfEven(units)) : "";
}

/// The first refuel is a lesson, so the player is given enough to fill the store.
void TopUpFirstFuel() {
    // With a store of 1000, 10 energy per unit and 30 units held, 70 are missing.
    const double missing = EnergyUtils::GetMaxEnergy() / kStationProducts[0].energyPerUnit -
                           GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A);
    if (missing > 0) GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, missing, true);
}

}  // namespace

void NuclearStationsDialog::Describe(Fields& fields) {
    TradeDialog::Describe(fields);
    fields.Required("_productSlidersController", _productSlidersController);
    fields.Required("_sliders", _sliders);
    fields.Required("_textProducts", _textProducts);
    DescribeGauges(fields);
    DescribeFooter(fields);
}

void NuclearStationsDialog::DescribeGauges(Fields& fields) {
    fields.Required("_scaleEnergyGreen", _scaleEnergyGreen);
    fields.Required("_scaleEnergyYellow", _scaleEnergyYellow);
    fields.Required("_maskActivSegment", _maskActivSegment);
    fields.Required("_maskYellowSegment", _maskYellowSegment);
    fields.Required("_textRefuelEnergy", _textRefuelEnergy);
    fields.Required("_textMaxValueEnergyOne", _textMaxValueEnergyOne);
    fields.Required("_energyTimer", _energyTimer);
    fields.Required("_totalAmount", _totalAmount);
}

void NuclearStationsDialog::DescribeFooter(Fields& fields) {
    fields.Required("_buttonNormalRefuel", _buttonNormalRefuel);
    fields.Required("_buttonSingleNormalRefuel", _buttonSingleNormalRefuel);
    fields.Required("_buttonAdsRefuel", _buttonAdsRefuel);
    fields.Required("_economProductText", _economProductText);
    fields.Required("_singleProductText", _singleProductText);
    fields.Required("_economAdsProductText", _economAdsProductText);
    fields.Required("_costIcons", _costIcons);
    fields.Optional("_firstTutorHint", _firstTutorHint);
}

void NuclearStationsDialog::Start() {
    Context::Instance->SignalBus.Fire<OpenNuclearStationDialogSignal>();
    TradeDialog::Start();
    EnergyUtils::RefreshMaxEnergy();
    // Fits the slider ranges to the maximum energy just refreshed. It runs before the listeners
    // are added, so zeroing the sliders does not reach ChangeValue here.
    ResetParameters();

    _buttonNormalRefuel->OnClick.Add(this, [this] { NormalRefule(); });
    _buttonSingleNormalRefuel->OnClick.Add(this, [this] { NormalRefule(); });
    _buttonAdsRefuel->OnClick.Add(this, [this] { AdsRefule(); });
    for (Slider* slider : _sliders) slider->OnValueChanged.Add(this, [this, slider](float) { ChangeValue(*slider); });

    ShowStoredEnergy(EnergyUtils::GetPercentEnergyFilling());
    if (OpensWithRoulette()) StartRoulette();
    // Needs the ranges from ResetParameters, and has to come before MarkOpened, because it treats
    // the first opening differently.
    SuggestAmount();
    _memory.MarkOpened();
    ShowLoad();

    Messenger::Broadcast(MessengerKeys::DIALOG_NUCLEAR_STATION_OPEN);
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
}

void NuclearStationsDialog::SuggestAmount() {
    Slider& slider = *_sliders[0];
    const auto held = [] { return static_cast<float>(GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A)); };
    if (_memory.OpenedBefore()) {
        // Half the range is the most suggested: with 40 units held and a range of 60 the slider
        // goes to 30. When a roulette is on offer and no more than one unit is held, it stays at
        // zero.
        if (held() > 1 || !_memory.OffersRoulette()) slider.SetValue(std::min(held(), slider.Max() / 2));
    } else if (held() > 1) {
        TopUpFirstFuel();
        slider.SetValue(held());
    }
}

void NuclearStationsDialog::Hide() {
    if (!Visible()) return;
    Context::Instance->SignalBus.Fire<CloseNuclearStationDialogSignal>();
    PlaySound::CommonClick();
    // The scene's buildings take their usual order as the dialog starts to close, not once it is gone.
    if (auto* station = Scene::Find<NuclearStationsController>()) {
        station->OpenOrCloseNuclearDialog(NuclearStationsController::SELECTED_BUTTON::CLOSE_ALL);
    }
    Dialog::Hide();
}

void NuclearStationsDialog::CheckIfNeedShowTutorHint() {
    if (_firstTutorHint) _firstTutorHint->SetActive(true);
}

void NuclearStationsDialog::UpdateTimerEnergy() {
    const double consumption = MachineUtils::GetEnergyConsumption();
    // Zero consumption gives zero here in place of a division by zero. With 5000 stored, 2200 in
    // the load and a consumption of 2, the result is 3600 and the label reads 01:00:00.
    const double lasts = consumption == 0 ? 0 : (EnergyUtils::GetEnergy() + _load.Energy()) / consumption;
    const auto seconds = Saturate<std::int64_t>(RoundHalfEven(std::abs(lasts))) % Constants::SecondsPerDay;
    _energyTimer->SetText(fmt::format("{:%T}", std::chrono::seconds(seconds)));
    _scaleEnergyGreen->SetValue(EnergyUtils::GetPercentEnergyFilling());
}

void NuclearStationsDialog::DeactivateSliders() {
    for (Slider* slider : _sliders) slider->SetInteractable(false);
}

void NuclearStationsDialog::ResetParameters() {
    indexStep = 0;
    // Comes first because, once Start has added the listeners, a slider that moves calls
    // ChangeValue, which clears its amount in _load but also unlocks sliders. HideObjectSlider
    // then has the last word on which of them stay usable.
    for (Slider* slider : _sliders) slider->SetValue(0);
    _energyTimer->SetText(MaxEnergyText());
    _productSlidersController->HideObjectSlider(_sliders, nullptr);
    _productSlidersController->ArrowSliderController(_sliders);
}

void NuclearStationsDialog::ChangeValue(const Slider& slider) {
    for (std::size_t index = 0; index < _sliders.size(); ++index) {
        const auto held = static_cast<float>(GameUtils::GetProduct(kStationProducts[index].type));
        // The range follows the room in the store, not the stock, so a slider can be dragged past
        // what is held. Pulling it back without notice keeps this from calling ChangeValue again.
        if (_sliders[index]->Value() > held) _sliders[index]->SetValueWithoutNotice(held);
        _load.units[index] = _sliders[index]->Value();
    }
    _productSlidersController->HideObjectSlider(_sliders, &slider);
    _productSlidersController->ArrowSliderController(_sliders);
    // Runs after HideObjectSlider, which also sets whether sliders respond, so the lock decided
    // here is the one that holds.
    ChangeMaxValueSlider(&slider);
    ShowLoad();
}

void NuclearStationsDialog::ChangeMaxValueSlider(const Slider* currentSlider) {
    const bool inUse = currentSlider && currentSlider->Value() > 1;
    for (Slider* slider : _sliders) slider->SetInteractable(!inUse || slider == currentSlider);
}

void NuclearStationsDialog::ShowLoad() {
    for (std::size_t index = 0; index < _textProducts.size(); ++index) {
        const double units = _load.units[index];
        _textProducts[index]->SetText(fmt::format("<color=white><size={}>{}</size></color>",
                                                  units > 0 ? kChosenFontSize : kIdleFontSize,
                                                  TextUtils::FormatShort(units)));
    }

    const double energy = _load.Energy();
    _textRefuelEnergy->SetText("+" + TextUtils::FormatShort(RoundHalfEven(energy)));
    _textMaxValueEnergyOne->SetText(MaxEnergyText());
    _totalAmount->SetText(_load.GetTimeFromEnergy(MachineUtils::GetEnergyConsumption()));

    // With 300 stored, 200 in the load and a maximum of 1000 this is 50, so the yellow column
    // shows where the store would stand after the refuel.
    const auto percent = static_cast<float>((EnergyUtils::GetEnergy() + energy) / EnergyUtils::GetMaxEnergy() * 100);
    _scaleEnergyYellow->SetValue(percent);
    SegmentController(*_maskYellowSegment, percent);

    ShowAmountChosen(energy > 0);
    _buttonSingleNormalRefuel->SetInteractable(energy > 0);
    _buttonsViewController->SetCenterStateBtn(energy > 0);
    UpdateTextProductInButtons();
}

void NuclearStationsDialog::ShowStoredEnergy(float percent) {
    SegmentController(*_maskActivSegment, percent);
    _scaleEnergyGreen->SetValue(percent);
}

void NuclearStationsDialog::UpdateTextProductInButtons() {
    // Searches back from the last product for one with an amount: {0, 12, 0, 0} stops at index 1.
    // When nothing is chosen it ends at index 0, which gives empty prices and the first product's
    // icon.
    std::size_t last = _load.units.size() - 1;
    while (last > 0 && _load.units[last] <= 0) --last;
    const double units = _load.units[last];

    _economProductText->SetText(CostText(units));
    _singleProductText->SetText(CostText(units));
    ShowAdvertPrice(*_economAdsProductText, CostText(units / _adsRoulette->Coefficient()));
    const Sprite fuel = Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(kStationProducts[last].reward);
    for (Image* icon : _costIcons) icon->SetSprite(fuel);
}

void NuclearStationsDialog::NormalRefule() {
    if (_load.Energy() <= 0) return;
    if (_firstTutorHint) _firstTutorHint->SetActive(false);
    Refule(1);
    _memory.DrawNextForm();
    UpdateTextProductInButtons();
}

void NuclearStationsDialog::AdsRefule() {
    if (_load.Energy() <= 0) return;
    // The reward may come much later than the press, so the load and the coefficient are copied
    // now. If the dialog is gone or hidden by then, the copy is burned without any animation;
    // otherwise Refule burns the dialog's own load.
    const auto onReward = [dialog = Ref(this), load = _load, coefficient = _adsRoulette->Coefficient()] {
        if (!dialog || !dialog->Visible()) return (void)load.Burn(coefficient);
        dialog->Refule(coefficient);
        dialog->_buttonsViewController->ActivOneButton();
    };
    PressAdvertButton(onReward, VideoPlace::REFULE_PRODUCT_IN_NUCLEAR_STATION);
    UpdateTextProductInButtons();
}

void NuclearStationsDialog::Refule(float coefficient) {
    _buttonsViewController->OnClickButton();
    ChangeMaxValueSlider(nullptr);
    // Taken before the burn, so that the rise can be shared among the icons: from 30 to 65 percent
    // is 35, or 5 for each of the 7.
    const float before = EnergyUtils::GetPercentEnergyFilling();
    // A load that the wallet no longer holds burns nothing, and nothing flies.
    if (_load.Burn(coefficient))
        AnimateRefuelStation(before, (EnergyUtils::GetPercentEnergyFilling() - before) / kFuelIcons);
    Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
    // Has to be last, because the flight takes its product from _load and its starting point from
    // the slider's handle, and both are reset here.
    ResetParameters();
}

void NuclearStationsDialog::AnimateRefuelStation(float currentEnergy, float step) {
    const auto land = [dialog = Ref(this), currentEnergy, step] {
        if (!dialog) return;
        // The count goes up before it is used: from 30 percent with a step of 5, the first icon
        // brings the column to 35 and the seventh to 65.
        dialog->ShowStoredEnergy(currentEnergy + step * static_cast<float>(++dialog->indexStep));
        ScaleIconEffect::PulseTagged(kGrateTag);
    };
    const std::size_t product = _load.FirstProduct();
    PlaySound::RefuelProduct();
    Context::AnimationSource->AnimateObject(kGrateTag, {.animType = AnimationType::FlyInTurns,
                                                        .objectName = kStationProducts[product].reward,
                                                        .startPos = _sliders[product]->Handle()->Position(),
                                                        .amount = kFuelIcons,
                                                        .resizer = kFuelIconSize,
                                                        .dialogParent = this,
                                                        .onComplete = land});
}

}  // namespace ferrowind
