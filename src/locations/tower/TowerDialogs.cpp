/*
 * Fills the tower's three dialogs and carries out their purchases. A dialog reads saved state
 * through helpers such as TowerRules, TowerUtils and GameUtils, writes it into its labels when it
 * starts, and the two that sell something listen for MONEY_CHANGED to refresh prices and button
 * state. A purchase checks first, spends next and changes the tower last, so a refusal leaves
 * everything as it was. Floor building itself is handed to the scene's FloorBuilderController,
 * which must exist while the floor dialogs are open. The base class holds the camera still for all
 * three.
 */
#include "locations/tower/TowerDialogs.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "locations/tower/FloorBuilderController.h"
#include "locations/tower/MoveCamera.h"
#include "locations/tower/TowerRules.h"
#include "progression/rewards/RewardController.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/setups/FloorsSetup.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/setups/RobotsSetup.h"
#include "state/text/TextUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<AddFloorDialog, TowerStatsDialog, UpgradeRobotDialog> kTypes;

using Localization::Translate;
using TowerRules::NextFloor;

// One row of the totals page. Sign and unit frame the bare number, so a total of 15 for
// CONSUMPTION_ENERGY reads "-15%", while the sales coefficient has no unit. The rows are matched
// to the dialog's labels by position, so reordering the table moves the totals on screen.
struct BonusTotal {
    REWARD_TYPE type;
    std::string_view sign;
    std::string_view unit;
};

// clang-format off
constexpr BonusTotal kBonusTotals[] = {
    {REWARD_TYPE::MAXIMUM_ENERGY,              "+", "%"},
    {REWARD_TYPE::CONSUMPTION_ENERGY,          "-", "%"},
    {REWARD_TYPE::SAVING_COST_UPGRADE_MACHINE, "+", "%"},
    {REWARD_TYPE::COEFFICIENT_SALES_PRODUCT,   "+", ""},
    {REWARD_TYPE::COEFFICIENT,                 "+", "%"},
};
// clang-format on

FloorBuilderController& Builder() {
    return *FloorBuilderController::InScene();
}

Sprite BonusIcon(int floor) {
    return Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(RewardController::GetRewardPerBuyNewFloor(floor).RewardType);
}

// At or above the top counts alike, so a level past the top one is offered no further upgrade
// either.
bool AreRobotsAtTopLevel() {
    return TowerUtils::GetLevelRobots() >= TowerRules::kTopRobotLevel;
}

// The price of the level after the present one: at level 3 it asks for the price of level 4. The
// saturating addition keeps a level at the end of its range from overflowing.
double RobotUpgradePrice() {
    return static_cast<double>(GameBalance::GetPriceBuildingRobot(SaturatingAdd(TowerUtils::GetLevelRobots(), 1)));
}

/// Always that of four robots, however many there are.
double TeamPower(std::int64_t level) {
    return TowerRules::kBasicRobots * static_cast<double>(TowerRules::RobotPower(level));
}

std::string RobotLevelText() {
    const std::string level = fmt::format("{} {}", TowerUtils::GetLevelRobots(), Translate("LVL"));
    return AreRobotsAtTopLevel() ? level : level + " <color=green> +1</color>";
}

// Below the top level the gain from the next one follows in green. If a robot's power goes from 10
// to 12, the four together show 40 and a gain of 8. The top level returns early, as there is no
// next level to compare with.
std::string RobotPowerText() {
    const std::int64_t level = TowerUtils::GetLevelRobots();
    std::string power = fmt::format("{} {}", TextUtils::FormatShort(TeamPower(level)), Translate("KILOWATT"));
    if (AreRobotsAtTopLevel()) return power;
    return fmt::format("{}<color=green> +{}</color>", power, TeamPower(level + 1) - TeamPower(level));
}

}  // namespace

void TowerDialog::Hide() {
    PlaySound::CommonClick();
    Dialog::Hide();
}

// Tied to being enabled rather than to Hide, so the camera is freed whichever way the dialog is
// switched off. A subclass with its own OnEnable or OnDisable has to call these too. The camera
// keeps a single flag, not a count, so the latest call decides.
void TowerDialog::OnEnable() {
    MoveCamera::AllowDragging(false);
}

void TowerDialog::OnDisable() {
    MoveCamera::AllowDragging(true);
}

void AddFloorDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_currentCredit", _currentCredit);
    fields.Required("_floorIcon", _floorIcon);
    fields.Required("_lockIcon", _lockIcon);
    fields.Required("_numberFloor", _numberFloor);
    fields.Required("_nameFloor", _nameFloor);
    fields.Required("_priceFloor", _priceFloor);
    fields.Required("_rewardPerBuyNewFloorIcon", _rewardPerBuyNewFloorIcon);
    fields.Required("_rewardPerBuyNewFloorText", _rewardPerBuyNewFloorText);
    fields.Required("_textMaxEnergyFloor", _textMaxEnergyFloor);
    fields.Required("_textCountRobots", _textCountRobots);
    fields.Required("_textPowerRobots", _textPowerRobots);
    fields.Required("_textTimerBuilding", _textTimerBuilding);
    fields.Required("_buyFloor", _buyFloor);
    fields.Required("_buttonsViewController", _buttonsViewController);
}

// Only UpdateDialogView is run again when the money changes. The bonus and the build time do not
// depend on money, so they are set once here.
void AddFloorDialog::Start() {
    Dialog::Start();
    UpdateDialogView();
    ViewBonusPerBuyNewFloor();
    ViewBuildTime();
    if (TutorialUtils::GetStepTutor() == TutorStep::BuyFirstFloor) {
        AnalyticsUtils::SendEvent(FirebaseEvents::TutorOfficeOpenMenu);
    }
    _buyFloor->OnClick.Add(this, [this] { BuyFloor(); });
    Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(), [this] { UpdateDialogView(); });
}

void AddFloorDialog::UpdateDialogView() const {
    const double price = GameBalance::GetPriceFloor(NextFloor());
    _currentCredit->SetText(TextUtils::FormatShort(GameUtils::GetMoney()));
    _floorIcon->SetSprite(Setup<FloorsSetup>::Get().GetSpriteFloor(NextFloor()));
    _numberFloor->SetText(std::to_string(NextFloor()));
    _nameFloor->SetTerm(TowerRules::FloorName(NextFloor()));
    _priceFloor->SetText(TextUtils::FormatShort(price));
    // This only sets the look of the button; BuyFloor checks the money again on the click.
    _buttonsViewController->SetCenterStateBtn(GameUtils::CanSpend(MONEY_TYPE::MONEY, price));
}

// A reward with a Count of zero shows its name alone, together with the lock icon. The bound
// function holds copies of the floor and the flag, so it does not depend on this call's locals and
// keeps describing the floor the dialog was opened for.
void AddFloorDialog::ViewBonusPerBuyNewFloor() const {
    const int floor = NextFloor();
    const bool hasAmount = RewardController::GetRewardPerBuyNewFloor(floor).Count > 0;
    _rewardPerBuyNewFloorIcon->SetSprite(BonusIcon(floor));
    // The amount reads as on the statistics dialog: a saving in energy is a minus, and the sales coefficient is no
    // percentage.
    _rewardPerBuyNewFloorText->Bind([floor, hasAmount] {
        const std::string name = Translate(TowerRules::BonusName(floor));
        return hasAmount ? name + ": " + TowerRules::BonusAmount(floor) : name;
    });
    _lockIcon->SetActive(!hasAmount);
}

void AddFloorDialog::ViewBuildTime() const {
    const int robots = Builder().RobotCount();
    _textMaxEnergyFloor->SetText(fmt::format("{}", GameBalance::GetPowerFloor(NextFloor())));
    _textCountRobots->SetText(std::to_string(robots));
    // The power of a single robot, unlike the upgrade dialog, which shows that of four.
    _textPowerRobots->SetText(std::to_string(TowerRules::RobotPower(TowerUtils::GetLevelRobots())));
    _textTimerBuilding->SetText(TowerRules::FormatBuildTime(TowerRules::BuildSeconds(robots)));
}

void AddFloorDialog::BuyFloor() {
    _buttonsViewController->OnClickButton();
    const double price = GameBalance::GetPriceFloor(NextFloor());
    // Both conditions come before the charge, because StartPurchasedFloor takes no money and a
    // player must not pay for a floor that cannot be started.
    if (!GameUtils::CanSpend(MONEY_TYPE::MONEY, price) || !Builder().CanBuyFloor()) return;

    if (!GameUtils::TrySpend(MONEY_TYPE::MONEY, price)) return;
    Builder().StartPurchasedFloor();
    Context::Instance->SignalBus.Fire<StartBuildingsFirstFloorSignal>();
    SendAmplitudeEvent();
    Hide();
}

void AddFloorDialog::SendAmplitudeEvent() {
    AnalyticsUtils::SendEvent(FirebaseEvents::OfficeFloorBuy,
                              {{EventParameters::PriceType, "soft"}, {EventParameters::Lvl, NextFloor()}});
}

void TowerStatsDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_floorDialog", _floorDialog);
    fields.Required("_currentFloorsText", _currentFloorsText);
    fields.Required("_nameFloor", _nameFloor);
    fields.Required("_currentBonusText", _currentBonusText);
    fields.Required("_valueBonusText", _valueBonusText);
    fields.Required("_floorIcon", _floorIcon);
    fields.Required("_bonusIcon", _bonusIcon);
    fields.Required("_buttonLeft", _buttonLeft);
    fields.Required("_buttonRigt", _buttonRigt);
    fields.Required("_buttonTowerStats", _buttonTowerStats);
    fields.Required("_towerStatsDialog", _towerStatsDialog);
    fields.Required("_countFloorsText", _countFloorsText);
    fields.Required("_bonusTexts", _bonusTexts);
    fields.Required("_valueTexts", _valueTexts);
    fields.Required("_buttonBackToFloor", _buttonBackToFloor);
}

// Expects the number of an open floor, counted from 1, and does not limit it itself. With three
// open floors, floor 1 turns off the left arrow and floor 3 the right one; with a single floor
// both are off.
void TowerStatsDialog::UpdateViewDialog(int indexFloor) {
    _currentIndexFloor = indexFloor;
    _buttonLeft->SetInteractable(indexFloor > 1);
    _buttonRigt->SetInteractable(indexFloor < Builder().LastFloorIndex());

    _currentFloorsText->SetText(std::to_string(indexFloor));
    _nameFloor->SetTerm(TowerRules::FloorName(indexFloor));
    _floorIcon->SetSprite(Setup<FloorsSetup>::Get().GetSpriteFloor(indexFloor));
    _bonusIcon->SetSprite(BonusIcon(indexFloor));
    _currentBonusText->SetTerm(TowerRules::BonusName(indexFloor));
    _valueBonusText->SetText(TowerRules::BonusAmount(indexFloor));
}

void TowerStatsDialog::Start() {
    Dialog::Start();
    Messenger::Broadcast(MessengerKeys::TOWNCITY_OPEN_DIALOG_STATS_TOWER);
    _buttonTowerStats->OnClick.Add(this, [this] { ShowTowerStatsDialog(); });
    _buttonBackToFloor->OnClick.Add(this, [this] { ShowFloorDialog(); });
    _buttonLeft->OnClick.Add(this, [this] { FloorLeft(); });
    _buttonRigt->OnClick.Add(this, [this] { FloorRight(); });
    // Fills the totals page only. The floor page gets its content from the overload that takes a
    // floor number.
    UpdateViewDialog();
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
}

void TowerStatsDialog::UpdateViewDialog() const {
    _countFloorsText->SetText(std::to_string(Builder().LastFloorIndex()));
    // The table and both label arrays are read with the same index, so kBonusTotals must have at
    // least kBonusCount rows.
    for (std::size_t row = 0; row < kBonusCount; ++row) {
        const auto& [type, sign, unit] = kBonusTotals[row];
        // The enumerator's name is part of the translation key, so renaming one also changes the
        // key that is looked up.
        _bonusTexts[row]->SetTerm("REWARD_" + EnumName(type));
        _valueTexts[row]->SetText(fmt::format("{}{}{}", sign, RewardController::GetRewardFloor(type), unit));
    }
}

void TowerStatsDialog::Browse(int step) {
    // Stays within the open floors: a step of -1 from floor 1 gives 0, which is raised back to 1.
    // The lower bound is applied last, so it wins even if the last index were below 1.
    UpdateViewDialog(std::max(1, std::min(_currentIndexFloor + step, Builder().LastFloorIndex())));
    PlaySound::CommonClick();
}

void TowerStatsDialog::ShowTowerStatsDialog() const {
    ShowPage(true);
    AnalyticsUtils::SendEvent(FirebaseEvents::UiOfficeDetailsShow);
}

// One flag sets both nodes in opposite ways, so the two pages are never left showing together by
// this call.
void TowerStatsDialog::ShowPage(bool totals) const {
    PlaySound::CommonClick();
    _towerStatsDialog->SetActive(totals);
    _floorDialog->SetActive(!totals);
}

// Handed to the no-money dialog as a callback, so it is static and needs nothing from this dialog,
// which hides itself right after. It bypasses UpgradeRobots and therefore checks the top level and
// counts the task progress on its own.
void UpgradeRobotDialog::BuyUpgradeDrons() {
    if (AreRobotsAtTopLevel()) return;
    CountUpgrade();
    TowerUtils::UpgradeLevelRobots(1);
    Messenger::Broadcast(MessengerKeys::ROBOTS_LEVEL_UPGRADE);
    Messenger::Broadcast(MessengerKeys::MONEY_CHANGED_WITHOUT_ANIMATION);
}

// Progress is added before the broadcast, so that listeners find the new value.
void UpgradeRobotDialog::CountUpgrade() {
    TasksUtils::AppendProgress(TASK_TYPE::UPGRADE_BUILDER_ROBOT, 1);
    TasksUtils::BroadcastUpdate(TASK_TYPE::UPGRADE_BUILDER_ROBOT);
}

void UpgradeRobotDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_btnBuy", _btnBuy);
    fields.Required("_iconRobot", _iconRobot);
    fields.Required("_currentLevelRobots", _currentLevelRobots);
    fields.Required("_powerRobots", _powerRobots);
    fields.Required("_countRobots", _countRobots);
    fields.Required("_currentMoney", _currentMoney);
    fields.Required("_textCost", _textCost);
    fields.Required("_buttonsViewController", _buttonsViewController);
    fields.Required("_topLevelNote", _topLevelNote);
    fields.Required("_upgradeEffect", _upgradeEffect);
}

void UpgradeRobotDialog::Start() {
    AnalyticsUtils::SendEvent(FirebaseEvents::UiUpgradeDronShow);
    Dialog::Start();
    _btnBuy->OnClick.Add(this, [this] { UpgradeRobots(); });
    Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(), [this] { UpgradeViewDialog(); });
    UpgradeViewDialog();
}

void UpgradeRobotDialog::UpgradeViewDialog() const {
    _iconRobot->SetSprite(Setup<RobotsSetup>::Get().GetSpriteRobot(SIDE::FRONT, TowerUtils::GetRobotsType()));
    _countRobots->Bind([robots = Builder().RobotCount()] { return fmt::format("{} {}", robots, Translate("PIECE")); });
    // These two are passed as functions and read the robots' level when they run, whereas the
    // robot count above is fixed at each refresh.
    _currentLevelRobots->Bind(RobotLevelText);
    _powerRobots->Bind(RobotPowerText);
    // Rounded for display only, with halves going to the even number: 2.5 shows as 2 and 3.5 as 4.
    // The button state below uses the unrounded balance.
    _currentMoney->SetText(TextUtils::FormatShort(RoundHalfEven(GameUtils::GetMoney())));
    _textCost->SetText(TextUtils::FormatShort(RobotUpgradePrice()));
    _buttonsViewController->SetCenterStateBtn(GameUtils::CanSpend(MONEY_TYPE::MONEY, RobotUpgradePrice()));

    // At the top level the buttons and the whole block around the money give way to the note. The
    // price set above is then out of sight.
    _buttonsViewController->GetNode().SetActive(!AreRobotsAtTopLevel());
    _currentMoney->GetNode().Parent()->SetActive(!AreRobotsAtTopLevel());
    _topLevelNote->SetActive(AreRobotsAtTopLevel());
}

void UpgradeRobotDialog::UpgradeRobots() {
    if (AreRobotsAtTopLevel()) return;
    _buttonsViewController->OnClickButton();
    const double price = RobotUpgradePrice();
    if (!GameUtils::CanSpend(MONEY_TYPE::MONEY, price)) {
        FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(BuyUpgradeDrons, price, false);
        return Hide();
    }
    // CountUpgrade is passed along with the payment instead of being called here. Nothing below
    // runs if the payment is refused.
    if (!GameUtils::TrySpend(MONEY_TYPE::MONEY, price, CountUpgrade)) return;
    TowerUtils::UpgradeLevelRobots(1);
    // Has to follow the raise, since level, power, price and footer are all read from the saved
    // level.
    UpgradeViewDialog();
    Instantiate(_upgradeEffect, &_iconRobot->GetNode());
    SendFirebaseEvent();
    Messenger::Broadcast(MessengerKeys::ROBOTS_LEVEL_UPGRADE);
}

// Sent after the raise, so it reports the level reached: going from 3 to 4 sends 4.
void UpgradeRobotDialog::SendFirebaseEvent() {
    AnalyticsUtils::SendEvent(FirebaseEvents::DroneUpgrade, {{EventParameters::Lvl, TowerUtils::GetLevelRobots()}});
}

}  // namespace ferrowind
