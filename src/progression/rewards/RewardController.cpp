/*
 * Keeps the upgrade milestones of the main machine and of the slots in each location, each with a
 * taken flag saved under its own key. InitializeUpgradesRewards has to run first: it lays out the
 * list in a fixed order and then reads the flags. ActivateReward saves a flag and brings in the
 * slot's next machine generation, while ActivateNewPlace unlocks the place tied to a machine's
 * slot. Both find their slot in Stages, which is unrolled from kSites.
 */
#include "progression/rewards/RewardController.h"

#include <algorithm>
#include <string>

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/config/Constants.h"
#include "core/save/DataHelper.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/SavedField.h"
#include "state/map/LocationUtils.h"

namespace ferrowind {
namespace {

using enum MACHINE_PLACE;

constexpr auto STR_REWARD_UPGRADE_TYPE = "REWARD_UPGRADE_";
constexpr auto kTaken = "+";
constexpr auto kNotTaken = "-";

/// The paid steps that each level of the main machine takes, up to a last level.
struct MainSteps {
    int lastLevel;
    int steps;
};

// Rows must go up by last level, as each starts where the one before ended: level 1 takes 3 steps,
// levels 2 to 4 take 4 each, 5 to 9 take 6, and 38 to 50 take 10.
constexpr MainSteps kMainSteps[] = {{1, 3}, {4, 4}, {9, 6}, {15, 8}, {37, 9}, {50, 10}};

/// In displayed levels. Each ends one generation of the slot.
constexpr int kMilestones[kGenerationsPerSlot] = {
    Constants::MaximumLevelFirstMachine,
    Constants::MaximumLevelSecondMachine,
    Constants::MaximumLevelThirdMachine,
};

struct Site {
    LOCATION_TYPE location;
    REWARD_UPGRADE_TYPE firstMilestone;
    /// The place that each slot unlocks.
    std::array<MACHINE_PLACE, kSlotsPerLocation> unlocks;
};

// clang-format off
constexpr Site kSites[] = {
    {LOCATION_TYPE::DESERT, REWARD_UPGRADE_TYPE::DESERT_01_MACHINE_FIRST_UPGRADE,
     {PLACE_DESERT_03, PLACE_DESERT_04, PLACE_DESERT_06, NONE,
      PLACE_DESERT_07, PLACE_DESERT_09, PLACE_DESERT_10, PLACE_DESERT_10, NONE}},
    {LOCATION_TYPE::SWAMP, REWARD_UPGRADE_TYPE::SWAMP_01_MACHINE_FIRST_UPGRADE, {}},
    {LOCATION_TYPE::JUNGLE, REWARD_UPGRADE_TYPE::JUNGLE_01_MACHINE_FIRST_UPGRADE,
     {PLACE_JUNGLE_02, PLACE_JUNGLE_03, PLACE_JUNGLE_04, PLACE_JUNGLE_05,
      PLACE_JUNGLE_06, PLACE_JUNGLE_08, NONE,            PLACE_JUNGLE_09, NONE}},
    {LOCATION_TYPE::WINTER, REWARD_UPGRADE_TYPE::WINTER_01_MACHINE_FIRST_UPGRADE,
     {PLACE_WINTER_02, PLACE_WINTER_03, PLACE_WINTER_04, PLACE_WINTER_05,
      PLACE_WINTER_07, NONE,            PLACE_WINTER_08, PLACE_WINTER_09, NONE}},
    {LOCATION_TYPE::VOLCANO, REWARD_UPGRADE_TYPE::VOLCANO_01_MACHINE_FIRST_UPGRADE,
     {PLACE_VOLCANO_02, PLACE_VOLCANO_03, PLACE_VOLCANO_04, PLACE_VOLCANO_05,
      PLACE_VOLCANO_07, NONE,             PLACE_VOLCANO_08, PLACE_VOLCANO_09, NONE}},
    {LOCATION_TYPE::OCEAN, REWARD_UPGRADE_TYPE::OCEAN_01_MACHINE_FIRST_UPGRADE,
     {PLACE_OCEAN_02, PLACE_OCEAN_03, PLACE_OCEAN_04, PLACE_OCEAN_05,
      PLACE_OCEAN_06, PLACE_OCEAN_07, PLACE_OCEAN_08, PLACE_OCEAN_09, NONE}},
    {LOCATION_TYPE::ASTEROID, REWARD_UPGRADE_TYPE::ASTEROID_01_MACHINE_FIRST_UPGRADE,
     {PLACE_ASTEROID_02, PLACE_ASTEROID_03, PLACE_ASTEROID_04, PLACE_ASTEROID_05,
      PLACE_ASTEROID_06, PLACE_ASTEROID_07, PLACE_ASTEROID_08, PLACE_ASTEROID_09, NONE}},
};
// clang-format on

REWARD_UPGRADE_TYPE Offset(REWARD_UPGRADE_TYPE first, int offset) {
    // Counts on the spacing of the enum's values: main levels and generations lie one apart, slots
    // 1000 apart.
    return static_cast<REWARD_UPGRADE_TYPE>(EnumValue(first) + offset);
}

/// One generation of a slot, with the milestone that ends it.
struct Stage {
    MACHINE_TYPE machine;
    MACHINE_SUB_TYPE slot;
    int generation;
    REWARD_UPGRADE_TYPE milestone;
    MACHINE_PLACE unlocks;
};

// The generations of a slot come out side by side and in order, which lets the next one be reached
// with std::next.
std::vector<Stage> MakeStages() {
    constexpr int kSlotStride = 1000;
    std::vector<Stage> stages;
    for (const Site& site : kSites) {
        for (int slotNumber = 1; const MACHINE_PLACE unlocks : site.unlocks) {
            for (int generation = 0; generation < kGenerationsPerSlot; ++generation) {
                // Slot 3 in generation 1 gets the site's first milestone plus 2 times 1000 plus 1,
                // which is 2001 further on.
                stages.push_back({MachineOfSlot(site.location, slotNumber, generation),
                                  MachineSlot(site.location, slotNumber), generation,
                                  Offset(site.firstMilestone, (slotNumber - 1) * kSlotStride + generation), unlocks});
            }
            ++slotNumber;
        }
    }
    return stages;
}

// Built at first use and not changed after, so iterators and ends from separate calls belong
// together.
const std::vector<Stage>& Stages() {
    static const std::vector<Stage> stages = MakeStages();
    return stages;
}

// All generations of a slot carry the same place, so any of its machines leads to it. NONE covers
// both an unknown machine and a slot that unlocks nothing.
MACHINE_PLACE PlaceUnlockedBy(MACHINE_TYPE machine) {
    const auto stage = std::ranges::find(Stages(), machine, &Stage::machine);
    return stage == Stages().end() ? NONE : stage->unlocks;
}

std::string Key(const UpgradesReward& reward) {
    return KeyByValue(STR_REWARD_UPGRADE_TYPE, reward.GetRewardUpgradeType());
}

void Save(const UpgradesReward& reward) {
    Context::DataHelper->SetString(Key(reward), reward.GetActiveState() ? kTaken : kNotTaken);
}

void UpgradeMachineType(const Stage& current, const Stage& next) {
    MachineUtils::ActivateNextGenerationSecondaryMachine(current.machine);
    LocationUtils::SetMachineTypeOnMachinePlaceBySubType(next.slot, next.machine);
    // Sent once the place has been given the new machine, so listeners read the new state.
    Messenger::Broadcast(MessengerKeys::MACHINE_UPGRADE_TYPE);
    Messenger::Broadcast(MessengerKeys::MACHINE_PLACE_CHANGED);
}

/// Brings in the slot's next generation, if it has one. Shows no dialog, despite the name.
void ActivateRewardUpgradesAndShowRewardDialog(const UpgradesReward& reward) {
    const auto stage = std::ranges::find(Stages(), reward.GetRewardUpgradeType(), &Stage::milestone);
    // Milestones of the main machine have no stage and stop here. So does a slot's last
    // generation, where std::next would run into the following slot or the end.
    if (stage == Stages().end() || stage->generation + 1 >= kGenerationsPerSlot) return;
    UpgradeMachineType(*stage, *std::next(stage));
}

}  // namespace

void RewardController::InitializeUpgradesRewards() {
    // The defaults come first, because the saved keys are made from the reward types that they
    // set.
    SetDefaultUpgradesRewards();
    InitializeFromBD();
}

void RewardController::ClearProgressUpgradesRewards() {
    SetDefaultUpgradesRewards();
    SaveAllUpgradesRewardsToBD();
}

void RewardController::Forget() {
    // Clears memory only; the saved flags stay and are read again by InitializeUpgradesRewards.
    _UpgradesRewards = {};
}

void RewardController::InitializeFromBD() {
    for (UpgradesReward& reward : _UpgradesRewards) {
        // Any text other than "+" counts as not taken.
        reward.SetActiveState(Context::DataHelper->GetString(Key(reward)) == kTaken);
    }
}

void RewardController::SaveAllUpgradesRewardsToBD() {
    std::ranges::for_each(_UpgradesRewards, Save);
}

// The order matters: main levels upwards, then each slot by generation, so that
// GetNextUpgradeReward meets the lowest one first. If the tables outgrow the list, at() throws.
void RewardController::SetDefaultUpgradesRewards() {
    std::size_t count = 0;
    for (int level = 1; const auto& [lastLevel, steps] : kMainSteps) {
        // The level carries over from row to row, so the second row begins at 2.
        for (; level <= lastLevel; ++level) {
            const REWARD_UPGRADE_TYPE type = Offset(REWARD_UPGRADE_TYPE::MAIN_LVL_1, level - 1);
            _UpgradesRewards.at(count++) = {MACHINE_SUB_TYPE::MAIN, steps, type};
        }
    }
    for (const Stage& stage : Stages()) {
        _UpgradesRewards.at(count++) = {stage.slot, kMilestones[stage.generation], stage.milestone};
    }
}

// The pointers lead into the controller's own list. A flag changed through them counts at once but
// is not saved, unlike with ActivateRewards.
std::vector<UpgradesReward*> RewardController::GetUpgradesRewardBySubtype(MACHINE_SUB_TYPE slot) {
    std::vector<UpgradesReward*> rewards;
    for (UpgradesReward& reward : _UpgradesRewards) {
        if (reward.GetMachineSubType() == slot) rewards.push_back(&reward);
    }
    return rewards;
}

// Gives null when all of the slot's milestones are taken or it has none.
UpgradesReward* RewardController::GetNextUpgradeReward(MACHINE_SUB_TYPE slot) {
    for (UpgradesReward& reward : _UpgradesRewards) {
        if (reward.GetMachineSubType() == slot && !reward.GetActiveState()) return &reward;
    }
    return nullptr;
}

UpgradesReward& RewardController::GetFirstRewardUpgrade() {
    UpgradesReward* next = GetNextUpgradeReward(MACHINE_SUB_TYPE::MAIN);
    // With all main levels taken, the entry for level 1 stands in, so the caller still gets a
    // reference.
    return next ? *next : _UpgradesRewards.front();
}

void RewardController::ActivateRewards(REWARD_UPGRADE_TYPE type, bool state) {
    const auto reward = std::ranges::find(_UpgradesRewards, type, &UpgradesReward::GetRewardUpgradeType);
    // An unknown type changes and saves nothing.
    if (reward == _UpgradesRewards.end()) return;
    reward->SetActiveState(state);
    Save(*reward);
}

// Both steps look the reward up by its type, so a copy of a list entry serves as well.
void RewardController::ActivateReward(const UpgradesReward& reward, bool state) {
    ActivateRewards(reward.GetRewardUpgradeType(), state);
    ActivateRewardUpgradesAndShowRewardDialog(reward);
}

void RewardController::ActivateNewPlace(MACHINE_TYPE machine) {
    const MACHINE_PLACE place = PlaceUnlockedBy(machine);
    // Only a closed place changes, so one that is further along isn't set back. Two desert slots
    // share PLACE_DESERT_10, and the second one leaves it as the first made it.
    if (place != NONE && LocationUtils::GetStateMachinePlace(place) == MACHINE_PLACE_STATE::CLOSED) {
        LocationUtils::SetMachinePlaceState(place, MACHINE_PLACE_STATE::UNLOCKED);
    }
    // Goes out even when no place was unlocked.
    Messenger::Broadcast(MessengerKeys::MACHINE_PLACE_CHANGED);
}

MACHINE_PLACE_STATE RewardController::GetStateNewPlace(MACHINE_TYPE machine) {
    return LocationUtils::GetStateMachinePlace(PlaceUnlockedBy(machine));
}

}  // namespace ferrowind
