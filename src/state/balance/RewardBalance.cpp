/*
 * Sets what chests, shop packs and daily rewards give, and what some of them cost. Most answers
 * are fixed by a table or a switch, but money and diamonds in a chest are drawn anew on each call,
 * so a caller that shows and then credits a prize has to keep the number it got. Two separate
 * daily calendars live here, and both give nothing before day 2.
 */
#include "core/Context.h"
#include "core/config/Constants.h"
#include "core/save/DataHelper.h"
#include "engine/base/Random.h"
#include "state/Tables.h"
#include "state/balance/GameBalance.h"
#include "state/map/LocationUtils.h"

namespace ferrowind {
namespace {

using DailyReward = GameBalance::DailyReward;

constexpr std::int64_t kFirstAdsChestPrice = 5;
constexpr std::int64_t kAdsChestPrice = 25;

// The diamond packs leave out `diamondPrice`, so asking for their price in diamonds gives the
// default of 1.
struct ShopPack {
    PREMIUM_PURCHASE_TYPE type;
    double amount;
    std::int64_t diamondPrice = 1;
};

constexpr ShopPack kShopPacks[] = {
    {PREMIUM_PURCHASE_TYPE::CREDITS_SMALL, 500'000, 10},
    {PREMIUM_PURCHASE_TYPE::CREDITS_MEDIUM, 50'000'000, 150},
    {PREMIUM_PURCHASE_TYPE::CREDITS_LARGE, 500'000'000, 300},
    {PREMIUM_PURCHASE_TYPE::CREDITS_BIG, 1'000'000'000, 600},
    {PREMIUM_PURCHASE_TYPE::DIAMOND_SMALL, 40},
    {PREMIUM_PURCHASE_TYPE::DIAMOND_MEDIUM, 130},
    {PREMIUM_PURCHASE_TYPE::DIAMOND_LARGE, 300},
    {PREMIUM_PURCHASE_TYPE::DIAMOND_BIG, 600},
};

constexpr int kFirstRewardDay = 2;
constexpr int kLastDayOfFirstWeek = 7;

/// From the first reward day.
constexpr DailyReward kFirstWeek[][2] = {
    {{REWARD_TYPE::PRODUCT_A, 10'000}, {REWARD_TYPE::COSTUME_WHITE_PART_1, 1}},
    {{REWARD_TYPE::MONEY, 3'000'000}, {REWARD_TYPE::COSTUME_WHITE_PART_2, 1}},
    {{REWARD_TYPE::PRODUCT_A, 4'000'000}, {REWARD_TYPE::COSTUME_WHITE_PART_3, 1}},
    {{REWARD_TYPE::MONEY, 5'000'000'000}, {REWARD_TYPE::COSTUME_WHITE_PART_4, 1}},
    {{REWARD_TYPE::PRODUCT_A, 600'000'000}, {REWARD_TYPE::COSTUME_WHITE_PART_5, 1}},
    {{REWARD_TYPE::MONEY, 100'000'000'000}, {REWARD_TYPE::COSTUME_WHITE_PART_6, 1}},
};
constexpr DailyReward kLaterMoney = {REWARD_TYPE::MONEY, 100'000'000'000};

/// From the first reward day. After the first week the last two alternate.
constexpr DailyReward _dailyRewards[] = {
    {REWARD_TYPE::PRODUCT_A, 200},  {REWARD_TYPE::MONEY, 300},     {REWARD_TYPE::PRODUCT_A, 400},
    {REWARD_TYPE::MONEY, 500},      {REWARD_TYPE::PRODUCT_A, 600}, {REWARD_TYPE::MONEY, 700},
    {REWARD_TYPE::PRODUCT_A, 1000}, {REWARD_TYPE::MONEY, 1000},
};

/// Some seconds of the desert's output, once that is worth having.
std::int64_t DrawChestMoney() {
    const double mining = LocationUtils::GetMiningInSecond(LOCATION_TYPE::DESERT);
    // At 1,000 a second or less the draw ignores mining. Above that the draw is a number of
    // seconds: with 5,000 a second, a draw of 10 pays 50,000. A product too large for the type
    // stops at its limit.
    if (mining <= 1000) return Random::Range(10'000, 50'000);
    return SaturatingMultiply(Saturate<std::int64_t>(mining), Random::Range(10, 20));
}

std::int64_t DrawChestDiamonds(CHEST_TYPE chest) {
    switch (chest) {
        case CHEST_TYPE::NORMAL:
        // An ads chest shares the range of the chest it is named after, so a change here affects
        // both.
        case CHEST_TYPE::NORMAL_ADS: return Random::Range(1, 3);
        case CHEST_TYPE::UNIQUE:
        case CHEST_TYPE::UNIQUE_ADS: return Random::Range(2, 5);
        case CHEST_TYPE::RARE: return Random::Range(3, 7);
        default: return 1;
    }
}

}  // namespace

Ticks GameBalance::GetTimeOpenChest(CHEST_TYPE chest) {
    switch (chest) {
        case CHEST_TYPE::NORMAL: return kTicksPerHour;
        case CHEST_TYPE::UNIQUE: return 2 * kTicksPerHour;
        case CHEST_TYPE::RARE: return 3 * kTicksPerHour;
        // The ads chests end up here too, and have no opening time.
        default: return 0;
    }
}

Ticks GameBalance::GetWaitingTimeAdsChest() {
    return kTicksPerDay;
}

std::int64_t GameBalance::GetPriceAdsChest() {
    // A key never written reads as 0, so the low price of 5 holds until the save contains exactly
    // 1; after that the price is 25.
    return Context::DataHelper->GetLong(Constants::FIRST_BUY_UNIQUE_ADS) == 1 ? kAdsChestPrice : kFirstAdsChestPrice;
}

std::int64_t GameBalance::GetViewAdsChest(CHEST_TYPE chest) {
    return chest == CHEST_TYPE::NORMAL_ADS ? 1 : 0;
}

std::int64_t GameBalance::GetCountRandomRewardInChest(CHEST_PRIZE_TYPE prize, CHEST_TYPE chest) {
    switch (prize) {
        case CHEST_PRIZE_TYPE::MONEY: return DrawChestMoney();
        case CHEST_PRIZE_TYPE::DIAMOND: return DrawChestDiamonds(chest);
        // Prizes other than money and diamonds come one at a time, whatever the chest.
        default: return 1;
    }
}

std::int64_t GameBalance::GetPremiumPriceValue(PREMIUM_PURCHASE_TYPE pack) {
    const ShopPack* row = FindRow(kShopPacks, &ShopPack::type, pack);
    return row ? row->diamondPrice : 1;
}

double GameBalance::GetPremiumPurchaseValue(PREMIUM_PURCHASE_TYPE pack) {
    const ShopPack* row = FindRow(kShopPacks, &ShopPack::type, pack);
    return row ? row->amount : 1;
}

std::int64_t GameBalance::GetTimeViewPremiumOffer(PREMIUM_PURCHASE_TYPE pack) {
    const bool isTimed = pack == PREMIUM_PURCHASE_TYPE::START_PACK || pack == PREMIUM_PURCHASE_TYPE::SALE_VIP_PACK;
    return isTimed ? Constants::SecondsPerHour : 0;
}

double GameBalance::GetPremiumBonusValue(PREMIUM_PURCHASE_BONUS_DESCRIPTION description) {
    using enum PREMIUM_PURCHASE_BONUS_DESCRIPTION;
    switch (description) {
        case PREMIUM_DESCRIPTION_WITH_BONUS_1_VIP: return 35;
        case PREMIUM_DESCRIPTION_WITH_BONUS_2_VIP: return 50;
        case PREMIUM_DESCRIPTION_WITH_BONUS_4_VIP: return 30;
        default: return 0;
    }
}

GameBalance::DailyRewards GameBalance::GetDailyRewardNew(int day) {
    // This also guards the table below, where day 1 would give index -1.
    if (day < kFirstRewardDay) return {};
    if (day <= kLastDayOfFirstWeek) {
        // Day 2 is row 0 and day 7 is row 5, the last. Day 4 gives 4,000,000 of PRODUCT_A and the
        // third part of the white costume.
        const auto& [goods, costumePart] = kFirstWeek[day - kFirstRewardDay];
        return {goods, costumePart};
    }
    // From day 8 on, the parity of the day picks what comes with the money: day 9 adds diamonds,
    // and day 8 or 10 adds mine tools.
    if (day % 2 == 1) return {kLaterMoney, {REWARD_TYPE::DIAMOND, 10}};
    return {kLaterMoney, {REWARD_TYPE::PICK, 3}, {REWARD_TYPE::DYNAMITE, 2}, {REWARD_TYPE::BOMB, 1}};
}

std::int64_t GameBalance::GetDailyReward(int dayCount, REWARD_TYPE type) {
    // Later days fold onto the last two rows, which stand for days 8 and 9: day 10 reads as 8 and
    // day 11 as 9. The table must therefore keep exactly two rows after the first week.
    const int day = dayCount <= kLastDayOfFirstWeek ? dayCount : kLastDayOfFirstWeek + 1 + dayCount % 2;
    // Before day 2 the fallback has an amount of 0, so the result is 0 even if its type happens to
    // match the one asked for.
    const DailyReward reward = EntryOr(_dailyRewards, day, {}, kFirstRewardDay);
    // A day has a single reward in this calendar, so the type acts as a filter: day 3 gives 300
    // for MONEY and 0 for PRODUCT_A.
    return reward.type == type ? Saturate<std::int64_t>(reward.amount) : 0;
}

std::int64_t GameBalance::GetAfter7DayRewardCoefficient(int) {
    // The day is ignored, so this factor leaves later rewards unchanged.
    return 1;
}

}  // namespace ferrowind
