/*
 * Answers what storage upgrades, bonuses, costumes, sales and offline income are worth, from
 * constant tables and short formulas. A key without a row gets a neutral value, such as a factor
 * of 1 or a time of 0. Nothing is remembered here: the worn costume, VIP, the reward floors and
 * the mining rate are asked for when an answer needs them, so the same call can give another
 * result later.
 */
#include "state/balance/GameBalance.h"

#include "machines/catalogue/MachineUtils.h"
#include "progression/rewards/RewardController.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/Tables.h"
#include "state/character/CharacterUtils.h"

namespace ferrowind {
namespace {

constexpr double kFirstStorageEnergy = 15'000;
/// The n-th upgrade of the storage adds n times this.
constexpr double kStorageEnergyStep = 1'000'000;
constexpr double kStoragePricePerLevel = 10'000'000;

constexpr std::int64_t kBonusCoolDownSeconds = 300;
constexpr std::int64_t kOfferCoolDownSeconds = 120;
constexpr double kDiamondMachineSeconds = 6 * 60 * 60;

constexpr std::int64_t kGreenCostumePrice = 110;
constexpr int kExperiencePerLevel = 5;

// The defaults are the perks of a costume without a row, so changing one changes play in every
// unlisted costume.
struct CostumePerks {
    COSTUME_TYPE costume = COSTUME_TYPE::NONE;
    std::int64_t bonusSeconds = 300;
    double timeFactor = 1;
    double miningFactor = 1;
    double energySavingPercent = 0;
};

constexpr CostumePerks kCostumePerks[] = {
    {COSTUME_TYPE::YELLOW, 390, 1.3, 1.1, 20},
    {COSTUME_TYPE::GREEN, 450, 1.5, 1.3, 35},
    {COSTUME_TYPE::WHITE, 300, 1.0, 1.2, 40},
    {COSTUME_TYPE::GOLD, 600, 2.0, 1.5, 50},
};

/// The largest stock of each price band but the last.
constexpr double kStockBands[] = {1000, 10'000'000, 10'000'000'000};
constexpr float kVipSaleBonus = 0.15f;

struct SalePrices {
    PRODUCT_TYPE product;
    // One price more than there are limits, since the last price is for a stock above the last
    // limit.
    int byBand[std::size(kStockBands) + 1];
};

constexpr SalePrices kSalePrices[] = {
    {PRODUCT_TYPE::PRODUCT_A, {9, 10, 11, 12}},
    {PRODUCT_TYPE::PRODUCT_B, {19, 20, 21, 22}},
    {PRODUCT_TYPE::PRODUCT_C, {38, 40, 41, 42}},
    {PRODUCT_TYPE::PRODUCT_D, {60, 61, 62, 63}},
};

/// Offline income is a share of a share of the desert's output, and the second share halves for a large output.
constexpr double kOfflineShare = 0.2;
constexpr double kLargeOfflineShare = 0.1;
constexpr double kLargeOfflineOutput = 10'000;

CostumePerks PerksOf(COSTUME_TYPE costume) {
    const CostumePerks* perks = FindRow(kCostumePerks, &CostumePerks::costume, costume);
    return perks ? *perks : CostumePerks{};
}

// Also turns away a number that matches no enumerator, which a cast could produce.
bool IsBonus(BONUSES bonus) {
    return bonus != BONUSES::NONE && EnumFrom<BONUSES>(EnumValue(bonus));
}

int BaseSalePrice(PRODUCT_TYPE product, double stock) {
    const SalePrices* prices = FindRow(kSalePrices, &SalePrices::product, product);
    // The search finds the first limit that is not below the stock, so a limit belongs to its own
    // band: 1,000 of PRODUCT_A sells at 9 and 1,001 at 10. A stock above every limit gives index
    // 3, the last price. The limits must stay in ascending order.
    return prices ? prices->byBand[std::ranges::lower_bound(kStockBands, stock) - kStockBands] : 1;
}

}  // namespace

double GameBalance::GetMaxEnergy(int storageLevel) {
    const double level = storageLevel;
    if (level < 2) return level * kFirstStorageEnergy;
    // The upgrades up to this level add 1 + 2 + ... + (level - 1) steps. Level 3 has 3 steps and
    // holds 3,015,000.
    return kFirstStorageEnergy + kStorageEnergyStep * (level * (level - 1) / 2);
}

double GameBalance::GetPriceNuclearStorageUpgrade(int storageLevel) {
    return storageLevel * kStoragePricePerLevel;
}

std::int64_t GameBalance::GetBonusTime(BONUSES bonus) {
    if (!IsBonus(bonus)) return 0;
    // In GREEN the diamond machine's 21,600 seconds shrink to 14,400, while any other bonus runs
    // for 450.
    const CostumePerks perks = PerksOf(CharacterUtils::GetCurrentCostume());
    // A costume makes the diamond machine finish sooner, and every other bonus last longer.
    if (bonus == BONUSES::DIAMOND_MACHINE) return Saturate<std::int64_t>(kDiamondMachineSeconds / perks.timeFactor);
    return perks.bonusSeconds;
}

std::int64_t GameBalance::GetCoolDownBonusTime(BONUSES bonus) {
    return IsBonus(bonus) ? kBonusCoolDownSeconds : 0;
}

std::int64_t GameBalance::GetCoolDownViewBonusTime(BONUSES bonus) {
    return IsBonus(bonus) && bonus != BONUSES::EXTRA_MACHINE_IN_SCENE ? kOfferCoolDownSeconds : 0;
}

double GameBalance::GetBonusTimeActivBonus(COSTUME_TYPE costume) {
    return PerksOf(costume).timeFactor;
}

double GameBalance::GetBonusCostumeCoefficientMining(COSTUME_TYPE costume) {
    return PerksOf(costume).miningFactor;
}

double GameBalance::GetBonusCostumeEnergyConsumption(COSTUME_TYPE costume) {
    return PerksOf(costume).energySavingPercent;
}

std::int64_t GameBalance::GetPriceGreenCostume() {
    return kGreenCostumePrice;
}

int GameBalance::GetLVLExperience(int level) {
    // The listed levels depart from five a level: level 1 needs 10 instead of 5, levels 47 and 48
    // both need 235, and levels 49 and 50 both need 240. Level 51 follows the formula again with
    // 255.
    switch (level) {
        case 1: return 10;
        case 2: return 15;
        case 48: return 235;
        case 49:
        case 50: return 240;
        default: return SaturatingMultiply(level, kExperiencePerLevel);
    }
}

std::int64_t GameBalance::GetBonusCoefficientSellProduct(PRODUCT_TYPE product, double stock) {
    const int base = BaseSalePrice(product, stock);
    const auto floors =
        Saturate<std::int64_t>(RewardController::GetRewardFloor(REWARD_TYPE::COEFFICIENT_SALES_PRODUCT));
    const bool isVip = PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::VIP);
    // The VIP part is taken from the base price alone, not from the floors, and loses its
    // fraction: a base of 10 earns 1 more, not 1.5.
    return base + floors + (isVip ? Saturate<int>(static_cast<float>(base) * kVipSaleBonus) : 0);
}

double GameBalance::GetProductPassiveIncomePerSeconds() {
    const double output = MachineUtils::GetMiningInSecondForPassiveIncome() * kOfflineShare;
    // The smaller share applies to the whole output, not just to the excess. Mining of 50,000 a
    // second gives 10,000 and then 2,000, while 60,000 gives 12,000 and then 1,200.
    return output * (output > kLargeOfflineOutput ? kLargeOfflineShare : kOfflineShare);
}

Ticks GameBalance::GetTimeCollectCollection(CONSTRUCTOR_ITEM_TYPE item) {
    const bool isBlueprint = item != CONSTRUCTOR_ITEM_TYPE::NONE && EnumFrom<CONSTRUCTOR_ITEM_TYPE>(EnumValue(item));
    return isBlueprint ? 45 * kTicksPerMinute : kTicksPerMinute;
}

}  // namespace ferrowind
