/*
 * Keeps the player's premium state: owned packs, the ad-free period, free reward tickets and the
 * times of gifts and offers. Ownership and offer times are read from the saved data at each call,
 * while the rest is held in _memory, which Initialize fills and the setters change together with
 * the save. Initialize must therefore run before those values are read, and Context::DataHelper
 * must exist before it. Ownership goes through kFamilies, so that buying one edition of a pack
 * counts for its other editions.
 */
#include "progression/shop/PremiumPurchaseUtils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/config/Constants.h"
#include "core/save/DataHelper.h"
#include "state/text/TextUtils.h"

namespace ferrowind {
namespace {

using enum PREMIUM_PURCHASE_TYPE;
using Description = PREMIUM_PURCHASE_BONUS_DESCRIPTION;

// The enumerator's name completes this key, as in PREMIUM_PURCHASED_VIP, so renaming an enumerator
// would lose the purchases already saved under it.
constexpr auto PURCHASED = "PREMIUM_PURCHASED_";
constexpr auto FREE_DIAMOND_TIME = "FREE_DIAMOND_TIME_";
constexpr auto FREE_TICKETS_TIME = "FREE_TICKETS_TIME_";
constexpr auto SKIP_REWARDS_TIME = "END_SKIPP_REWARDS_TIME_";
// A whole key, used as it stands.
constexpr auto FREE_REWARDS_TICKETS = "FREE_REWARD_TICKETS";
constexpr auto FREE_START_PACK_TIME = "START_PACK_TIME_";
constexpr auto FREE_SALE_VIP_PACK = "SALE_VIP_PACK_TIME_";

/// Packs that are owned as one. Owning either edition, each of which has a record of its own, owns them all.
struct Family {
    PREMIUM_PURCHASE_TYPE base;
    // NONE where there is no other edition; HasRecord answers false for it.
    PREMIUM_PURCHASE_TYPE secondEdition = NONE;
    // These have no record of their own: a purchase of one is written under the base.
    std::array<PREMIUM_PURCHASE_TYPE, 3> variants = {};
};

// clang-format off
constexpr Family kFamilies[] = {
    {VIP,            VIP_TICKETS,          {VIP_M50,            VIP_P30,            VIP_P50}},
    {GOLD_DRONES,    GOLD_DRONES_TICKETS,  {GOLD_DRONES_M50,    GOLD_DRONES_P30,    GOLD_DRONES_P50}},
    {SUIT_SUPER,     SUIT_SUPER_TICKETS,   {SUIT_SUPER_M50,     SUIT_SUPER_P30,     SUIT_SUPER_P50}},
    {START_PACK,     START_PACK_7DAYNOADS, {START_PACK_M50,     START_PACK_P30,     START_PACK_P50}},
    {SALE_VIP_PACK,  NONE,                 {SALE_VIP_PACK_M50,  SALE_VIP_PACK_P30,  SALE_VIP_PACK_P50}},
    {DIAMOND_SMALL,  NONE,                 {DIAMOND_SMALL_M50,  DIAMOND_SMALL_P30,  DIAMOND_SMALL_P50}},
    {DIAMOND_MEDIUM, NONE,                 {DIAMOND_MEDIUM_M50, DIAMOND_MEDIUM_P30, DIAMOND_MEDIUM_P50}},
    {DIAMOND_BIG,    NONE,                 {DIAMOND_BIG_M50,    DIAMOND_BIG_P30,    DIAMOND_BIG_P50}},
    {DIAMOND_LARGE},
    {NO_ADS},
    {SPECIAL_OFFER},
};
// clang-format on

constexpr std::pair<Description, std::string_view> kDescriptionTerms[] = {
    {Description::PREMIUM_DESCRIPTION_WITH_BONUS_1_VIP, "PREMIUM_DESCRIPTION_BONUS_1_VIP"},
    {Description::PREMIUM_DESCRIPTION_WITHOUT_BONUS_1_VIP, "PREMIUM_DESCRIPTION_BONUS_1_VIP"},
    {Description::PREMIUM_DESCRIPTION_WITH_BONUS_2_VIP, "PREMIUM_DESCRIPTION_BONUS_2_VIP"},
    {Description::PREMIUM_DESCRIPTION_BONUS_1_GOLD_DRONES, "PREMSHOP_D_GOLD_DRONES_1"},
    {Description::PREMIUM_DESCRIPTION_BONUS_2_GOLD_DRONES, "PREMSHOP_D_GOLD_DRONES_2"},
    {Description::PREMIUM_DESCRIPTION_BONUS_3_GOLD_DRONES, "PREMSHOP_D_GOLD_DRONES_3"},
    {Description::PREMIUM_DESCRIPTION_BONUS_1_SUIT_SUPER, "PREMSHOP_D_SUIT_SUPER_1"},
    {Description::PREMIUM_DESCRIPTION_BONUS_2_SUIT_SUPER, "PREMSHOP_D_SUIT_SUPER_2"},
    {Description::PREMIUM_DESCRIPTION_BONUS_3_SUIT_SUPER, "PREMSHOP_D_SUIT_SUPER_3"},
    {Description::PREMIUM_DESCRIPTION_BONUS_VIP_PASS_1_1, "PREMSHOP_D_VIP_PASS_1_1"},
    {Description::PREMIUM_DESCRIPTION_BONUS_VIP_PASS_1_2, "PREMSHOP_D_VIP_PASS_1_2"},
    {Description::PREMIUM_DESCRIPTION_BONUS_VIP_PASS_1_3, "PREMSHOP_D_VIP_PASS_1_3"},
    {Description::PREMIUM_DESCRIPTION_BONUS_VIP_PASS_1_4, "PREMSHOP_D_VIP_PASS_1_4"},
    {Description::PREMIUM_DESCRIPTION_BONUS_VIP_PASS_1_5, "PREMSHOP_D_VIP_PASS_1_5"},
    {Description::PREMIUM_DESCRIPTION_NO_ADS, "PREMSHOP_D_NO_ADS"},
};

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    // When the gift was last taken, in UTC ticks. Initialize replaces a saved 0, so that 0 is left
    // only before loading.
    Ticks timeTakeFreeDiamond = 0;
    std::int64_t freeRewardsTickets = 0;
    Ticks freeRewardsTicketsTime = 0;
    // The UTC time at which the ad-free period ends. A time already past, 0 included, means that
    // none is running.
    Ticks skippedRewardsEndTime = 0;
};

Memory _memory;

bool IsVariant(const Family& family, PREMIUM_PURCHASE_TYPE type) {
    return std::ranges::find(family.variants, type) != family.variants.end();
}

/// Null for a consumable pack.
const Family* FamilyOf(PREMIUM_PURCHASE_TYPE type) {
    // Needed because rows without a second edition hold NONE there: without this test NONE would
    // match the SALE_VIP_PACK row.
    if (type == NONE) return nullptr;
    for (const Family& family : kFamilies) {
        if (type == family.base || type == family.secondEdition || IsVariant(family, type)) return &family;
    }
    return nullptr;
}

// A record of 0, which SetPurchased writes to withdraw a pack, counts as not owned.
bool HasRecord(PREMIUM_PURCHASE_TYPE edition) {
    return edition != NONE && Context::DataHelper->GetLong(PURCHASED + EnumName(edition)) > 0;
}

}  // namespace

// Loads the saved values into _memory. Calling it again replaces what is held with what is saved.
void PremiumPurchaseUtils::Initialize() {
    _memory.timeTakeFreeDiamond = Context::DataHelper->GetLong(FREE_DIAMOND_TIME);
    // A saved 0 means that no time has been stored yet. Setting it one full wait in the past makes
    // the first gift due at once, and the setter saves it, so this happens only once.
    if (_memory.timeTakeFreeDiamond == 0) SetTimeTakeDiamond(Clock::UtcNow() - Constants::TimeTakeFreeFiveDiamond);
    _memory.freeRewardsTickets = Context::DataHelper->GetLong(FREE_REWARDS_TICKETS);
    _memory.freeRewardsTicketsTime = Context::DataHelper->GetLong(FREE_TICKETS_TIME);
    _memory.skippedRewardsEndTime = Context::DataHelper->GetLong(SKIP_REWARDS_TIME);
}

// Clears only what is held in memory. The save is untouched, so Initialize brings the values back,
// and ownership, which is not held here, is unaffected.
void PremiumPurchaseUtils::Forget() {
    _memory = {};
}

bool PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE purchaseType) {
    // These two packs buy time without ads, so they count as owned while ads are off for either
    // reason, and can be bought again once the time is up. They belong to no family.
    if (purchaseType == NO_ADS_7DAY_3EVERYDAY || purchaseType == NO_ADS_7DAY_3TICKET) return IsActiveNoADS();
    const Family* family = FamilyOf(purchaseType);
    // With only GOLD_DRONES_TICKETS recorded, GOLD_DRONES_P30 counts as owned too: its family is
    // that of GOLD_DRONES, whose second edition has the record.
    return family && (HasRecord(family->base) || HasRecord(family->secondEdition));
}

// A variant is recorded under its base, and a second edition under itself. Passing false clears
// that one record, so a family recorded under both editions is still owned through the other.
void PremiumPurchaseUtils::SetPurchased(PREMIUM_PURCHASE_TYPE purchaseType, bool purchased) {
    if (FamilyOf(purchaseType)) {
        Context::DataHelper->SetLong(PURCHASED + EnumName(GetBasePack(purchaseType)), purchased ? 1 : 0);
    }
    // Sent for every pack, even one that keeps no record, and after the write, so that a listener
    // that asks IsPurchased gets the new answer.
    Messenger::Broadcast(MessengerKeys::PREMIUM_PURCHASE_COMPLETED);
}

// VIP_P30 gives VIP, but VIP_TICKETS gives itself, because a second edition keeps its own record.
// A pack without a family also comes back unchanged.
PREMIUM_PURCHASE_TYPE PremiumPurchaseUtils::GetBasePack(PREMIUM_PURCHASE_TYPE purchaseType) {
    const Family* family = FamilyOf(purchaseType);
    return family && IsVariant(*family, purchaseType) ? family->base : purchaseType;
}

// Ads are off either for good, by the NO_ADS record, or for as long as the timed period runs.
bool PremiumPurchaseUtils::IsActiveNoADS() {
    return HasRecord(NO_ADS) || GetSkippedInterstitialState();
}

Ticks PremiumPurchaseUtils::GetSkippedRewardsTime() {
    return _memory.skippedRewardsEndTime;
}

bool PremiumPurchaseUtils::GetSkippedInterstitialState() {
    // The end itself is outside the period: at that very tick ads are on again.
    return Clock::UtcNow() < _memory.skippedRewardsEndTime;
}

// Sets the end of the period and not its length; AppendNoAdsTimeInDay turns a number of days into
// such an end.
void PremiumPurchaseUtils::SetSkippedRewardsTime(Ticks timeInTicks) {
    _memory.skippedRewardsEndTime = timeInTicks;
    Context::DataHelper->SetLong(SKIP_REWARDS_TIME, timeInTicks);
}

void PremiumPurchaseUtils::AppendNoAdsTimeInDay(int days) {
    // Counted from now and not from the stored end, which it replaces: with 2 days left, 7 days
    // give 7 and not 9.
    SetSkippedRewardsTime(Clock::UtcNow() + days * kTicksPerDay);
}

std::int64_t PremiumPurchaseUtils::GetFreeRewardTicket() {
    return _memory.freeRewardsTickets;
}

void PremiumPurchaseUtils::AppendFreeRewardTickets(std::int64_t count) {
    // The sum stops at the limits of the type and does not wrap round. It is not held at zero, so
    // a caller that passes a negative count must check the balance first.
    _memory.freeRewardsTickets = SaturatingAdd(_memory.freeRewardsTickets, count);
    Context::DataHelper->SetLong(FREE_REWARDS_TICKETS, _memory.freeRewardsTickets);
}

Ticks PremiumPurchaseUtils::GetFreeRewardsTimeForGettingTicket() {
    return _memory.freeRewardsTicketsTime;
}

void PremiumPurchaseUtils::SetFreeRewardsTimeForGettingTicket(Ticks timeInTicks) {
    _memory.freeRewardsTicketsTime = timeInTicks;
    Context::DataHelper->SetLong(FREE_TICKETS_TIME, timeInTicks);
}

Ticks PremiumPurchaseUtils::GetTimeTakeDiamond() {
    return _memory.timeTakeFreeDiamond;
}

// Memory and save change together, so the wait survives a restart.
void PremiumPurchaseUtils::SetTimeTakeDiamond(Ticks ticks) {
    _memory.timeTakeFreeDiamond = ticks;
    Context::DataHelper->SetLong(FREE_DIAMOND_TIME, ticks);
}

bool PremiumPurchaseUtils::IsFreeDiamondReady() {
    // If the clock is set back behind the stored time, the difference is negative and the gift is
    // not ready.
    return SaturatingSubtract(Clock::UtcNow(), _memory.timeTakeFreeDiamond) > Constants::TimeTakeFreeFiveDiamond;
}

// Read from the save each time and not held in _memory, so it works without Initialize and is
// unaffected by Forget.
Ticks PremiumPurchaseUtils::GetTimeStartVipPack() {
    return Context::DataHelper->GetLong(FREE_START_PACK_TIME);
}

// Starts the offer's time at now; calling it again starts it afresh.
void PremiumPurchaseUtils::SetTimeStartVipPack() {
    Context::DataHelper->SetLong(FREE_START_PACK_TIME, Clock::UtcNow());
    Messenger::Broadcast(MessengerKeys::CHANGE_TIME_OFFER);
}

Ticks PremiumPurchaseUtils::GetTimeSaleVipPack() {
    return Context::DataHelper->GetLong(FREE_SALE_VIP_PACK);
}

void PremiumPurchaseUtils::SetTimeSaleVipPack() {
    // The sale takes the place of the earlier offer, whose time is reset to 0. Both writes come
    // before the broadcast, so that a listener never sees the two offers running together.
    Context::DataHelper->SetLong(FREE_START_PACK_TIME, 0);
    Context::DataHelper->SetLong(FREE_SALE_VIP_PACK, Clock::UtcNow());
    Messenger::Broadcast(MessengerKeys::CHANGE_TIME_OFFER);
}

// Two of the VIP descriptions share one term and so read the same. A description without a row
// gives an empty text and not an error.
std::string PremiumPurchaseUtils::GetTextBonusDescription(PREMIUM_PURCHASE_BONUS_DESCRIPTION type) {
    for (const auto& [description, term] : kDescriptionTerms) {
        if (description == type) return TextUtils::GetSafeTermTranslation(term, "");
    }
    return {};
}

}  // namespace ferrowind
