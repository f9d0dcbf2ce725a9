/*
 * Checks the reward tables and what applying them does to machines, places, the wallet and the
 * save. Machine milestones move a slot through its generations, machines unlock places, and player
 * levels and tower floors bring rewards of their own. BusLog records which messages are sent and
 * in which order, since other parts of the game react to those. Whole tables are walked where a
 * sum or a naming rule must hold for each row.
 */
#include "progression/rewards/RewardController.h"

#include "core/PlayerState.h"
#include "state/chests/ChestUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum MACHINE_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

using RewardControllerTest = GameTest;

TEST_F(RewardControllerTest, EverySlotHasTheThreeMilestonesThatBearItsName) {
    // The first two enum values are skipped, and NONE is checked separately after the loop.
    for (const MACHINE_SUB_TYPE slot : std::span(EnumValues<MACHINE_SUB_TYPE>()).subspan(2)) {
        std::string stem = EnumName(slot);
        // Milestone names write the slot number with two digits, so a zero goes in before the last
        // character: SWAMP_8 becomes SWAMP_08, and its first row reads
        // SWAMP_08_MACHINE_FIRST_UPGRADE100.
        stem.insert(stem.size() - 1, "0");
        std::vector<std::string> rows;
        for (const UpgradesReward* reward : RewardController::GetUpgradesRewardBySubtype(slot)) {
            rows.push_back(EnumName(reward->GetRewardUpgradeType()) + std::to_string(reward->GetRewardLVL()));
        }
        EXPECT_THAT(rows, ElementsAre(stem + "_MACHINE_FIRST_UPGRADE100", stem + "_MACHINE_SECOND_UPGRADE500",
                                      stem + "_MACHINE_THIRD_UPGRADE2000"));
    }
    EXPECT_THAT(RewardController::GetUpgradesRewardBySubtype(MACHINE_SUB_TYPE::NONE), IsEmpty());
}

TEST_F(RewardControllerTest, TheFirstTwoMilestonesEachStartTheNextGeneration) {
    constexpr auto kSlot = MACHINE_SUB_TYPE::SWAMP_8;
    OwnMachine(MACHINE_SWAMP_8a, 99);
    // The slot starts at 8a, so the first milestone brings 8b and the second 8c. The log is
    // created inside the loop to keep the messages of the two passes apart.
    for (const MACHINE_TYPE next : {MACHINE_SWAMP_8b, MACHINE_SWAMP_8c}) {
        const BusLog bus{MessengerKeys::MACHINE_PLACE_CHANGED, MessengerKeys::MACHINE_UPGRADE_TYPE};
        RewardController::ActivateReward(*RewardController::GetNextUpgradeReward(kSlot), true);
        EXPECT_EQ(MachineUtils::GetFirstActiveSecondaryMachine(kSlot), next);
        EXPECT_THAT(bus.Heard(), ElementsAre(MessengerKeys::MACHINE_PLACE_CHANGED, MessengerKeys::MACHINE_UPGRADE_TYPE,
                                             MessengerKeys::MACHINE_PLACE_CHANGED));
    }

    const BusLog bus{MessengerKeys::MACHINE_PLACE_CHANGED, MessengerKeys::MACHINE_UPGRADE_TYPE};
    // After 8c there is no further generation to start, so the third milestone sends neither
    // message and is only marked as held in the save.
    RewardController::ActivateReward(*RewardController::GetNextUpgradeReward(kSlot), true);
    EXPECT_THAT(bus.Heard(), IsEmpty());
    EXPECT_EQ(Save().GetString("REWARD_UPGRADE_208003"), "+");
}

TEST_F(RewardControllerTest, AHeldMilestoneFollowsLoadsAndWipes) {
    // This reference is kept across the restart and the wipe, so it must go on showing the current
    // state of the same reward.
    const UpgradesReward& first = RewardController::GetFirstRewardUpgrade();
    Save().SetString("REWARD_UPGRADE_1001", "+");
    // Only a plus sign marks a milestone as held. Any other text counts as not held, which makes
    // this one the first still open after the restart.
    Save().SetString("REWARD_UPGRADE_1002", "yes");
    Restart();
    EXPECT_TRUE(first.GetActiveState());
    EXPECT_EQ(RewardController::GetFirstRewardUpgrade().GetRewardUpgradeType(), REWARD_UPGRADE_TYPE::MAIN_LVL_2);

    PlayerState::ClearAllProgress();
    EXPECT_FALSE(first.GetActiveState());
    // The wipe also writes the cleared state back to the save, as a minus sign.
    EXPECT_EQ(Save().GetString("REWARD_UPGRADE_1001"), "-");
}

TEST_F(RewardControllerTest, AMachineUnlocksItsPlaceButNeverSetsAnOpenOneBack) {
    const std::pair<MACHINE_TYPE, MACHINE_PLACE> cases[] = {
        {MACHINE_DESERT_3b, MACHINE_PLACE::PLACE_DESERT_06}, {MACHINE_DESERT_8c, MACHINE_PLACE::PLACE_DESERT_10},
        {MACHINE_WINTER_5a, MACHINE_PLACE::PLACE_WINTER_07}, {MACHINE_OCEAN_5a, MACHINE_PLACE::PLACE_OCEAN_06},
        {MACHINE_OCEAN_6a, MACHINE_PLACE::PLACE_OCEAN_07},   {MACHINE_ASTEROID_6c, MACHINE_PLACE::PLACE_ASTEROID_07},
    };
    for (const auto& [machine, place] : cases) {
        SCOPED_TRACE(EnumName(machine));
        EXPECT_EQ(RewardController::GetStateNewPlace(machine), MACHINE_PLACE_STATE::CLOSED);
        RewardController::ActivateNewPlace(machine);
        EXPECT_EQ(LocationUtils::GetStateMachinePlace(place), MACHINE_PLACE_STATE::UNLOCKED);

        // The place is opened by hand to stand for a player who already uses it. Activating the
        // machine again must not return it to UNLOCKED.
        LocationUtils::SetMachinePlaceState(place, MACHINE_PLACE_STATE::OPEN);
        RewardController::ActivateNewPlace(machine);
        EXPECT_EQ(RewardController::GetStateNewPlace(machine), MACHINE_PLACE_STATE::OPEN);
    }
}

TEST_F(RewardControllerTest, AMachineWithoutAPlaceOnlyBroadcasts) {
    // None of these machines has a place to unlock. The message is still sent once, and the state
    // reads as CLOSED.
    for (const MACHINE_TYPE machine : {MACHINE_DESERT_4b, MACHINE_SWAMP_1a, MAIN_MACHINE_DESERT_001}) {
        const BusLog bus{MessengerKeys::MACHINE_PLACE_CHANGED};
        RewardController::ActivateNewPlace(machine);
        EXPECT_THAT(bus.Heard(), ElementsAre(MessengerKeys::MACHINE_PLACE_CHANGED));
        EXPECT_EQ(RewardController::GetStateNewPlace(machine), MACHINE_PLACE_STATE::CLOSED);
    }
}

TEST_F(RewardControllerTest, AllLevelsTogetherAreCreditedSilently) {
    const BusLog bus{MessengerKeys::MONEY_CHANGED, MessengerKeys::DIAMOND_CHANGE};
    const double money = GameUtils::GetMoney();
    const std::int64_t diamonds = GameUtils::GetDiamond();
    // Runs from 0 to 51 to take in the ends of the table as well as its middle.
    for (int level = 0; level <= 51; ++level) {
        const RewardLevelUP reward = RewardController::GetRewardLevelUP(level);
        RewardController::ApplyRewardLevelUP(reward.RewardType1, reward.CountReward1);
        RewardController::ApplyRewardLevelUP(reward.RewardType2, reward.CountReward2);
    }

    // Each product is a number of payments times their size, 11,056,100,000 in all. These are
    // whole numbers small enough for a double to hold exactly, so they can be compared without a
    // tolerance.
    EXPECT_EQ(GameUtils::GetMoney() - money, 10 * 1e4 + 10 * 1e5 + 5 * 1e6 + 5 * 1e7 + 10 * 1e8 + 10 * 1e9);
    EXPECT_EQ(GameUtils::GetDiamond() - diamonds, 5 + 2 + 3 + 4 + 6 + 7 + 8 + 9);
    EXPECT_EQ(ChestUtils::GetCountChests(CHEST_TYPE::NORMAL), 12);
    EXPECT_EQ(ChestUtils::GetCountChests(CHEST_TYPE::UNIQUE), 16);
    EXPECT_EQ(ChestUtils::GetCountChests(CHEST_TYPE::RARE), 8);
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::JUNGLE), LOCATION_STATE::OPEN);
    EXPECT_EQ(MapUtils::GetLocationState(LOCATION_TYPE::VOLCANO), LOCATION_STATE::OPEN);
    // Crediting a level sends no money or diamond message, although both balances changed.
    EXPECT_THAT(bus.Heard(), IsEmpty());
}

TEST_F(RewardControllerTest, FloorBonusesAddUpBelowTheOpenFloorCount) {
    using enum REWARD_TYPE;
    // A floor counts only if its number is below the open floor count. Floor 9 brings a
    // coefficient of 3, so the sum is 3 with 9 floors open and 6 with 10. A count far past the
    // table, such as 900, simply adds up everything, and kinds that are not summed give 0.
    const struct {
        int openFloors;
        REWARD_TYPE bonus;
        double sum;
    } cases[] = {
        {1, COEFFICIENT, 0},          {9, COEFFICIENT, 3},
        {10, COEFFICIENT, 6},         {900, COEFFICIENT, 15},
        {51, MAXIMUM_ENERGY, 30},     {51, COEFFICIENT_SALES_PRODUCT, 10},
        {51, CONSUMPTION_ENERGY, 33}, {51, SAVING_COST_UPGRADE_MACHINE, 33},
        {51, RESEARCH_DEPARTMENT, 0}, {51, MONEY, 0},
    };
    for (const auto& [openFloors, bonus, sum] : cases) {
        TowerUtils::SetOpenFloorCount(openFloors);
        EXPECT_EQ(RewardController::GetRewardFloor(bonus), sum) << EnumName(bonus) << openFloors;
    }
    for (int floor = 0; floor <= 51; ++floor) {
        // A floor without a bonus comes back as a default value, which must be the case at 0 and
        // 51 and nowhere from 1 to 50.
        const bool hasBonus = RewardController::GetRewardPerBuyNewFloor(floor) != RewardPerBuyNewFloor{};
        EXPECT_EQ(hasBonus, 1 <= floor && floor <= 50) << floor;
    }
}

}  // namespace
}  // namespace ferrowind
