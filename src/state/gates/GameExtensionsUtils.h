#pragma once

#include "state/gates/ExtensionTypes.h"

namespace ferrowind {

/// Which features the player has reached, and the checks that each location scene makes when it starts.
/// It saves nothing of its own.
class GameExtensionsUtils {
public:
    static bool IsActiveDailyRewards();
    static bool IsActiveOfflineIncome();

    /// Not a pure question: the gates that search a tutorial branch move `TutorialUtils::GetCurrentFAQType`, and the
    /// tower's gate opens the tower on the map.
    static bool GetExtensionState(EXTENSION_TYPE type);

    static void InitializeExtensionsUtils();
    /// Opens every gate, as at the program's start.
    static void ResetRun();
    /// Besides the map button, opens the winter location and finishes the tower's floor when they are due.
    static void CheckMapBtnState();
    static void SetMapBtnState(bool open);

    static void CheckSpeedUpBtnState();
    static void SetSpeedUpBtnState(bool open);
    static bool GetSetSpeedUpBtn();

    static void CheckAutocellectBtnState();
    static void SetAutoCollectBtnState(bool open);
    static bool GetAutoCollectBtnState();

    static void SetTransferBtnState(bool open);
    static bool GetTransferBtnState();

    /// These bring a task up to what the player already owns.
    static void CheckTaskUpgradeMainMachine();
    static void CheckTaskBuySecondaryMachine();
    static void CheckTaskUpgradeMineBuildings();
};

}  // namespace ferrowind
