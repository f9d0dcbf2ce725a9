/*
 * Builds and runs the list of upgrades that raise the energy maximum. Start makes the rows once,
 * and purchases go through the two Buy methods, which change the state first and then refresh what
 * the dialog shows. UpdateViewDialog ends in AdditionalSorting, so the order of the rows follows
 * their prices as these change. The storage level noted in OnEnable is compared in Hide to decide
 * whether the scene's warehouse plays.
 */
#include "locations/station/NuclearUpgradeDialog.h"

#include <algorithm>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "locations/station/BuildingViews.h"
#include "locations/station/UpgradeRows.h"
#include "state/buildings/BuildingUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<NuclearUpgradeDialog> kTypes;

/// Only a figure in the header: the storage has no last level.
constexpr int kShownMaxLevel = 50;

/// The unit follows the language, so that it reads "lvl" in English and is not left in English elsewhere.
void ShowLevel(Label& label, int level) {
    label.Bind([level] { return fmt::format("{} {}", level, Localization::Translate("LVL")); });
}

}  // namespace

void NuclearUpgradeDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_upgradeSegment", _upgradeSegment);
    fields.Required("_purchaseEffect", _purchaseEffect);
    fields.Required("_context", _context);
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_money", _money);
    fields.Required("_currentLevelText", _currentLevelText);
    fields.Required("_maxLevelText", _maxLevelText);
}

void NuclearUpgradeDialog::OnEnable() {
    _oldLevelWarehouse = EnergyUtils::GetLVLEnergyStorage();
    Messenger::AddListener(MessengerKeys::CLOSE_DIALOG, WhileEnabled(), [this] { Hide(); });
}

void NuclearUpgradeDialog::Start() {
    Context::Instance->SignalBus.Fire<OpenNuclearUpgradeDialogSignal>();
    Dialog::Start();
    CreateUpgrades();
    _scrollRect->ScrollToStart();
    AnalyticsUtils::SendEvent(FirebaseEvents::UiUpgradeStationShow);
}

void NuclearUpgradeDialog::Hide() {
    if (!Visible()) return;
    auto* warehouse = Scene::FindByTag<NuclearWarehouse>("MainWareHouseNuclear");
    // Several levels bought in one visit play it once: opening at 4 and closing at 6 makes one
    // call, and closing at 4 makes none.
    if (warehouse && EnergyUtils::GetLVLEnergyStorage() > _oldLevelWarehouse) warehouse->Play();
    Messenger::Broadcast(MessengerKeys::SCENE_UPGRADE);
    PlaySound::CommonClick();
    Dialog::Hide();
}

void NuclearUpgradeDialog::CreateUpgrades() {
    // Buildings without a family get a row each; the loop below gives every family a single row,
    // starting from its first building.
    for (const Building* building : BuildingUtils::GetAllBuildingsInFamily(BUILDING_PARENT::NONE)) {
        AddSegment().ShowNextOffer(BUILDING_PARENT::NONE, building->GetBuildingType());
    }
    for (const BUILDING_PARENT family : EnumValues<BUILDING_PARENT>()) {
        if (family == BUILDING_PARENT::NONE) continue;
        // Expects each family to hold at least one building, since the first is taken without a
        // check.
        AddSegment().ShowNextOffer(family, BuildingUtils::GetAllBuildingsInFamily(family).front()->GetBuildingType());
    }
    UpdateViewDialog();
}

UpgradeNuclearSegment& NuclearUpgradeDialog::AddSegment() {
    // The reference is to the segment and not to its place in the vector, so it stays good when
    // the vector grows or is sorted.
    return *_allSegments.emplace_back(Instantiate<UpgradeNuclearSegment>(_upgradeSegment, _context));
}

void NuclearUpgradeDialog::UpdateViewDialog() {
    _money->SetText(TextUtils::FormatShort(GameUtils::GetMoney()));
    ShowLevel(*_currentLevelText, EnergyUtils::GetLVLEnergyStorage());
    ShowLevel(*_maxLevelText, kShownMaxLevel);
    AdditionalSorting();
}

void NuclearUpgradeDialog::AdditionalSorting() {
    std::ranges::stable_sort(_allSegments, {}, [](const auto& row) { return row->Price(); });
    // Going from dearest to cheapest, each row is put at the very top or the very bottom, so the
    // last one placed is outermost. With 10 and 30 on sale and 20 and 40 finished, the order
    // becomes 10, 30, storage, 40, 20.
    for (auto row = _allSegments.rbegin(); row != _allSegments.rend(); ++row) {
        Node& node = (*row)->GetNode();
        (*row)->IsPurchased() ? node.SetAsLastSibling() : node.SetSiblingIndex(0);
    }
}

void NuclearUpgradeDialog::BuyUpgradeNuclearStation(BUILDING_PARENT parent, BUILDING_TYPE type) {
    // A listener may close the dialog, which is when the scene looks for new buildings.
    BuildingUtils::BuyBuilding(type);
    Context::Instance->SignalBus.Fire<BuyNuclearUpgradeDialogSignal>();

    _money->SetText(fmt::format("{}", GameUtils::GetMoney()));
    for (UpgradeNuclearSegment* row : _allSegments) {
        if (row->GetBuildingType() == type) row->ShowNextOffer(parent, type);
    }
    if (parent != BUILDING_PARENT::NONE) UpdateViewDialog();
}

void NuclearUpgradeDialog::BuyUpgradeStorage(double price) {
    // Nothing is raised unless the price was paid. The maximum is refreshed after the level,
    // because it depends on it.
    if (!GameUtils::TrySpend(MONEY_TYPE::MONEY, price)) return;
    EnergyUtils::IncreaseLVLEnergyStorage(1);
    EnergyUtils::RefreshMaxEnergy();
    UpdateViewDialog();
}

void NuclearUpgradeDialog::Celebrate(const Node& button) {
    Instantiate(_purchaseEffect, &GetNode(), button.Position());
}

}  // namespace ferrowind
