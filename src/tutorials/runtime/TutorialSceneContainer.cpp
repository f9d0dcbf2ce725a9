/*
 * Connects a scene to the tutorial flows: on start it reads the saved step and sub-step, and
 * either runs a flow or puts up an arrow towards the scene where the step goes on. The flows are
 * given the container and the signal bus on creation, and subscribe each time the container is
 * enabled. They then call back into it for dialogs, pointers and tap blocking. It also holds the
 * migration that works out a step for an older save, and the timed finger over the main machine.
 * CheckStepTutor is the one place where a scene type and a step are matched.
 */
#include "tutorials/runtime/TutorialSceneContainer.h"

#include <algorithm>

#include "core/Context.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/save/DataHelper.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "locations/station/NuclearUpgradeDialog.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/upgrades/UpgradeMainMachineDialog.h"
#include "machines/upgrades/UpgradeSecondaryMachinesDialog.h"
#include "state/buildings/BuildingUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "tutorials/flows/TutorialInstaller.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/FirstBlueprint.h"
#include "tutorials/views/Pointer.h"
#include "tutorials/views/SkinnedTutorNew.h"

namespace ferrowind {
namespace {

using enum TutorStep;

const ComponentTypes<TutorialSceneContainer, CanvasToCameraBinder> kTypes;

// This string is stored in the save as the mark of a finished migration. Changing it would make
// every save migrate again and overwrite its step.
constexpr auto kMigratedKey = "InitializeOldTutorial";
constexpr float kSecondsBeforeFinger = 3;

/// Completes the rewards up to `lastReward` as well.
void MigrateTo(TutorStep step, TUTOR_MAIN lastReward) {
    // The one-argument reward setter is used on purpose: it completes the earlier rewards in one
    // go and fires no signal.
    TutorialUtils::SetStepTutor(step);
    TutorialUtils::SetStateTutorialReward(lastReward);
}

// Works out a step from machine levels alone. With the main machine at level 5, a secondary
// machine at level 0 gives UpgradeMainMachine, level 1 gives UpgradeSecondaryMachine, and level 3
// gives BuyFirstFloor. A main machine at level 0 or 1 gives the first step, CollectUranus,
// whatever the secondary one has.
void MigrateByMachines() {
    constexpr int kLastState = 2;
    if (MachineUtils::GetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001) <= 1) {
        return TutorialUtils::SetStepTutor(CollectUranus);
    }
    const int level = MachineUtils::GetMachineLVL(MACHINE_TYPE::MACHINE_DESERT_1a);
    if (level > 1) return MigrateTo(BuyFirstFloor, TUTOR_MAIN::TOWNCITY_DIALOG_1);
    if (level == 1) {
        MigrateTo(UpgradeSecondaryMachine, TUTOR_MAIN::ACTIVATE_BONUS_X2);
    } else {
        MigrateTo(UpgradeMainMachine, TUTOR_MAIN::MAIN_WAITING_UPGRADE_MAIN_MACHINE_MORE);
    }
    // Reached only for the two upgrade steps, as the other cases have returned. The flow then
    // resumes at its state 2 and not at its beginning.
    TutorialUtils::SetStepIndexTutor(TutorialUtils::GetStepTutor(), kLastState);
}

bool HasFirstPart(CONSTRUCTOR_ITEM_TYPE item) {
    return ConstructorItemUtils::GetPartState(item, CONSTRUCTOR_PART_TYPE::PART_01) == CONSTRUCTOR_PART_STATE::FOUND;
}

// Overrides the step found from the machines once at least one floor has been built; with none
// built it changes nothing. Three open floors count as two built: with a building and a first part
// that gives Mine, with a building alone BuySecondFloor, and with no building
// UpgradeNuclearStation.
void MigrateByTower() {
    const std::int64_t builtFloors = TowerUtils::GetOpenFloorCount() - 1;
    const bool hasBuilding = !BuildingUtils::GetAllPurchasedBuildings().empty();
    const bool hasPart =
        HasFirstPart(CONSTRUCTOR_ITEM_TYPE::DRON) || HasFirstPart(CONSTRUCTOR_ITEM_TYPE::FIRST_COSTUME);
    // The cases run from the furthest progress to the least, and the last one catches whatever the
    // stricter ones above let through, so their order matters.
    if (builtFloors >= 3 || (builtFloors == 2 && hasBuilding && hasPart)) {
        MigrateTo(Mine, TUTOR_MAIN::BUY_THIRD_FLOOR);
    } else if (builtFloors == 2 && hasBuilding) {
        MigrateTo(BuySecondFloor, TUTOR_MAIN::BUY_SECOND_FLOOR);
    } else if (builtFloors == 1 && hasBuilding) {
        MigrateTo(BuySecondFloor, TUTOR_MAIN::NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR);
    } else if (builtFloors >= 1) {
        MigrateTo(UpgradeNuclearStation, TUTOR_MAIN::BUY_FIRST_FLOOR);
    }
}

template <class DialogType>
void HideIfOpen() {
    // Find gives null when no such dialog is open, and then nothing happens.
    if (Dialog* dialog = Scene::Find<DialogType>()) dialog->Hide();
}

}  // namespace

// The constructor and destructor are defined here, where TutorialInstaller is a complete type. The
// header only declares it, and a unique_ptr to an incomplete type cannot be destroyed.
TutorialSceneContainer::TutorialSceneContainer() : _flows(std::make_unique<TutorialInstaller>()) {}

TutorialSceneContainer::~TutorialSceneContainer() = default;

void TutorialSceneContainer::Describe(Fields& fields) {
    // The required fields are what every container needs to show a dialog, a pointer or the tap
    // blocker. The optional ones are anchors that a scene fills in for its own flows, so code that
    // dereferences one must run only in a scene that has it.
    fields.Required("tutorSceneType", tutorSceneType);
    fields.Required("skinnedTutor", skinnedTutor);
    fields.Required("pointerTutor", pointerTutor);
    fields.Required("parentSkinned", parentSkinned);
    fields.Required("parentPointer", parentPointer);
    fields.Required("_tapBlocker", _tapBlocker);
    fields.Optional("buttonOpenMap", buttonOpenMap);
    fields.Optional("mapButtonPosition", mapButtonPosition);
    fields.Optional("energyTimerPosition", energyTimerPosition);
    fields.Optional("mainMachinePosition", mainMachinePosition);
    fields.Optional("firstSecondaryMachinePosition", firstSecondaryMachinePosition);
    fields.Optional("buttonActivateBusterX2", buttonActivateBusterX2);
    fields.Optional("activateBusterX2Position", activateBusterX2Position);
    fields.Optional("buttonCheapUpgrade", buttonCheapUpgrade);
    fields.Optional("buttonBlackMarketPosition", buttonBlackMarketPosition);
    fields.Optional("buttonStationPosition", buttonStationPosition);
    fields.Optional("buttonUpgradeNuclearStation", buttonUpgradeNuclearStation);
    fields.Optional("buttonUpgradeNuclearStationPosition", buttonUpgradeNuclearStationPosition);
    fields.Optional("buttonBuyFirstFloorPosition", buttonBuyFirstFloorPosition);
    fields.Optional("buttonBuyFirstFloorMoney", buttonBuyFirstFloorMoney);
    fields.Optional("buttonBuyFirstFloorDiamond", buttonBuyFirstFloorDiamond);
    fields.Optional("buttonOpenMinePosition", buttonOpenMinePosition);
    fields.Optional("buttonOpenMineUpgradeDialog", buttonOpenMineUpgradeDialog);
    fields.Optional("buttonOpenMineUpgradeDialogPosition", buttonOpenMineUpgradeDialogPosition);
    fields.Optional("buttonOpenChestDialog", buttonOpenChestDialog);
    fields.Optional("buttonOpenChestDialogPosition", buttonOpenChestDialogPosition);
    fields.Optional("buttonDesertPosition", buttonDesertPosition);
    fields.Optional("buttonNuclearStationPosition", buttonNuclearStationPosition);
    fields.Optional("buttonTowerPosition", buttonTowerPosition);
    fields.Optional("buttonLaboratoryPosition", buttonLaboratoryPosition);
    fields.Optional("buttonMinePosition", buttonMinePosition);
}

void TutorialSceneContainer::OnCreate() {
    // Must come before OnEnable, because Construct subscribes through the bus and the container
    // that are stored here.
    for (BaseTutorial* flow : _flows->All()) flow->Initialize(*this, Context::Instance->SignalBus);
}

void TutorialSceneContainer::OnEnable() {
    for (BaseTutorial* flow : _flows->All()) flow->Construct();
    // A take of the product hides the finger and restarts its countdown. The subscription is bound
    // to the enabled time, so enabling again does not double it.
    Context::Instance->SignalBus.Subscribe<CollectProduct>(WhileEnabled(), [this] { CheckFingerCollectUranium(); });
}

void TutorialSceneContainer::Start() {
    // If something has already called CheckStepTutor, for instance through ActivateTutorMine,
    // starting again here would cancel that run and begin the flow anew.
    if (!_isActiveTutor) CheckStepTutor();
}

SkinnedTutorNew& TutorialSceneContainer::InstantiateSkinnedTutor() {
    auto& dialog = Instantiate<SkinnedTutorNew>(skinnedTutor, parentSkinned);
    dialog.SetSignalBus(Context::Instance->SignalBus);
    return dialog;
}

Pointer& TutorialSceneContainer::GetPointer() {
    // Each call makes a new pointer, so a caller that wants to hide it later must keep the
    // reference.
    return Instantiate<Pointer>(pointerTutor, parentPointer);
}

void TutorialSceneContainer::ShowPointerTo(Node& target, bool isParent) {
    Pointer& pointer = GetPointer();
    // Reparented before it is placed, so that the position set next is worked out under the final
    // parent.
    if (isParent) pointer.GetNode().SetParent(&target);
    pointer.ActivatePointer(target.Position());
    pointer.Follow(target);
}

void TutorialSceneContainer::BlockTaps(float seconds) {
    _tapBlocker->SetActive(true);
    After(seconds, [this] { _tapBlocker->SetActive(false); });
}

void TutorialSceneContainer::InitializeOldTutor() {
    if (Context::DataHelper->GetLong(kMigratedKey) != 0) return;
    // The mark is set before the work, so the migration is tried once for a save. A new save
    // passes through here as well, and comes out at CollectUranus while its machine is at level 0
    // or 1.
    Context::DataHelper->SetLong(kMigratedKey, 1);
    // The order is from weak evidence to strong: the tower may replace the step taken from the
    // machines, and a built plant replaces both with FinishTutor.
    MigrateByMachines();
    MigrateByTower();
    if (TutorMine::HasBuiltPlant()) TutorialUtils::SetStepTutor(FinishTutor);
    // This sub-step is what shows the station's upgrade button.
    if (TutorialUtils::GetStepTutor() > UpgradeNuclearStation)
        TutorialUtils::SetStepIndexTutor(UpgradeNuclearStation, 1);
}

// Sets the flag even when there is nothing to show, so Start will not check a second time. A
// finished tutorial, or a scene of type None, goes no further.
void TutorialSceneContainer::CheckStepTutor() {
    _isActiveTutor = true;
    const TutorStep step = TutorialUtils::GetStepTutor();
    if (tutorSceneType == TutorSceneType::None || step == FinishTutor) return;
    const int subStep = TutorialUtils::GetStepIndexTutor(step);

    if (tutorSceneType == TutorSceneType::Map) return CheckMap(step, subStep);
    // Mine is settled before the scene types below, because its first sub-steps can be met in any
    // location and not just in the mine.
    if (step == Mine) {
        return tutorSceneType == TutorSceneType::Mine ? _flows->_tutorMine.Run(subStep) : CheckWayToMine(subStep);
    }
    if (tutorSceneType == TutorSceneType::Desert) CheckDesert(step, subStep);
    if (tutorSceneType == TutorSceneType::NuclearStation) CheckStation(step, subStep);
    if (tutorSceneType == TutorSceneType::Tower) CheckTower(step, subStep);
    if (tutorSceneType == TutorSceneType::Laboratory && step == BuySecondFloor) {
        _flows->_tutorBuildSecondFloor.Run(subStep);
    }
}

void TutorialSceneContainer::CheckDesert(TutorStep step, int subStep) {
    switch (step) {
        // This flow begins at state 0 whatever sub-step is saved, while the two upgrade flows
        // resume where they were.
        case CollectUranus: return _flows->_tutorDesertCollectUranus.Run(0);
        case UpgradeMainMachine: return _flows->_tutorDesertUpgradeMachine.Run(subStep);
        case UpgradeSecondaryMachine: return _flows->_tutorUpgradeSecondaryMachine.Run(subStep);
        // The flow for the first floor is split between two scenes: the desert plays it from state
        // 0, and CheckTower takes it up from state 1 or later.
        case BuyFirstFloor: return _flows->_tutorBuyFirstFloor.Run(0);
        case RefuleEnergy:
        // These steps go on at the nuclear station, so the desert only points at the map button.
        case UpgradeNuclearStation: return ShowPointerTo(*mapButtonPosition, false);
        default: return;
    }
}

void TutorialSceneContainer::CheckMap(TutorStep step, int subStep) {
    // The location is opened first, so that the arrow never points at a marker the player cannot
    // enter.
    const auto openAndPointAt = [this](LOCATION_TYPE location, const Ref<Node>& marker) {
        OpenLocationIfClosed(location);
        ShowPointerTo(*marker, false);
    };
    if (step == SellUranus) AnalyticsUtils::SendEvent(FirebaseEvents::TutorUranFirstSellStationStart);
    if (step == UpgradeMainMachine) AnalyticsUtils::SendEvent(FirebaseEvents::TutorUpgradeMapStart);

    if (step == SellUranus || step == RefuleEnergy || step == UpgradeNuclearStation) {
        ShowPointerTo(*buttonNuclearStationPosition, false);
    } else if (step == UpgradeMainMachine || step == UpgradeSecondaryMachine) {
        ShowPointerTo(*buttonDesertPosition, false);
    } else if (step == BuyFirstFloor) {
        // The sub-step is not looked at here, whereas the two cases below wait for sub-step 1. At
        // any other sub-step of theirs the map shows no arrow.
        openAndPointAt(LOCATION_TYPE::TOWNCITY, buttonTowerPosition);
    } else if (step == BuySecondFloor && subStep == 1) {
        AnalyticsUtils::SendEvent(FirebaseEvents::TutorLaboratoryMapPoint);
        openAndPointAt(LOCATION_TYPE::LABORATORY, buttonLaboratoryPosition);
    } else if (step == Mine && subStep == 1) {
        openAndPointAt(LOCATION_TYPE::MINE, buttonMinePosition);
    }
}

void TutorialSceneContainer::CheckStation(TutorStep step, int subStep) {
    if (step == SellUranus) _flows->_tutorNuclearStation.Run(0);
    if (step == RefuleEnergy) _flows->_tutorRefuelEnergy.Run(0);
    if (step == UpgradeNuclearStation) _flows->_tutorUpgradeNuclearStation.Run(subStep);
}

void TutorialSceneContainer::CheckTower(TutorStep step, int subStep) {
    // State 0 belongs to the desert, so a saved 0 becomes 1 here, while a saved 2 stays 2.
    if (step == BuyFirstFloor) _flows->_tutorBuyFirstFloor.Run(std::max(subStep, 1));
    if (step == UpgradeNuclearStation) ShowPointerTo(*mapButtonPosition, true);
    // Only the opening of this flow is played in the tower. From sub-step 1 on the map leads to
    // the laboratory, which resumes it at the saved sub-step.
    if (step == BuySecondFloor && subStep == 0) _flows->_tutorBuildSecondFloor.Run(0);
}

void TutorialSceneContainer::CheckWayToMine(int subStep) {
    // Started straight on the container and not through Run, so this routine carries no run token
    // and does not cancel a run of the same flow.
    if (subStep == 0) StartRoutine(_flows->_tutorMine.ShowMineGame());
    if (subStep == 1) ShowPointerTo(*mapButtonPosition, true);
}

void TutorialSceneContainer::CheckCollectUranus(bool isOn) {
    _isViewFingerCollectUranium = isOn;
    // The flag is already down, so the watching loop ends at its next check; this call hides the
    // finger and clears the timer for the next time.
    if (!isOn) return CheckFingerCollectUranium();
    _pointerCollectUranium = GetPointer();
    StartRoutine(WatchCollection());
}

Routine TutorialSceneContainer::WatchCollection() {
    // Ends when watching is turned off or the pointer is gone. The time must exceed three seconds:
    // with frames of 0.5 s the finger appears on the seventh, at 3.5 s, and is activated again on
    // each later frame until a take resets the timer.
    while (_isViewFingerCollectUranium && _pointerCollectUranium) {
        _timeViewFingerCollectUranium += Time::Delta();
        if (_timeViewFingerCollectUranium > kSecondsBeforeFinger) {
            _pointerCollectUranium->ActivateFinger(kCollectFinger, BaseTutorial::kFingerScale);
        }
        co_await NextFrame();
    }
}

void TutorialSceneContainer::CheckFingerCollectUranium() {
    if (!_pointerCollectUranium) return;
    _pointerCollectUranium->DeactivateFinger();
    _timeViewFingerCollectUranium = 0;
}

void TutorialSceneContainer::OpenLocationIfClosed(LOCATION_TYPE location) {
    // Only a CLOSED location is touched, so one that has moved on to another state is not set back
    // to OPEN. The message follows the change, so its listeners read the new state.
    if (MapUtils::GetLocationState(location) != LOCATION_STATE::CLOSED) return;
    MapUtils::ChangeLocationState(location, LOCATION_STATE::OPEN);
    Messenger::Broadcast(MessengerKeys::LOCATION_STATE_CHANGED);
}

void TutorialSceneContainer::CloseUpgradeMainMachineDialog() {
    HideIfOpen<UpgradeMainMachineDialog>();
}

void TutorialSceneContainer::CloseUpgradeSecondaryMachineDialog() {
    HideIfOpen<UpgradeSecondaryMachinesDialog>();
}

void TutorialSceneContainer::CloseNuclearUpgradeDialog() {
    HideIfOpen<NuclearUpgradeDialog>();
}

void TutorialSceneContainer::ShowConstructorDialog() {
    ShowFirstBlueprintPart();
}

void TutorialSceneContainer::ActivateTutorLaboratory() {
    // Plays the flow from its beginning, without regard to the saved sub-step.
    _flows->_tutorBuildSecondFloor.Run(0);
}

void CanvasToCameraBinder::Start() {
    Canvas::FitAll();
}

}  // namespace ferrowind
