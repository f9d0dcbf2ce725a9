/*
 * Lets the player look through the costumes, put one on and buy those on offer. The costume chosen
 * for viewing is held here and is separate from the worn one, which CharacterUtils keeps. Tapping
 * a selector changes the choice and redraws the whole page; wearing it is a second step that tells
 * the rest of the game. Purchases end in a full redraw too, directly for the green costume and
 * through a message for the super one.
 */
#include "progression/profile/CostumeMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/profile/TasksStatsDialog.h"
#include "progression/shop/AcquirePack.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/balance/GameBalance.h"
#include "state/setups/CostumeSetup.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<CostumePart, Costume, ChoiseCostumeButton, CostumeMenu> kTypes;

constexpr float kPartDelay = 1;
constexpr float kPartFadeSeconds = 0.5f;
constexpr float kPressedScale = 0.97f;
constexpr float kDimmedAlpha = 0.5f;
constexpr float kScrollSeconds = 1;

bool IsOpen(COSTUME_TYPE costume) {
    return CharacterUtils::GetCostumeState(costume) == COSTUME_STATE::OPEN;
}

double GreenCostumePrice() {
    return static_cast<double>(GameBalance::GetPriceGreenCostume());
}

bool CanAffordGreenCostume() {
    return GameUtils::CanSpend(MONEY_TYPE::DIAMOND, GreenCostumePrice());
}

void OpenGreenCostume() {
    CharacterUtils::OpenCostume(COSTUME_TYPE::GREEN);
}

}  // namespace

void CostumePart::Activate(bool value) {
    GetNode().SetActive(value);
    if (!value) return;
    auto& image = Require<Image>();
    // An earlier fade may still be waiting or running, and it would fight with the new one over
    // the alpha. Showing a part again restarts its fade from nothing.
    Tweens::Kill(&image);
    image.SetAlpha(0);
    Tweens::Fade(image, 1, kPartFadeSeconds).SetDelay(kPartDelay).SetEase(Ease::InBounce);
}

void Costume::Describe(Fields& fields) {
    fields.Required("_costumeType", _costumeType);
    fields.Optional("_costumeParts", _costumeParts);
}

void Costume::ShowParts(const std::vector<COSTUME_PART>& parts) const {
    // Parts missing from the list are hidden, so a card can be updated in place when the costume
    // gains parts.
    for (CostumePart* part : _costumeParts) part->Activate(std::ranges::count(parts, part->GetCostumePart()) > 0);
}

void ChoiseCostumeButton::Describe(Fields& fields) {
    fields.Required("_costumeType", _costumeType);
    fields.Required("_allImageCostume", _allImageCostume);
    fields.Required("_blockedPanel", _blockedPanel);
    fields.Required("_wornMark", _wornMark);
}

void ChoiseCostumeButton::UpdateView(COSTUME_TYPE chosen) {
    // Full brightness follows the choice and the mark follows what is worn. A player in blue who
    // taps green sees green bright, and blue dimmed but still marked.
    _allImageCostume->alpha = chosen == _costumeType ? 1 : kDimmedAlpha;
    _blockedPanel->SetActive(!IsOpen(_costumeType));
    _wornMark->SetActive(CharacterUtils::GetCurrentCostume() == _costumeType);
}

void ChoiseCostumeButton::OnPointerDown(const PointerEvent& /*event*/) {
    GetNode().SetSquash(kPressedScale);
}

void ChoiseCostumeButton::OnPointerUp(const PointerEvent& event) {
    GetNode().SetSquash(1);
    // A cancelled press restores the size without choosing anything. The selector finds the menu
    // through its parents, so it has to sit somewhere below it.
    if (!event.cancelled) Ref(GetNode().GetInParents<CostumeMenu>())->SetChoiceCostumeType(_costumeType);
}

void CostumeMenu::Describe(Fields& fields) {
    _frame.Describe(fields);
    fields.Required("_portrait", _portrait);
    fields.Required("_characterIconHolder", _characterIconHolder);
    fields.Required("_nameCostume", _nameCostume);
    fields.Required("_parameterCotumeOne", _parameterCotumeOne);
    fields.Required("_parameterCotumeTwo", _parameterCotumeTwo);
    fields.Required("_parameterCotumeThree", _parameterCotumeThree);
    fields.Required("_scrollContent", _scrollContent);
    fields.Required("_costumes", _costumes);
    fields.Required("_activateCostume", _activateCostume);
    fields.Required("_buttonsViewController", _buttonsViewController);
    fields.Required("_buySuperCostume", _buySuperCostume);
    fields.Required("_buyGreenCostume", _buyGreenCostume);
    fields.Required("_priceGreenCostume", _priceGreenCostume);
    fields.Required("_buttonSprites", _buttonSprites);
}

void CostumeMenu::OnCreate() {
    // Set before OnEnable draws the page, so the menu opens on the worn costume.
    _currentChoiseCostumeType = CharacterUtils::GetCurrentCostume();
}

void CostumeMenu::OnEnable() {
    Messenger::AddListener(MessengerKeys::BUY_SUIT_SUPER, WhileEnabled(), [this] { UpdateViewCostumeDialog(); });
    UpdateViewCostumeDialog();
}

void CostumeMenu::Start() {
    // The click does not redraw by itself; the BUY_SUIT_SUPER message handled in OnEnable does
    // that.
    _buySuperCostume->OnClick.Add(this, [] { AcquirePack(PREMIUM_PURCHASE_TYPE::SUIT_SUPER); });
    _buyGreenCostume->OnClick.Add(this, [this] { BuyGreenCostume(); });
    _activateCostume->OnClick.Add(this, [this] { SetCostume(); });
    ScrollToFitstCostume();
    AnalyticsUtils::SendEvent(FirebaseEvents::UiProfileCostumesShow);
}

void CostumeMenu::ScrollToFitstCostume() {
    Tweens::LocalMoveX(*_scrollContent, 0, kScrollSeconds);
}

void CostumeMenu::SetChoiceCostumeType(COSTUME_TYPE type) {
    PlaySound::CommonClick();
    TasksStatsDialog::CloseCostumeTutorIfNeed();
    _currentChoiseCostumeType = type;
    // Counts choices made for viewing, not costumes put on, and tapping the same one again counts
    // too.
    StatisticUtils::AppendCostumeChangingCount();
    UpdateViewCostumeDialog();
}

void CostumeMenu::SetCostume() {
    PlaySound::CommonClick();
    TasksStatsDialog::CloseCostumeTutorIfNeed();
    // With nothing chosen the blue costume is put on, so NONE is not passed on as the worn one.
    if (_currentChoiseCostumeType == COSTUME_TYPE::NONE) _currentChoiseCostumeType = COSTUME_TYPE::BLUE;
    CharacterUtils::SetCurrentCostume(_currentChoiseCostumeType);
    // Costumes differ in energy consumption, so the machines are brought up to date before the
    // listeners hear of the change.
    MachineUtils::RefreshMachineEnergyConsumption();
    Messenger::Broadcast(MessengerKeys::CHARACTER_COSTUME_SET);
    // The multiplier views listen for this one and restart their countdowns, as a costume can
    // alter how long a run lasts.
    Messenger::Broadcast(MessengerKeys::CHARACTER_COSTUME_CHANGED);
    // The choice itself has not changed, except from NONE to blue, so a full redraw is left out;
    // it would rebuild the figure and start the part fades over.
    UpdateSelectors();
    CheckStateButton();
}

void CostumeMenu::BuyGreenCostume() {
    if (!CanAffordGreenCostume()) {
        // The dialog receives the action that opens the costume along with the price, and this one
        // closes to make way for it.
        FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(OpenGreenCostume, GreenCostumePrice(), true);
        return Ref(GetNode().GetInParents<TasksStatsDialog>())->Hide();
    }
    PlaySound::CommonClick();
    // The costume is opened through the callback. A refused payment leaves the page as it was.
    if (!GameUtils::TrySpend(MONEY_TYPE::DIAMOND, GreenCostumePrice(), OpenGreenCostume)) return;
    UpdateViewCostumeDialog();
}

void CostumeMenu::UpdateViewCostumeDialog() {
    _frame.Refresh();
    ShowChosenCostume();
    ShowOffers();
    UpdateSelectors();
    CheckStateButton();
    for (const Costume* card : _costumes) card->ShowParts(CharacterUtils::GetCostumeParts(card->GetCostumeType()));
}

void CostumeMenu::ShowChosenCostume() {
    const COSTUME_TYPE costume = _currentChoiseCostumeType;
    const CostumeSetup& looks = Setup<CostumeSetup>::Get();
    // Without this, the figures of costumes viewed earlier would pile up in the holder.
    _characterIconHolder->DestroyChildren();
    Instantiate(looks.GetPlayerBigIconsSkeletonTemplate(costume), _characterIconHolder);
    _portrait->SetSprite(looks.GetCostumeMiniIcon(costume));

    // The name is looked up by the enumerator's number: a value of 2 asks for COSTUME_NAME_2.
    // Renumbering the enum would mix up the names.
    _nameCostume->SetTerm(fmt::format("COSTUME_NAME_{}", EnumValue(costume)));
    _parameterCotumeOne->SetText(fmt::format("x {:g}", GameBalance::GetBonusCostumeCoefficientMining(costume)));
    // The value is already a percentage, and {:g} drops trailing zeros: 20.0 reads "-20%", and a
    // factor of 1.50 above reads "x 1.5".
    _parameterCotumeTwo->SetText(fmt::format("-{:g}%", GameBalance::GetBonusCostumeEnergyConsumption(costume)));
    _parameterCotumeThree->SetText(fmt::format("x {:g}", GameBalance::GetBonusTimeActivBonus(costume)));
}

void CostumeMenu::ShowOffers() {
    _buySuperCostume->GetNode().SetActive(!PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::SUIT_SUPER));
    // Goes by whether the costume is open, not by a purchase, since an event reward can open it as
    // well.
    _buyGreenCostume->GetNode().SetActive(!IsOpen(COSTUME_TYPE::GREEN));
    // The list needs two sprites, the affordable look first. This is the state at the last redraw,
    // so BuyGreenCostume checks the balance again.
    _buyGreenCostume->SetFaceSprite(_buttonSprites[CanAffordGreenCostume() ? 0 : 1]);
    _priceGreenCostume->SetText(std::to_string(GameBalance::GetPriceGreenCostume()));
}

void CostumeMenu::UpdateSelectors() {
    for (auto* selector : _scrollContent->GetAllInChildren<ChoiseCostumeButton>()) {
        selector->UpdateView(_currentChoiseCostumeType);
    }
}

void CostumeMenu::CheckStateButton() {
    const COSTUME_TYPE costume = _currentChoiseCostumeType;
    const bool canWear = IsOpen(costume) && costume != CharacterUtils::GetCurrentCostume();
    // Right after SetCostume the chosen costume is the worn one, so this turns the button off.
    _activateCostume->SetInteractable(canWear);
    _buttonsViewController->SetCenterStateBtn(canWear);
    if (!canWear) return;
    // Sent each time the check finds a costume that could be put on, so a redraw with the same
    // choice sends it again.
    AnalyticsUtils::SendEvent(FirebaseEvents::PlayerCostumePreview, {{EventParameters::Costume, EnumName(costume)}});
}

}  // namespace ferrowind
