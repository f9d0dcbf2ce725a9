#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "progression/rewards/Rewards.h"
#include "state/map/LocationTypes.h"

namespace ferrowind {

/// The rewards of machine upgrades, character levels and tower floors, and the places that machines unlock.
///
/// Milestones keep their addresses for the life of the process: a load or a wipe rewrites them in place.
class RewardController {
public:
    static void InitializeUpgradesRewards();
    static void ClearProgressUpgradesRewards();
    static void Forget();

    // Machine milestones.

    /// In the order in which they are reached.
    static std::vector<UpgradesReward*> GetUpgradesRewardBySubtype(MACHINE_SUB_TYPE slot);
    /// The slot's first milestone that is not taken yet, or null.
    static UpgradesReward* GetNextUpgradeReward(MACHINE_SUB_TYPE slot);
    /// The main machine's next level; its first again once all are taken.
    static UpgradesReward& GetFirstRewardUpgrade();

    /// Marks a milestone as taken or not, and saves that.
    static void ActivateRewards(REWARD_UPGRADE_TYPE type, bool state);
    /// Does the same, and then what the milestone brings: a slot's first two each start its next generation.
    static void ActivateReward(const UpgradesReward& reward, bool state);

    // The place that a machine unlocks.

    /// Unlocks it if it is still closed. Always broadcasts `MACHINE_PLACE_CHANGED`.
    static void ActivateNewPlace(MACHINE_TYPE machine);
    /// CLOSED for a machine that unlocks none.
    static MACHINE_PLACE_STATE GetStateNewPlace(MACHINE_TYPE machine);

    // Character levels and tower floors. These need no loading.

    /// Empty outside the levels 1 to 50.
    static RewardLevelUP GetRewardLevelUP(std::int64_t level);
    /// Credits without a broadcast, since the flight that follows rolls the counters.
    static void ApplyRewardLevelUP(REWARD_TYPE type, std::int64_t count);
    /// Shows a credited reward on its way to the HUD.
    static void FlyRewardLevelUP(REWARD_TYPE type, std::int64_t count);

    /// Empty outside the floors 1 to 50.
    static RewardPerBuyNewFloor GetRewardPerBuyNewFloor(int floor);
    /// The sum of one bonus over the open floors, in per cent.
    static double GetRewardFloor(REWARD_TYPE bonus);

private:
    static void SetDefaultUpgradesRewards();
    /// Only an exact "+" counts as taken.
    static void InitializeFromBD();
    static void SaveAllUpgradesRewardsToBD();

    /// The main machine's 50 levels, then three milestones for each of the 63 slots.
    static inline std::array<UpgradesReward, 239> _UpgradesRewards;
};

}  // namespace ferrowind
