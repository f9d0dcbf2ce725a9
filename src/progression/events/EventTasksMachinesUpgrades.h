#pragma once

#include <cstdint>
#include <span>

#include "machines/catalogue/MachineTypes.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

/// A task of the asteroid event: bring one machine to a level, for a reward that is paid once.
struct MachineUpgradeTask {
    /// Keys the saved claim.
    int taskID = 0;
    MACHINE_TYPE machineType = MACHINE_TYPE::NONE;
    /// A displayed level.
    std::int64_t machineLVL = 0;
    REWARD_TYPE rewardType = REWARD_TYPE::NONE;
    double rewardCount = 0;
    bool isReceivedReward = false;

    /// Whether the machine has come to the level, claimed or not.
    bool IsReached() const;
};

/// The store of the asteroid event's tasks. Claims outlast the event and a progress wipe.
class EventTasksMachinesUpgrades {
public:
    static void InitializeTasks();
    static void Forget();
    static void ClearTasksState();

    /// Valid for the life of the process.
    static std::span<const MachineUpgradeTask> GetTasks();
    /// Counts the claimed ones.
    static int GetCountCompletedTasks();
    /// Records a claim. The caller pays it.
    static void SetTaskState(int idTask, bool isComplete);
};

}  // namespace ferrowind
