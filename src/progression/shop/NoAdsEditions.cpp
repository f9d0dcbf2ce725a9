/*
 * Maps a remote setting to one of four fixed descriptions of a no-ads pack, returned by reference
 * to constants that outlive every caller.
 */
#include "progression/shop/NoAdsEditions.h"

namespace ferrowind {
namespace {

using enum PREMIUM_PURCHASE_TYPE;

// clang-format off
constexpr NoAdsEdition kPlain       {NO_ADS,                  false, false, "PREMIUM_DESCRIPTION_NO_ADS",                  "PREMIUM_DESCRIPTION_NO_ADS"};
constexpr NoAdsEdition kWithTickets {NO_ADS_INFINITY_TICKETS, true,  false, "PREMIUM_DESCRIPTION_NO_ADS_INFINITY_TICKETS", "NO_ADS_OFFER_3EVERY_DAY_TICKETS"};
constexpr NoAdsEdition kWeekDaily   {NO_ADS_7DAY_3EVERYDAY,   true,  true,  "PREMIUM_DESCRIPTION_NO_ADS_7DAY_3EVERYDAY",   "NO_ADS_OFFER_3FREE_TICKETS"};
constexpr NoAdsEdition kWeekOnce    {NO_ADS_7DAY_3TICKET,     true,  true,  "PREMIUM_DESCRIPTION_NO_ADS_7DAY_3TICKET",     "NO_ADS_OFFER_3EVERY_DAY_TICKETS"};
// clang-format on

constexpr int kPlainSetting = 0;
constexpr int kWeekDailySetting = 3;
constexpr int kWeekOnceSetting = 4;

}  // namespace

// 3 and 4 choose the week editions. Any other number, 0 included, falls back to the edition with
// tickets, so an unknown setting still yields a card.
const NoAdsEdition& NoAdsEdition::OnCard(std::int64_t setting) {
    if (setting == kWeekDailySetting) return kWeekDaily;
    return setting == kWeekOnceSetting ? kWeekOnce : kWithTickets;
}

// Differs from the card only at 0; a setting of 3 passes through to `OnCard` and gives
// `kWeekDaily`.
const NoAdsEdition& NoAdsEdition::OnOffer(std::int64_t setting) {
    return setting == kPlainSetting ? kPlain : OnCard(setting);
}

}  // namespace ferrowind
