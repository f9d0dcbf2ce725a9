/*
 * Builds one row per secondary machine of the current location, then either brings the wanted
 * machine's row into view or, while that machine is still at level 0, shows it alone in a smaller
 * panel. `ShowCurrentMachine` has to be called before `Start`, because `Initialize` reads the
 * target once and no later refresh looks at it again. From then on messages drive the dialog: a
 * changed machine refills the rows in place through `RefreshAll`, and changes of money or
 * production rewrite the header through `UpdateExpenseText`.
 */
#include "machines/upgrades/UpgradeSecondaryMachinesDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/base/Numbers.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/upgrades/UpgradeMachineElement.h"
#include "state/map/LocationUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<UpgradeSecondaryMachinesDialog> kTypes;

/// The rows before this one are in view without scrolling.
constexpr int kFirstScrolledRow = 2;
constexpr float kShrinkSeconds = 0.15f;
/// From here on the digits of a rate would be too small to read in the header.
constexpr double kShortRateFrom = 1e9;

// Picks both the money icon and the balance in the header, so that the two show the same currency.
bool IsOnOcean() {
    return GameUtils::CurrentLocation == LOCATION_TYPE::OCEAN;
}

// Below `kShortRateFrom` the figure keeps one decimal, so 12.34 becomes 12.3.
std::string Rate(double perSecond, std::string_view unitTerm) {
    const bool isShort = perSecond >= kShortRateFrom;
    const std::string figure = isShort ? TextUtils::FormatShort(perSecond) : TextUtils::FormatFixed(perSecond, 1);
    return fmt::format("{} {}", figure, Localization::Translate(unitTerm));
}

}  // namespace

void UpgradeSecondaryMachinesDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_animSmallSize", _animSmallSize);
    fields.Required("_smallSize", _smallSize);
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_parentElements", _parentElements);
    fields.Required("_upgradeElements", _upgradeElements);
    fields.Required("_iconProduct", _iconProduct);
    fields.Required("_icoMoneyProduct", _icoMoneyProduct);
    fields.Required("_spriteEventMoney", _spriteEventMoney);
    fields.Required("expenseText", expenseText);
    fields.Required("productionText", productionText);
    fields.Required("_currentMoneyText", _currentMoneyText);
}

void UpgradeSecondaryMachinesDialog::OnEnable() {
    using enum MessengerKeys;
    Messenger::Broadcast(DIALOG_BUY_OPEN);
    Messenger::AddListener(CLOSE_DIALOG, WhileEnabled(), [this] { Hide(); });
    Messenger::AddListener(MACHINE_PLACE_CHANGED, WhileEnabled(), [this] { RefreshAll(); });
    // The header's balance follows the wallet while the list is open, not only after a purchase.
    for (const auto key : {REFRESH_BOTTOM_PANEL_ENERGY_MINING, MONEY_CHANGED, PRODUCT_CHANGED}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { UpdateExpenseText(); });
    }
}

void UpgradeSecondaryMachinesDialog::Start() {
    // Set once, whereas the balance picks its wallet at every refresh: the two agree as long as
    // the location stays the same while the dialog is open.
    if (IsOnOcean()) _icoMoneyProduct->SetSprite(_spriteEventMoney);
    Context::Instance->SignalBus.Fire<OpenUpgradeSecondaryMachinesDialogSignal>();
    Dialog::Start();
    Initialize();
    UpdateExpenseText();
    AnalyticsUtils::SendEvent(FirebaseEvents::UiUpgradeAddShow,
                              {{EventParameters::Location, GameUtils::CurrentLocation}});
}

void UpgradeSecondaryMachinesDialog::Hide() {
    PlaySound::CommonClick();
    Dialog::Hide();
}

void UpgradeSecondaryMachinesDialog::Initialize() {
    for (const SecondaryMachine* machine : MachineUtils::GetNextLevelSecondaryMachines(GameUtils::CurrentLocation)) {
        auto& row = Instantiate<UpgradeMachineElement>(_upgradeElements, _parentElements);
        row.SetSecondaryMachine(*machine);
        _elements.emplace_back(row);
    }
    const bool isOnceView = MachineUtils::GetMachineLVL(_targetMachineType) == 0;
    if (isOnceView) return ShowTargetMachineOtherHide();
    PointAtTarget();
}

// Leaves the list where it is when the location has no row for the target.
void UpgradeSecondaryMachinesDialog::PointAtTarget() {
    const auto row = std::ranges::find(_elements, _targetMachineType, &UpgradeMachineElement::GetCurrentMachineType);
    if (row == _elements.end()) return;
    (*row)->AnimateFrame();
    const auto index = row - _elements.begin();
    if (index < kFirstScrolledRow) return;
    // The rows were only just created, so the layout has to settle before their height can be
    // read. With rows 120 high, index 3 moves the content by 360; the clamp then pulls it back if
    // that runs past the end of the list.
    Layout::SettleAll();
    _parentElements->SetAnchoredPosition({0, static_cast<float>(index) * (*row)->GetNode().Size().y});
    _scrollRect->SetNormalizedPosition(Clamp01(_scrollRect->NormalizedPosition()));
}

// The other rows are only switched off and stay in `_elements`, so `RefreshAll` can still match
// rows to machines by index.
void UpgradeSecondaryMachinesDialog::ShowTargetMachineOtherHide() {
    for (UpgradeMachineElement* row : _elements) {
        row->DisableLine();
        row->GetNode().SetActive(row->GetCurrentMachineType() == _targetMachineType);
    }
    SetSmallSize();
}

void UpgradeSecondaryMachinesDialog::SetSmallSize() {
    Tweens::Resize(*_animSmallSize, _smallSize, kShrinkSeconds);
}

// Relies on the machines coming in the same order as when the rows were built. The shorter of the
// two lists sets the limit; rows are neither added nor removed.
void UpgradeSecondaryMachinesDialog::RefreshAll() {
    const auto secondaryMachines = MachineUtils::GetNextLevelSecondaryMachines(GameUtils::CurrentLocation);
    for (std::size_t index = 0; index < std::min(_elements.size(), secondaryMachines.size()); ++index) {
        _elements[index]->SetSecondaryMachine(*secondaryMachines[index]);
    }
}

void UpgradeSecondaryMachinesDialog::UpdateExpenseText() {
    const double balance = GameUtils::GetBalance(IsOnOcean() ? MONEY_TYPE::PRODUCT_EVENT : MONEY_TYPE::MONEY);
    _currentMoneyText->SetText(TextUtils::FormatShort(RoundHalfEven(balance)));
    _iconProduct->SetSprite(_sceneIconsSetup->GetSceneIcon(GameUtils::CurrentLocation));
    // Both functions capture nothing, so they hold no pointer to the dialog, and they read their
    // figures when they run, not when they are bound.
    expenseText->Bind([] { return Rate(MachineUtils::GetEnergyConsumption(), "ENERGY_IN_SECOND"); });
    productionText->Bind(
        [] { return "+" + Rate(LocationUtils::GetMiningInSecond(GameUtils::CurrentLocation), "PRODUCT_IN_SECOND"); });
}

}  // namespace ferrowind
