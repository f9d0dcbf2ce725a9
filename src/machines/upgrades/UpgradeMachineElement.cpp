/*
 * Draws one machine's row, prices its next offer and buys it. SetSecondaryMachine comes first,
 * since nearly everything else reads the machine it stores; it leads into Refresh, which rebuilds
 * the whole row. Changes of balance and of mode take the shorter path through OnBalanceChanged,
 * which reprices the offer and redraws the button. The offer lives in _appendLevels and
 * _dealPrice: the button shows it, the slider previews its levels, and Order() turns it into what
 * BuyUpgrade pays for.
 */
#include "machines/upgrades/UpgradeMachineElement.h"

#include <cmath>

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/upgrades/PrizeSliderController.h"
#include "machines/upgrades/UpgradeControls.h"
#include "machines/upgrades/UpgradeTexts.h"
#include "state/map/LocationUtils.h"
#include "state/text/TextUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<UpgradeMachineElement, MachineModelIconEffect> kTypes;

constexpr int kLastGeneration = 2;

constexpr float kBuyButtonX = 92;
constexpr float kUpgradeButtonX = 240;
constexpr float kButtonRestSeconds = 1;
constexpr float kFrameFadeSeconds = 1.25f;

constexpr float kHintBobs[] = {5, -5, 5, -5, 0};
constexpr float kHintBobSeconds = 0.15f;
constexpr float kHintFadeSeconds = 1;

}  // namespace

void UpgradeMachineElement::Describe(Fields& fields) {
    DescribePictures(fields);
    DescribeButton(fields);
    DescribePanels(fields);
}

void UpgradeMachineElement::DescribePictures(Fields& fields) {
    fields.Required("_card", _card);
    fields.Required("_cardSprites", _cardSprites);
    fields.Required("_machineIcon", _machineIcon);
    fields.Required("_machineIconFinaly", _machineIconFinaly);
    fields.Required("_machineShadow", _machineShadow);
    fields.Required("_lockIcon", _lockIcon);
    fields.Required("_iconMachineBackground", _iconMachineBackground);
    fields.Required("_iconMachineBackgroundBlue", _iconMachineBackgroundBlue);
    fields.Required("_iconMachineBackgroundGray", _iconMachineBackgroundGray);
    fields.Required("_mainIconAutoCollect", _mainIconAutoCollect);
    fields.Required("_frame", _frame);
    fields.Required("_bottomLine", _bottomLine);
    fields.Required("_levelEffect", _levelEffect);
    fields.Required("_milestoneEffect", _milestoneEffect);
}

void UpgradeMachineElement::DescribeButton(Fields& fields) {
    fields.Required("_buttonUpgrade", _buttonUpgrade);
    fields.Required("_buttonGray", _buttonGray);
    fields.Required("_buttonGreen", _buttonGreen);
    fields.Required("_buttonBlue", _buttonBlue);
    fields.Required("_txtButtonCaption", _txtButtonCaption);
    fields.Required("_txtCostBuyMachine", _txtCostBuyMachine);
    fields.Required("_currencyImage", _currencyImage);
    fields.Required("_moneySprites", _moneySprites);
}

void UpgradeMachineElement::DescribePanels(Fields& fields) {
    fields.Required("_txtMachineName", _txtMachineName);
    fields.Required("_txtMachineLvl", _txtMachineLvl);
    fields.Required("_nameOpenMachine", _nameOpenMachine);
    fields.Required("_infoPanel", _infoPanel);
    fields.Required("_forSalePanel", _forSalePanel);
    fields.Required("_currentInfoPanel", _currentInfoPanel);
    fields.Required("_finalInfoPanel", _finalInfoPanel);
    fields.Required("toggleUpgradeMachine", toggleUpgradeMachine);
    fields.Required("_prizeSlider", _prizeSlider);
    fields.Required("_updateMachineParameters", _updateMachineParameters);
    fields.Required("_infoBonusPanel", _infoBonusPanel);
    fields.Required("_txtInfoBonus", _txtInfoBonus);
    fields.Required("_infoBonusPanelMaximumLevel", _infoBonusPanelMaximumLevel);
    fields.Required("_playInfoBonusPanel", _playInfoBonusPanel);
    fields.Required("_playInfoBonusPanelMaximumLevel", _playInfoBonusPanelMaximumLevel);
}

void UpgradeMachineElement::OnEnable() {
    using enum MessengerKeys;
    // Machines priced in diamonds or in a product recolour their button too.
    for (const auto key : {MONEY_CHANGED, DIAMOND_CHANGE, PRODUCT_CHANGED}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { OnBalanceChanged(); });
    }
}

void UpgradeMachineElement::Start() {
    const auto bind = [this](Button& button, Ref<CanvasGroup> hint) {
        // The resting height is read once, here, while the hint is still. Read at the click, it
        // could be a height in mid-bob, and the hint would drift with each interrupted showing.
        button.OnClick.Add(this, [this, hint, restY = hint->GetNode().LocalPosition().y] { Play(*hint, restY); });
    };
    bind(*_playInfoBonusPanel, _infoBonusPanel);
    bind(*_playInfoBonusPanelMaximumLevel, _infoBonusPanelMaximumLevel);
}

MACHINE_PLACE_STATE UpgradeMachineElement::PlaceState() const {
    return LocationUtils::GetStateMachinePlace(_secondaryMachine->GetSubType());
}

void UpgradeMachineElement::SetSecondaryMachine(const SecondaryMachine& secondaryMachine) {
    _secondaryMachine = &secondaryMachine;
    // A machine that already has levels is no longer for sale, so its place is opened here. This
    // comes before Refresh, which picks the panels by the place's state; a closed place is left
    // closed.
    if (secondaryMachine.GetLVL() > 0 && PlaceState() == MACHINE_PLACE_STATE::UNLOCKED) {
        LocationUtils::SetMachinePlaceState(secondaryMachine.GetSubType(), MACHINE_PLACE_STATE::OPEN);
    }
    Refresh(false);
}

// The order matters at the end: the slider's preview needs the milestone from
// InitializeLevelRewards and the level count from UpdatePriceUpgrade.
void UpgradeMachineElement::Refresh(bool animateSlider) {
    InitializeLevelRewards();
    ShowMachine();
    UpgradeViewElement();
    UpdatePriceUpgrade();
    PreviewLevels(animateSlider);
}

void UpgradeMachineElement::InitializeLevelRewards() {
    _nearestLVLUpdate = MachinePurchase::NearestRewardLevel(*_secondaryMachine);
}

void UpgradeMachineElement::ShowMachine() {
    const SecondaryMachine& machine = *_secondaryMachine;
    const Sprite icon = machineSetup->GetMachineIconMain(machine.GetSubType());
    for (Image* image : {_machineIcon, _machineIconFinaly, _machineShadow}) image->SetSprite(icon);
    _txtMachineName->Bind([&machine] { return MachineUtils::GetMachineName(machine.GetMachineType()); });
    _txtMachineLvl->Bind(
        [&machine] { return machine.GetLVL() > 0 ? UpgradeTexts::Level(machine.GetDisplayedLVL()) : " "; });
    _nameOpenMachine->Bind([place = LocationUtils::GetMachinePlace(machine.GetSubType())] {
        return MachineUtils::GetMachineOpeningConditions(place);
    });
    const bool isLastGeneration = machine.GetGeneration() == kLastGeneration;
    _mainIconAutoCollect->SetActive(isLastGeneration);
    _txtInfoBonus->SetTerm(isLastGeneration ? "UPGRADE_HINT_LAST_MODEL" : "UPGRADE_HINT_NEW_MODEL");
    _updateMachineParameters->OnAnimationUpdateVolume(machine, 1);
}

// Three looks come out of two flags. Closed shows the lock on the second card, without picture or
// button; open shows the figures, the slider and the switch; any other state is for sale and shows
// its panel with the button. Whether the machine is fully upgraded is a separate question, which
// swaps the current figures for the final ones.
void UpgradeMachineElement::UpgradeViewElement() {
    const bool isClosed = PlaceState() == MACHINE_PLACE_STATE::CLOSED;
    const bool isOpen = PlaceState() == MACHINE_PLACE_STATE::OPEN;
    const bool isFinal = MachinePurchase::IsFullyUpgraded(*_secondaryMachine);
    if (isFinal) _updateMachineParameters->UpdateFinalParameters(*_secondaryMachine);
    _finalInfoPanel->SetActive(isFinal);
    _currentInfoPanel->SetActive(!isFinal);

    _card->SetSprite(_cardSprites[isClosed ? 1 : 0]);
    _iconMachineBackground->SetSprite(isOpen ? _iconMachineBackgroundBlue : _iconMachineBackgroundGray);
    _machineIcon->GetNode().SetActive(!isClosed);
    _infoPanel->SetActive(!isOpen);
    _lockIcon->SetActive(isClosed);
    _forSalePanel->SetActive(!isClosed && !isOpen);
    _updateMachineParameters->GetNode().SetActive(isOpen);
    _prizeSlider->GetNode().SetActive(isOpen);
    toggleUpgradeMachine->SetActive(isOpen);

    Node& button = _buttonUpgrade->GetNode();
    button.SetActive(!isClosed);
    button.SetAnchoredPosition({isOpen ? kUpgradeButtonX : kBuyButtonX, button.AnchoredPosition().y});
}

void UpgradeMachineElement::UpdatePriceUpgrade() {
    // The count has to be settled before the price, which covers that many levels together. In
    // single mode the count is 1 even when the money falls short, and the button's face tells the
    // difference.
    _appendLevels = _modeMaxUpgrade ? MachineUtils::GetCountLevelsFromMoney(GetCurrentMachineType()) : 1;
    _dealPrice = MachineUtils::GetMachinePriceMaxLevels(GetCurrentMachineType(), _appendLevels);
    RefreshButton();
}

void UpgradeMachineElement::RefreshButton() {
    const MONEY_TYPE currency = _secondaryMachine->GetTypePriceMoney();
    // Prices in anything but money are shown rounded up, so 12.3 reads as 13. Order() still
    // carries the unrounded price.
    const bool isNeedRound = currency != MONEY_TYPE::MONEY;
    // A machine without a currency keeps the face it has, and shows the money's icon.
    if (currency != MONEY_TYPE::NONE) {
        const Sprite affordableFace = currency == MONEY_TYPE::MONEY ? _buttonGreen : _buttonBlue;
        // Gray is a matter of looks: the button stays pressable, and BuyUpgrade answers such a
        // press with OfferDiamonds.
        _buttonUpgrade->SetFaceSprite(MachinePurchase::CanAfford(Order()) ? affordableFace : _buttonGray);
    }
    // Pictures start at the first currency, so value 3 takes index 2. NONE is given index 0
    // outright, and at() throws for a value above 4.
    const int sprite = currency == MONEY_TYPE::NONE ? 0 : EnumValue(currency) - 1;
    _currencyImage->SetSprite(_moneySprites.at(static_cast<std::size_t>(sprite)));
    _txtCostBuyMachine->SetText(TextUtils::FormatShort(isNeedRound ? std::ceil(_dealPrice) : _dealPrice));
    _txtButtonCaption->Bind(
        [term = _secondaryMachine->GetLVL() > 0 ? "UPGRADE_ADD_LEVELS" : "UPGRADE_BUY_MACHINE",
         levels = std::to_string(_appendLevels)] { return TextUtils::GetSafeTermTranslation(term, levels); });
}

void UpgradeMachineElement::PreviewLevels(bool animate) {
    _prizeSlider->SetPreviewLvl(_nearestLVLUpdate, _secondaryMachine->GetDisplayedLVL(), _appendLevels, animate);
}

void UpgradeMachineElement::OnBalanceChanged() {
    // The slider moves when the number of levels changes, say from 3 to 5 in maximum mode. In
    // single mode it stays at 1, so a change of balance redraws the button alone.
    const int levelsBefore = _appendLevels;
    UpdatePriceUpgrade();
    if (_appendLevels != levelsBefore) PreviewLevels(true);
}

void UpgradeMachineElement::CheckUpgradeMode(bool upgradeMaxMode) {
    _modeMaxUpgrade = upgradeMaxMode;
    OnBalanceChanged();
}

void UpgradeMachineElement::BuyUpgrade(bool isActivateButton) {
    const SecondaryMachine& machine = *_secondaryMachine;
    if (MachinePurchase::IsFullyUpgraded(machine)) return;
    if (!MachinePurchase::CanAfford(Order())) {
        PlaySound::BadClick();
        return OfferDiamonds();
    }
    PlaySound::MachineUpgrade();
    _buttonUpgrade->SetInteractable(isActivateButton);
    // Scheduled before the purchase, so the button comes back even if Buy fails. After a repeat
    // the button is already on and this changes nothing.
    After(kButtonRestSeconds, [this] { ActivateButton(); });

    // Both are noted before Buy, which raises the level, and Refresh, which looks up the next
    // milestone.
    const bool isFirstPurchase = machine.GetLVL() == 0;
    const int milestone = _nearestLVLUpdate;
    if (!MachinePurchase::Buy(Order())) return;
    Refresh(true);
    // If the next milestone was 25 and is now 50, the purchase reached it. Taking the last one
    // turns the number to 0, which differs as well.
    Celebrate(isFirstPurchase || _nearestLVLUpdate != milestone);
}

void UpgradeMachineElement::OfferDiamonds() {
    const MONEY_TYPE currency = _secondaryMachine->GetTypePriceMoney();
    if (currency != MONEY_TYPE::MONEY && currency != MONEY_TYPE::DIAMOND) return;
    // The order is copied into the callback, which may run after this dialog has been hidden and
    // so uses nothing of the row.
    FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(
        [order = Order()] { MachinePurchase::UpgradeMachine(order); }, _dealPrice, currency == MONEY_TYPE::DIAMOND);
    Ref(GetNode().GetInParents<Dialog>())->Hide();
}

void UpgradeMachineElement::Celebrate(bool isMilestone) {
    // A tutorial may have closed the dialog on hearing of the purchase.
    if (!Running()) return;
    PulseOnUpgrade(_machineIcon->GetNode());
    PulseOnUpgrade(_txtMachineLvl->GetNode());
    // On the dialog itself, since the list would clip it.
    Node& dialog = Ref(GetNode().GetInParents<Dialog>())->GetNode();
    Instantiate(isMilestone ? _milestoneEffect : _levelEffect, &dialog, _machineIcon->GetNode().Position());
    if (!isMilestone) return;
    PlaySound::LevelUP();
    AnimateFrame();
}

void UpgradeMachineElement::ActivateButton() {
    _buttonUpgrade->SetInteractable(true);
}

void UpgradeMachineElement::AnimateFrame() {
    Tweens::Kill(_frame);
    _frame->SetColor(Color{});
    Tweens::Fade(*_frame, 0, kFrameFadeSeconds).SetEase(Ease::InCirc);
}

void UpgradeMachineElement::Play(CanvasGroup& infoPanel, float positionY) {
    // The sequence is shared by both hints. Without the kill, an earlier showing would go on
    // fading this one and then switch it off early.
    _sequence.Kill();
    Node& hint = infoPanel.GetNode();
    hint.SetActive(true);
    infoPanel.alpha = 1;
    const Sequence sequence(&hint);
    // From a resting height of 40 the hint visits 45, 35, 45, 35 and 40, 0.15 s apiece. The fade
    // is appended, so it starts after 0.75 s and the hint is gone after 1.75 s.
    for (const float bob : kHintBobs) sequence.Append(Tweens::LocalMoveY(hint, positionY + bob, kHintBobSeconds));
    _sequence = sequence.Append(Tweens::Fade(infoPanel, 0, kHintFadeSeconds).SetEase(Ease::InCirc)).OnComplete([&hint] {
        hint.SetActive(false);
    });
}

// The node is the key under which tweens such as PulseOnUpgrade's run; one left running would go
// on scaling a node that is being destroyed.
void MachineModelIconEffect::OnDestroy() {
    Tweens::Kill(&GetNode());
}

}  // namespace ferrowind
