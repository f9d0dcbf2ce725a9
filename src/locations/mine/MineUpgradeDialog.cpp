/*
 * Sells plant levels, one row to a plant. A row reads its level from `MineUtils`, charges through
 * `GameUtils`, raises the level and only then tells the plant, the tasks, the analytics and the
 * scene. When the money falls short, the purchase is handed as a callback to the no-money dialog
 * and ends in the static `BuyUpgradeMine` instead. `MONEY_CHANGED` refreshes the balance and the
 * state of the buttons, while a row's texts are redrawn by `UpdateView`.
 */
#include "locations/mine/MineUpgradeDialog.h"

#include "core/Context.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineUtils.h"
#include "locations/mine/ToolPlant.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/views/FAQController.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineUpgradeDialog, UpgradeMineSegment> kTypes;

// Caps the per-level game event only. Level 10 sends both `_LVL_10` and `MineUpgrade`; level 11
// sends `MineUpgrade` alone.
constexpr std::int64_t kLastReportedLevel = 10;

void SendFirebaseEvent(const ToolPlant& plant, std::int64_t level) {
    if (level <= kLastReportedLevel) AnalyticsUtils::SendGameEvent(plant.purchaseEvent, fmt::format("_LVL_{}", level));
    AnalyticsUtils::SendEvent(FirebaseEvents::MineUpgrade,
                              {{EventParameters::Type, plant.tool}, {EventParameters::Lvl, level}});
}

/// Finishes the batch of a plant that stands in the scene, and counts the level.
void AnnounceToPlant(MineGameToolType tool, std::int64_t level) {
    // Throws for a tool that no plant makes, before anything is broadcast or counted. `level` must
    // be the level already reached, since it is reported as it stands.
    const ToolPlant& plant = ToolPlant::Making(tool);
    Messenger::Broadcast(plant.upgradeKey);
    TasksUtils::AppendProgress(plant.upgradeTask, 1);
    TasksUtils::BroadcastUpdate(plant.upgradeTask);
    SendFirebaseEvent(plant, level);
}

/// Raises a plant that has just been bought.
void AnnounceToScene() {
    Messenger::Broadcast(MessengerKeys::SCENE_UPGRADE);
    Messenger::Broadcast(MessengerKeys::MINE_UPGRADE);
    Context::Instance->SignalBus.Fire<UpgradeMineSignal>();
}

void SkipPlantLesson() {
    FAQController::SkipTutor(SKIP_TUTOR::MINE_MAX_UPGRADES_BEFORE_START_MINE_TUTOR);
}

}  // namespace

void MineUpgradeDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_money", _money);
}

void MineUpgradeDialog::OnEnable() {
    // Covers later changes of the balance only; `Start` draws the first one.
    Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(), [this] { UpdateViewDialog(); });
}

void MineUpgradeDialog::Start() {
    Dialog::Start();
    UpdateViewDialog();
    SendAmplitudeEvent();
    Messenger::Broadcast(MessengerKeys::DIALOG_MINE_UPGRADES_OPEN);
}

void MineUpgradeDialog::Hide() {
    Dialog::Hide();
    PlaySound::CommonClick();
}

void MineUpgradeDialog::UpdateViewDialog() {
    _money->SetText(TextUtils::FormatShort(GameUtils::GetMoney()));
}

void MineUpgradeDialog::SendAmplitudeEvent() {
    AnalyticsUtils::SendEvent(FirebaseEvents::UiUpgradeMineShow);
}

void UpgradeMineSegment::Describe(Fields& fields) {
    fields.Required("_mineBuildingType", _mineBuildingType);
    fields.Required("_mineToolType", _mineToolType);
    fields.Required("_buyUpgrade", _buyUpgrade);
    fields.Required("_priceUpgrade", _priceUpgrade);
    fields.Required("_upgradeEnergyText", _upgradeEnergyText);
    fields.Required("_upgradeStoraqeLvlText", _upgradeStoraqeLvlText);
    fields.Required("_countToolText", _countToolText);
    fields.Required("_maximumUpgrade", _maximumUpgrade);
    fields.Required("_purchaseEffect", _purchaseEffect);
}

void UpgradeMineSegment::OnEnable() {
    Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(), [this] { UpdateButtonView(); });
}

void UpgradeMineSegment::Start() {
    _buyUpgrade->OnClick.Add(this, [this] { BuyUpgrade(); });
    // Bound as a function rather than set as text, so the translation is looked up inside the
    // function and not fixed here.
    _upgradeStoraqeLvlText->Bind([] { return "+1 " + Localization::Translate("LVL"); });
    UpdateView();
}

std::int64_t UpgradeMineSegment::Level() const {
    return MineUtils::GetLvlBuildings(_mineBuildingType);
}

// Computed afresh on each call: at level 4 it is the price of level 5, and once the level is
// raised it is already that of level 6. Charge before raising the level.
double UpgradeMineSegment::Price() const {
    return static_cast<double>(GameBalance::GetPriceMineBuildind(_mineBuildingType, Level() + 1));
}

// The button's direct parent must carry the `ButtonsViewController`, so moving the button in the
// hierarchy breaks this.
ButtonsViewController& UpgradeMineSegment::Footer() const {
    return _buyUpgrade->GetNode().Parent()->Require<ButtonsViewController>();
}

// Shows only whether the next level can be afforded. Hiding the button at the highest level is
// left to `UpdateView`, because a change of money cannot alter the level.
void UpgradeMineSegment::UpdateButtonView() {
    Footer().SetCenterStateBtn(GameUtils::CanSpend(MONEY_TYPE::MONEY, Price()));
}

void UpgradeMineSegment::UpdateView() {
    const std::int64_t level = Level();
    const bool isAtTop = level >= MineUtils::kMaxPlantLevel;
    // The function keeps copies of `level` and `isAtTop`, so the label stays at this level until
    // `UpdateView` binds a new one. Level 29 still carries the green +1, level 30 does not.
    _upgradeEnergyText->Bind([=] {
        return fmt::format("{} {}{}", level, Localization::Translate("PIECE"),
                           isAtTop ? "" : " <color=green> +1</color>");
    });
    _priceUpgrade->SetText(TextUtils::FormatShort(Price()));
    _countToolText->SetText(fmt::format("{}/{}", level, MineUtils::kMaxPlantLevel));
    _buyUpgrade->GetNode().SetActive(!isAtTop);
    _maximumUpgrade->SetActive(isAtTop);
    UpdateButtonView();
}

void UpgradeMineSegment::BuyUpgrade() {
    Footer().OnClickButton();
    // The level is read again at the click. At 30 the store would clamp the added level away after
    // the money had been taken.
    if (Level() >= MineUtils::kMaxPlantLevel) return;
    if (!GameUtils::CanSpend(MONEY_TYPE::MONEY, Price())) return OfferDiamonds();

    // The check above only chooses between paying and the offer; this call takes the money. If it
    // refuses, no level is granted.
    if (!GameUtils::TrySpend(MONEY_TYPE::MONEY, Price())) return;
    // The second argument is an increment. It has to come before `AnnounceToPlant`, which is given
    // the raised level.
    MineUtils::SetLvlBuildings(_mineBuildingType, 1);
    // The effect hangs on the row's parent, beside the row, and takes the button's position before
    // `UpdateView` may hide the button.
    Instantiate(_purchaseEffect, GetNode().Parent(), _buyUpgrade->GetNode().Position());
    AnnounceToPlant(_mineToolType, Level());
    AnnounceToScene();
    SkipPlantLesson();
    UpdateView();
}

void UpgradeMineSegment::OfferDiamonds() {
    // Captures the two values and not `this`, because the dialog holding this row is hidden below,
    // while the purchase completes later.
    const auto complete = [plant = _mineBuildingType, tool = _mineToolType] { BuyUpgradeMine(plant, tool); };
    FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(complete, Price(), false);
    Ref(GetNode().GetInParents<MineUpgradeDialog>())->Hide();
}

// Takes no money and redraws no row. The level is raised first, so both announcements see the new
// one.
void UpgradeMineSegment::BuyUpgradeMine(MINE_BUILDING_TYPE plant, MineGameToolType tool) {
    MineUtils::SetLvlBuildings(plant, 1);
    AnnounceToScene();
    AnnounceToPlant(tool, MineUtils::GetLvlBuildings(plant));
    SkipPlantLesson();
}

}  // namespace ferrowind
