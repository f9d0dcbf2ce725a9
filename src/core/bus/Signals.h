#pragma once

#include "core/bus/SignalBus.h"

// What the player did, told to the tutorials over the `SignalBus`. The type alone is the message.

namespace ferrowind {

/// A tutorial reward changed its state.
struct UpdateTaskTutorSignal {};

/// The location is about to change: every running tutorial stops.
struct CancelTutorTokenSignal {};

/// A character's dialog began to close.
struct CloseSkinnedDialogSignal {};

/// The main machine's product was taken and credited.
struct CollectProduct {};

/// That take left at least five of product A. Fired before its `CollectProduct`.
struct CompleteProductAMore5Signal {};

/// A sale of any product began; the money is not credited yet.
struct SellProductASignal {};

struct CloseBlackMarketDialog {};
struct UpgradeMainMachineSignal {};
struct UpgradeMainMachineToLevel2Signal {};
struct BuyFirstSecondaryMachineSignal {};
struct CloseNuclearStationDialogSignal {};
struct CollectProductMachine1ASignal {};
struct WaitActivateBusterX2Signal {};
struct UpgradeSecondaryMachineToLevel2Signal {};
struct BuyFirstFloorSignal {};
struct StartBuildingsFirstFloorSignal {};
struct EndBuildingsFirstFloorSignal {};
struct CompleteFirstFloorSignal {};
struct BuyNuclearUpgradeDialogSignal {};
struct OpenUpgradeMainMachineDialogSignal {};
struct OpenUpgradeSecondaryMachinesDialogSignal {};
struct OpenNuclearUpgradeDialogSignal {};
struct OpenNuclearStationDialogSignal {};
struct OpenBlackMarketDialog {};
struct OpenConstructorDialogSignal {};
struct CloseConstructorDialogSignal {};
struct OpenMine {};
struct CloseMine {};
struct UpgradeMineSignal {};
struct OpenChestDialogSignal {};
struct OpenChestSignal {};
struct CloseChestDialogSignal {};

}  // namespace ferrowind
