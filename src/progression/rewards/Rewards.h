#pragma once

#include <cstdint>

#include "machines/catalogue/MachineTypes.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

/// A milestone of a machine slot, taken once in a game.
class UpgradesReward {
public:
    UpgradesReward() = default;
    UpgradesReward(MACHINE_SUB_TYPE machineSubType, int rewardLvl, REWARD_UPGRADE_TYPE rewardUpgradeType)
        : _machineSubType(machineSubType), _rewardUpgradeType(rewardUpgradeType), _rewardLvl(rewardLvl) {}

    MACHINE_SUB_TYPE GetMachineSubType() const { return _machineSubType; }
    REWARD_UPGRADE_TYPE GetRewardUpgradeType() const { return _rewardUpgradeType; }

    /// The displayed level of the milestone; for the main machine, the paid steps that the level takes.
    int GetRewardLVL() const { return _rewardLvl; }

    /// A label only: no milestone is ever paid out.
    REWARD_TYPE GetRewardType() const { return IsMain() ? REWARD_TYPE::MONEY : REWARD_TYPE::MACHINE_UPGRADE; }
    double GetRewardCount() const { return IsMain() ? kMainRewardCount : 0; }

    /// Whether it has been taken.
    bool GetActiveState() const { return _isActive; }
    /// In memory only; `RewardController::ActivateReward` also saves.
    void SetActiveState(bool isActive) { _isActive = isActive; }

private:
    static constexpr double kMainRewardCount = 10'000;

    bool IsMain() const { return _machineSubType == MACHINE_SUB_TYPE::MAIN; }

    MACHINE_SUB_TYPE _machineSubType = MACHINE_SUB_TYPE::NONE;
    REWARD_UPGRADE_TYPE _rewardUpgradeType = REWARD_UPGRADE_TYPE::NONE;
    int _rewardLvl = 0;
    bool _isActive = false;
};

/// The two rewards for completing a character level.
struct RewardLevelUP {
    std::int64_t Lvl = 0;
    REWARD_TYPE RewardType1 = REWARD_TYPE::NONE;
    std::int64_t CountReward1 = 0;
    REWARD_TYPE RewardType2 = REWARD_TYPE::NONE;
    std::int64_t CountReward2 = 0;

    std::int64_t GetLvl() const { return Lvl; }
    REWARD_TYPE GetRewardType1() const { return RewardType1; }
    double GetCount1() const { return static_cast<double>(CountReward1); }
    REWARD_TYPE GetRewardType2() const { return RewardType2; }
    double GetCount2() const { return static_cast<double>(CountReward2); }

    bool operator==(const RewardLevelUP&) const = default;
};

/// The bonus of one tower floor.
struct RewardPerBuyNewFloor {
    REWARD_TYPE RewardType = REWARD_TYPE::NONE;
    /// In per cent.
    double Count = 0;

    REWARD_TYPE GetRewardType() const { return RewardType; }
    double GetCount() const { return Count; }

    bool operator==(const RewardPerBuyNewFloor&) const = default;
};

}  // namespace ferrowind
