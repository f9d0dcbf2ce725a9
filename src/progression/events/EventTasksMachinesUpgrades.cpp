/*
 * Keeps the asteroid event's upgrade tasks in one fixed table and remembers which rewards have
 * been claimed. Each claim lives twice: as a flag in the table, which readers use, and as a saved
 * number under a key built from the task's id. InitializeTasks has to run before the flags mean
 * anything, since it copies the saved claims into them; later changes go to both places at once.
 * Whether a task is reached is not stored but worked out from the machine's level when asked.
 */
#include "progression/events/EventTasksMachinesUpgrades.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "machines/catalogue/MachineUtils.h"

namespace ferrowind {
namespace {

using enum MACHINE_TYPE;

constexpr auto STR_TASK_MACHINE_COMPLETE = "STR_TASK_MACHINE_COMPLETE_";

// clang-format off
constinit auto machineUpgradeTasks = std::to_array<MachineUpgradeTask>({
    {304, MACHINE_ASTEROID_2a,   1, REWARD_TYPE::DIAMOND,       5},
    {307, MACHINE_ASTEROID_3a,   1, REWARD_TYPE::UNIQUE_CHEST,  1},
    {308, MACHINE_ASTEROID_4a,   1, REWARD_TYPE::DIAMOND,       5},
    {309, MACHINE_ASTEROID_5a,   1, REWARD_TYPE::UNIQUE_CHEST,  1},
    {310, MACHINE_ASTEROID_6a,   1, REWARD_TYPE::DIAMOND,       5},
    {311, MACHINE_ASTEROID_7a,   1, REWARD_TYPE::UNIQUE_CHEST,  1},
    {312, MACHINE_ASTEROID_8a,   1, REWARD_TYPE::DIAMOND,       5},
    {313, MACHINE_ASTEROID_9a,   1, REWARD_TYPE::DIAMOND,       5},
    {314, MACHINE_ASTEROID_1a,  99, REWARD_TYPE::UNIQUE_CHEST,  2},
    {315, MACHINE_ASTEROID_2a,  99, REWARD_TYPE::DIAMOND,      15},
    {316, MACHINE_ASTEROID_3a,  99, REWARD_TYPE::DIAMOND,      15},
    {317, MACHINE_ASTEROID_4a,  99, REWARD_TYPE::DIAMOND,      20},
    {318, MACHINE_ASTEROID_5a,  99, REWARD_TYPE::UNIQUE_CHEST,  2},
    {319, MACHINE_ASTEROID_6a,  99, REWARD_TYPE::DIAMOND,      20},
    {320, MACHINE_ASTEROID_7a,  99, REWARD_TYPE::DIAMOND,      20},
    {321, MACHINE_ASTEROID_8a,  99, REWARD_TYPE::UNIQUE_CHEST,  2},
    {322, MACHINE_ASTEROID_9a,  99, REWARD_TYPE::DIAMOND,      25},
    {333, MACHINE_ASTEROID_1b, 499, REWARD_TYPE::DIAMOND,      30},
    {334, MACHINE_ASTEROID_2b, 499, REWARD_TYPE::RARE_CHEST,    1},
    {335, MACHINE_ASTEROID_3b, 499, REWARD_TYPE::DIAMOND,      30},
    {336, MACHINE_ASTEROID_4b, 499, REWARD_TYPE::DIAMOND,      30},
    {337, MACHINE_ASTEROID_5b, 499, REWARD_TYPE::RARE_CHEST,    2},
    {338, MACHINE_ASTEROID_6b, 499, REWARD_TYPE::DIAMOND,      35},
    {339, MACHINE_ASTEROID_7b, 499, REWARD_TYPE::DIAMOND,      35},
    {340, MACHINE_ASTEROID_8b, 499, REWARD_TYPE::RARE_CHEST,    3},
    {341, MACHINE_ASTEROID_9b, 499, REWARD_TYPE::DIAMOND,      50},
});
// clang-format on

std::string ClaimKey(const MachineUpgradeTask& task) {
    // Task 304 is saved under "STR_TASK_MACHINE_COMPLETE_304". Giving a row another id would
    // therefore detach it from the claims in existing saves.
    return STR_TASK_MACHINE_COMPLETE + std::to_string(task.taskID);
}

// Writes the flag and the save together, so that a later InitializeTasks finds the same state that
// the table shows now.
void SetReceivedRewardState(MachineUpgradeTask& task, bool isReceived) {
    task.isReceivedReward = isReceived;
    Context::DataHelper->SetLong(ClaimKey(task), isReceived ? 1 : 0);
}

}  // namespace

bool MachineUpgradeTask::IsReached() const {
    // Asks for the level afresh and accepts a higher one: a task for level 99 is reached at 99 and
    // also at 150.
    return MachineUtils::GetSecondaryMachine(machineType).GetDisplayedLVL() >= machineLVL;
}

void EventTasksMachinesUpgrades::InitializeTasks() {
    for (MachineUpgradeTask& task : machineUpgradeTasks) {
        // A saved value other than 1 counts as unclaimed. Every flag is overwritten, so loading
        // again leaves nothing behind from before.
        task.isReceivedReward = Context::DataHelper->GetLong(ClaimKey(task)) == 1;
    }
}

// Clears the flags in memory and leaves the save alone, so InitializeTasks can bring the claims
// back. ClearTasksState is the one that erases them for good.
void EventTasksMachinesUpgrades::Forget() {
    for (MachineUpgradeTask& task : machineUpgradeTasks) task.isReceivedReward = false;
}

void EventTasksMachinesUpgrades::ClearTasksState() {
    for (MachineUpgradeTask& task : machineUpgradeTasks) SetReceivedRewardState(task, false);
}

std::span<const MachineUpgradeTask> EventTasksMachinesUpgrades::GetTasks() {
    return machineUpgradeTasks;
}

int EventTasksMachinesUpgrades::GetCountCompletedTasks() {
    return static_cast<int>(std::ranges::count_if(machineUpgradeTasks, &MachineUpgradeTask::isReceivedReward));
}

// Does not look at IsReached, so the level has to be checked before the call. An id that the table
// lacks is ignored, and nothing is saved for it.
void EventTasksMachinesUpgrades::SetTaskState(int idTask, bool isComplete) {
    const auto task = std::ranges::find(machineUpgradeTasks, idTask, &MachineUpgradeTask::taskID);
    if (task != machineUpgradeTasks.end()) SetReceivedRewardState(*task, isComplete);
}

}  // namespace ferrowind
