#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Clock.h"
#include "locations/laboratory/ConstructorTypes.h"
#include "locations/mine/MineTypes.h"
#include "machines/catalogue/MachineTypes.h"
#include "progression/rewards/RewardTypes.h"
#include "progression/shop/PremiumTypes.h"
#include "state/boosts/BoostTypes.h"
#include "state/character/CostumeTypes.h"
#include "state/chests/ChestTypes.h"
#include "state/tower/TowerTypes.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

/// The economy's numbers. Some answers take the player's state into account: costume, VIP, floors, plants, mining.
/// Times are whole seconds unless they are `Ticks`. A key outside its table gets a neutral answer.
class GameBalance {
public:
    static constexpr float ENERGY_LOW_ENERGY_PERCENT = 0;
    static constexpr float ENERGY_HI_ENERGY_PERCENT = 0.85f;
    static constexpr int PRICE_OPENING_LOCATION_FOR_DIAMOND = 1000;
    static constexpr double TUTOR_COLLECT_PRODUCT_1 = 5;
    static constexpr double TUTOR_COLLECT_PRODUCT_2 = 1000;
    static constexpr double TUTOR_UPGRADE_MAIN_MACHINE = 3;
    static constexpr float MONEY_TO_OPEN_TOWNCITY = 15'000;
    static constexpr float MONEY_TO_OPEN_UPGRADES_NUCLEAR = 5'000'000;
    static constexpr int MAX_FLOOR_LVL = 11;
    static constexpr int openingDronesAfterXStageBuildings = 4;
    static constexpr int maxSecondsToOfflineIncomeEventProduct = 3600;

    struct DailyReward {
        REWARD_TYPE type;
        double amount;

        bool operator==(const DailyReward&) const = default;
    };
    /// The rewards of one day, in the order in which they are credited.
    using DailyRewards = std::vector<DailyReward>;

    /// Has nothing to do, since every table is a constant.
    static void Initialize() {}

    // The nuclear station.
    static double GetMaxEnergy(int storageLevel);
    static double GetPriceNuclearStorageUpgrade(int storageLevel);

    // What the tower's floors give, as fractions.
    static double GetBonusMaximumEnergy();
    static double GetBonusEnergyConsumption();
    static double GetBonusCoefficientMining();
    static double GetBonusSavingCostUpgradingMachines();

    // Machines.
    static double GetCoefficientMachineParametersDependingLocation(MACHINE_TYPE type);
    static std::int64_t GetStartPriceMainMachine(int level);
    static std::int64_t GetStartMiningMainMachine(int level);
    static std::int64_t GetAutoCollectMiningMainMachine(int level);
    static float GetSubCoefficientPriceMainMachine(int level, int subLevel);
    static float GetFillingSpeedMainMachine(int level);
    /// In percent.
    static double GetChanceFindProductDMainMachine(int level);
    static std::int64_t GetExtraMachineExtraction();
    static float GetExtraMachineFillingSpeed();

    // Timed bonuses.
    /// How long a bonus runs, in the costume that is worn.
    static std::int64_t GetBonusTime(BONUSES bonus);
    /// The pause before it may run again.
    static std::int64_t GetCoolDownBonusTime(BONUSES bonus);
    /// The pause before its offer is shown again.
    static std::int64_t GetCoolDownViewBonusTime(BONUSES bonus);

    // The character.
    /// The factor on the running time of a multiplier.
    static double GetBonusTimeActivBonus(COSTUME_TYPE costume);
    static double GetBonusCostumeCoefficientMining(COSTUME_TYPE costume);
    /// The energy saved, in percent.
    static double GetBonusCostumeEnergyConsumption(COSTUME_TYPE costume);
    /// In diamonds.
    static std::int64_t GetPriceGreenCostume();
    /// The experience that completes a level.
    static int GetLVLExperience(int level);

    // The tower.
    static double GetPriceFloor(int floor);
    static std::int64_t GetPriceFloorForDiamond(int floor);
    /// The work that a floor takes; a robot does `GetPowerBuildingRobot` of it a second.
    static double GetPowerFloor(int floor);
    static std::int64_t GetPowerBuildingRobot(ROBOT_TYPE type, std::int64_t level);
    static std::int64_t GetPriceBuildingRobot(std::int64_t level);
    /// The order in which the tiles of a dome of `row` + 2 rows break. Empty when there is no such dome.
    static std::span<const int> GetQueueTile(int row);
    static int GetTile(int row, int position);

    // The mine.
    static Ticks GetTimeCreateMineTools(MineGameToolType tool);
    static std::int64_t GetMaxMineTools(MineGameToolType tool);
    static std::int64_t GetPriceMineBuildind(MINE_BUILDING_TYPE plant, std::int64_t level);

    // Chests.
    static Ticks GetTimeOpenChest(CHEST_TYPE chest);
    static Ticks GetWaitingTimeAdsChest();
    /// In diamonds; the first one is cheaper.
    static std::int64_t GetPriceAdsChest();
    static std::int64_t GetViewAdsChest(CHEST_TYPE chest);
    /// Draws how much of a prize the chest holds.
    static std::int64_t GetCountRandomRewardInChest(CHEST_PRIZE_TYPE prize, CHEST_TYPE chest);

    // Selling and offline income.
    /// The money paid for each unit, which rises with the stock.
    static std::int64_t GetBonusCoefficientSellProduct(PRODUCT_TYPE product, double stock);
    static double GetProductPassiveIncomePerSeconds();

    // The premium shop.
    /// The price of a money pack, in diamonds.
    static std::int64_t GetPremiumPriceValue(PREMIUM_PURCHASE_TYPE pack);
    /// The money or the diamonds that a pack grants.
    static double GetPremiumPurchaseValue(PREMIUM_PURCHASE_TYPE pack);
    static std::int64_t GetTimeViewPremiumOffer(PREMIUM_PURCHASE_TYPE pack);
    static double GetPremiumBonusValue(PREMIUM_PURCHASE_BONUS_DESCRIPTION description);

    // Daily rewards.
    /// In the order in which they are credited. Empty before day 2.
    static DailyRewards GetDailyRewardNew(int day);
    /// The older, smaller calendar.
    static std::int64_t GetDailyReward(int dayCount, REWARD_TYPE type);
    static std::int64_t GetAfter7DayRewardCoefficient(int day);

    // The laboratory.
    static Ticks GetTimeCollectCollection(CONSTRUCTOR_ITEM_TYPE item);
};

}  // namespace ferrowind
