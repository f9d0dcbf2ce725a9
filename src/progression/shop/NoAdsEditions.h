#pragma once

#include <cstdint>
#include <string_view>

#include "progression/shop/PremiumTypes.h"

namespace ferrowind {

/// One of the no-ads packs, as the shop's card and the offer describe it.
struct NoAdsEdition {
    PREMIUM_PURCHASE_TYPE pack;
    bool hasTickets;
    bool lastsAWeek;
    std::string_view cardTerm;
    std::string_view offerTerm;

    /// Both go by the setting `no_ads_type`. Only the offer ever presents the plain pack.
    static const NoAdsEdition& OnCard(std::int64_t setting);
    static const NoAdsEdition& OnOffer(std::int64_t setting);
};

}  // namespace ferrowind
