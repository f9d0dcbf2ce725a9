/*
 * Sells the station's upgrades, one row for each building family or lone building and one for the
 * energy storage. `UpgradeRow` owns the common path: it shows the price, follows changes of money
 * and, on a press, either delivers at once or hands an action to the no-money dialog. Each
 * subclass therefore implements the purchase twice, in `Deliver` with the dialog at hand and in
 * `BuyUpgradeNuclear` without it. The two must keep counting the task and sending the broadcasts
 * that the rest of the game listens for.
 */
#include "locations/station/UpgradeRows.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "locations/station/NuclearUpgradeDialog.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/buildings/BuildingUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<UpgradeNuclearSegment, UpgradeStorage> kTypes;

void CountUpgrade() {
    TasksUtils::AppendProgress(TASK_TYPE::NUCLEAR_UPGRADE, 1);
    TasksUtils::BroadcastUpdate(TASK_TYPE::NUCLEAR_UPGRADE);
}

void AnnounceNewMaximum() {
    // The maximum is refreshed before the broadcast, so that listeners which read it see the new
    // value.
    EnergyUtils::RefreshMaxEnergy();
    Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
}

void AnnounceStorage() {
    Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
    Messenger::Broadcast(MessengerKeys::NUCLEAR_STATION_UPGRADE);
}

// The lambda keeps `unitTerm` as a bare pointer, so the text must outlive the label's binding; the
// callers pass string literals.
void ShowBonus(Label& label, double energy, const char* unitTerm) {
    label.Bind(
        [=] { return fmt::format("+{} {}", TextUtils::FormatShort(energy), Localization::Translate(unitTerm)); });
}

/// Counted from 1; 0 when all are built.
std::size_t NextStage(const std::vector<const Building*>& family) {
    const auto next = std::ranges::find(family, BUILDING_STATE::NOT_PURCHASED, &Building::GetBuildingState);
    // With the first two stages bought and the third not, the search stops at index 2 and gives 3.
    // Adding 1 is what leaves 0 free to mean that nothing is left.
    return next == family.end() ? 0 : static_cast<std::size_t>(next - family.begin()) + 1;
}

// A family goes by its own name whatever its stage, so the text key and the analytics type stay
// the same as the row advances.
std::string NameOf(BUILDING_PARENT parent, BUILDING_TYPE type) {
    return std::string(parent == BUILDING_PARENT::NONE ? EnumName(type) : EnumName(parent));
}

}  // namespace

void UpgradeRow::Describe(Fields& fields) {
    fields.Required("_buyUpgrade", _buyUpgrade);
    fields.Required("_priceUpgrade", _priceUpgrade);
    fields.Required("_upgradeEnergyText", _upgradeEnergyText);
}

void UpgradeRow::OnEnable() {
    // Money can change while the row is on show, and the button's state depends on it.
    Messenger::AddListener(MessengerKeys::MONEY_CHANGED, WhileEnabled(), [this] { UpdateButtonView(); });
}

void UpgradeRow::Start() {
    _buyUpgrade->OnClick.Add(this, [this] { BuyUpgrade(); });
}

ButtonsViewController& UpgradeRow::Footer() const {
    return _buyUpgrade->GetNode().Parent()->Require<ButtonsViewController>();
}

void UpgradeRow::UpdateButtonView() {
    // The price is asked for anew each time, because it moves on with the offered building or the
    // storage level.
    _priceUpgrade->SetText(TextUtils::FormatShort(Price()));
    Footer().SetCenterStateBtn(GameUtils::CanSpend(MONEY_TYPE::MONEY, Price()));
}

void UpgradeRow::BuyUpgrade() {
    Footer().OnClickButton();
    const Ref dialog = GetNode().GetInParents<NuclearUpgradeDialog>();
    if (!GameUtils::CanSpend(MONEY_TYPE::MONEY, Price())) {
        // The action is built while the row still exists, and is handed over before the dialog
        // hides. It must carry what it needs by value and not refer to the row.
        FerrowindDialogsContainer::InScene()->ShowNoMoneyDialog(BuyUpgradeNuclear(), Price(), false);
        dialog->Hide();
        return;
    }
    dialog->Celebrate(_buyUpgrade->GetNode());
    Deliver(*dialog);
}

void UpgradeNuclearSegment::Describe(Fields& fields) {
    UpgradeRow::Describe(fields);
    fields.Required("_iconUpgrade", _iconUpgrade);
    fields.Required("_backgroundGrey", _backgroundGrey);
    fields.Required("_nameUpgrade", _nameUpgrade);
    fields.Required("_countUpgrade", _countUpgrade);
    fields.Required("_maximumUpgradeText", _maximumUpgradeText);
    fields.Optional("_currentBuildingType", _currentBuildingType);
}

double UpgradeNuclearSegment::Price() const {
    return BuildingUtils::GetBuildingPrice(_currentBuildingType);
}

bool UpgradeNuclearSegment::IsPurchased() const {
    return BuildingUtils::GetBuildingState(_currentBuildingType) == BUILDING_STATE::PURCHASED;
}

void UpgradeNuclearSegment::ShowNextOffer(BUILDING_PARENT parent, BUILDING_TYPE type) {
    _currentBuildingParent = parent;
    _currentBuildingType = type;
    _nameUpgrade->SetTerm("NUCLEAR_" + NameOf(parent, type));
    // A lone building has no stages, so its own state decides between the two looks and the stage
    // text stays empty.
    if (parent == BUILDING_PARENT::NONE) return IsPurchased() ? BuyAll() : UpdateView("");

    const auto family = BuildingUtils::GetAllBuildingsInFamily(parent);
    const std::size_t stage = NextStage(family);
    // `_currentBuildingType` is still `type` at this point, and `BuyAll` takes the finished
    // family's sprite from it.
    if (stage == 0) return BuyAll();
    // From here on the price, the sprite, the bonus and the purchase all refer to this stage and
    // not to the `type` passed in. If the third of five is next, the counter reads "3/5".
    _currentBuildingType = family[stage - 1]->GetBuildingType();
    UpdateView(fmt::format("{}/{}", stage, family.size()));
}

void UpgradeNuclearSegment::UpdateView(std::string_view stageText) {
    _backgroundGrey->SetActive(false);
    _iconUpgrade->SetSprite(_buildingsSetup->GetSpriteBuilding(_currentBuildingType));
    _countUpgrade->SetText(stageText);
    ShowBonus(*_upgradeEnergyText, BuildingUtils::GetBuildingVolume(_currentBuildingType), "KW");
    UpdateButtonView();
}

void UpgradeNuclearSegment::BuyAll() {
    // A finished row shows what has been gained: the building's own volume, or the family's
    // maximum bonus in place of a single stage's.
    const double bonus = _currentBuildingParent == BUILDING_PARENT::NONE
                             ? BuildingUtils::GetBuildingVolume(_currentBuildingType)
                             : BuildingUtils::GetMaximumBonusEnergyBuildingsInFamily(_currentBuildingParent);
    ShowBonus(*_upgradeEnergyText, bonus, "KW");
    _iconUpgrade->SetSprite(_buildingsSetup->GetSpriteAllBuilding(_currentBuildingType));
    _countUpgrade->GetNode().SetActive(false);
    _buyUpgrade->GetNode().SetActive(false);
    _maximumUpgradeText->SetActive(true);
    _backgroundGrey->SetActive(true);
    // Finished rows move behind their siblings, which leaves those with something to sell in
    // front.
    GetNode().SetAsLastSibling();
}

void UpgradeNuclearSegment::Deliver(NuclearUpgradeDialog& dialog) {
    // The spending decides: if it is refused, no task is counted, no building is handed over and
    // no event is sent.
    if (!GameUtils::TrySpend(MONEY_TYPE::MONEY, Price())) return;
    CountUpgrade();
    dialog.BuyUpgradeNuclearStation(_currentBuildingParent, _currentBuildingType);
    SendFirebaseEvent();
    AnnounceNewMaximum();
}

Action UpgradeNuclearSegment::BuyUpgradeNuclear() const {
    // Only the building's type is captured, copied at the time of the press, so the action buys
    // that stage even after the row is gone. It takes no money itself, and it broadcasts the
    // scene's upgrade since it has no dialog to call.
    return [type = _currentBuildingType] {
        CountUpgrade();
        BuildingUtils::BuyBuilding(type);
        AnnounceNewMaximum();
        Messenger::Broadcast(MessengerKeys::SCENE_UPGRADE);
    };
}

void UpgradeNuclearSegment::SendFirebaseEvent() const {
    // The stage is looked up when the event is sent, after the dialog's call in `Deliver`, so it
    // reflects the buildings' states at that moment; it is 0 if no unbought stage remains.
    const std::size_t stage = NextStage(BuildingUtils::GetAllBuildingsInFamily(_currentBuildingParent));
    AnalyticsUtils::SendEvent(FirebaseEvents::StationUpgrade,
                              {{EventParameters::Type, NameOf(_currentBuildingParent, _currentBuildingType)},
                               {EventParameters::Lvl, std::to_string(stage)}});
}

void UpgradeStorage::Describe(Fields& fields) {
    UpgradeRow::Describe(fields);
    fields.Required("_currentLvlText", _currentLvlText);
    fields.Required("_upgradeStoraqeLvlText", _upgradeStoraqeLvlText);
}

double UpgradeStorage::Price() const {
    // The level on offer is the one after the current, so raising the level also changes the
    // price.
    return GameBalance::GetPriceNuclearStorageUpgrade(EnergyUtils::GetLVLEnergyStorage() + 1);
}

void UpgradeStorage::Start() {
    UpgradeRow::Start();
    _upgradeStoraqeLvlText->Bind([] { return "+1 " + Localization::Translate("LVL"); });
    UpdateView();
}

void UpgradeStorage::UpdateView() {
    const int level = EnergyUtils::GetLVLEnergyStorage();
    _currentLvlText->SetText(fmt::format("{}/∞", level));
    // The bonus is the gain of one level and not the new total: if the maximum went from 100 to
    // 150, the label would show 50.
    ShowBonus(*_upgradeEnergyText, GameBalance::GetMaxEnergy(level + 1) - GameBalance::GetMaxEnergy(level), "KILOWATT");
    UpdateButtonView();
}

void UpgradeStorage::Deliver(NuclearUpgradeDialog& dialog) {
    CountUpgrade();
    // Unlike the building row, this one does not spend here but passes the price to the dialog.
    // The argument is evaluated before the call, so it belongs to the level being bought.
    dialog.BuyUpgradeStorage(Price());
    // Level, bonus and price are read again after the dialog's call, since this row stays and goes
    // on to offer a further level.
    UpdateView();
    AnnounceStorage();
}

Action UpgradeStorage::BuyUpgradeNuclear() const {
    // Nothing is captured, as the level is global state. It rises first, the maximum is then
    // refreshed from it, and only then are listeners told.
    return [] {
        CountUpgrade();
        EnergyUtils::IncreaseLVLEnergyStorage(1);
        EnergyUtils::RefreshMaxEnergy();
        AnnounceStorage();
    };
}

}  // namespace ferrowind
