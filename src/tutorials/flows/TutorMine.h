#pragma once

#include "tutorials/runtime/BaseTutorial.h"

namespace ferrowind {

/// The last flow: the digging game, a first chest and a first tool plant. Its states begin at 1.
class TutorMine final : public BaseTutorial {
public:
    static bool HasBuiltPlant();

    /// Outside the mine: announces it once the third floor is open. Runs once for a scene, and is not cancelled.
    Routine ShowMineGame();

private:
    std::optional<Routine> GetStateTask(int state) override;
    Routine OpenMine();
    Routine PointAtMineSoon();
    Routine ShowAssistance();
    Routine WaitOpenChestDialog();
    /// For a player who closes the profile with the chest still shut, even if its costume hint removed every pointer.
    Routine KeepPointingAtChests();
    Routine WaitCloseChestDialog();
    Routine UpgradeMine();
    /// Done by each state that a run can resume at, since the digging game saves a sub-step of its own.
    static void FinishDiggingTask();

    bool isSubsribe = false;
    Ref<Pointer> _mineArrow;
    Ref<Pointer> _chestArrow;
};

}  // namespace ferrowind
