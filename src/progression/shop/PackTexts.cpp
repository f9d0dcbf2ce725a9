/*
 * Builds the shop's wording anew at each call from translated terms. Amounts pass through the
 * short number format before they fill a term, and Title chooses the term by the kind of pack. The
 * free diamonds have a wait in place of a price, so their texts are a bare word and a countdown.
 */
#include "progression/shop/PackTexts.h"

#include <fmt/core.h>

#include "core/config/Constants.h"
#include "engine/content/Localization.h"
#include "state/balance/GameBalance.h"
#include "state/text/TextUtils.h"

namespace ferrowind::PackTexts {
namespace {

constexpr std::string_view kDiamondsTerm = "PREMSHOP_ADD_DIAMONDS_X";
/// How that term begins in every language, once its amount is left out.
constexpr std::string_view kEmptyAmount = "+ ";

}  // namespace

std::string Money(double amount) {
    return TextUtils::GetSafeTermTranslation("PREMSHOP_ADD_MONEY_X", TextUtils::FormatShort(amount));
}

std::string Diamonds(double amount) {
    return TextUtils::GetSafeTermTranslation(kDiamondsTerm, TextUtils::FormatShort(amount));
}

std::string Title(PREMIUM_PURCHASE_TYPE pack) {
    using enum PREMIUM_PURCHASE_TYPE;
    if (IsCreditsPack(pack)) return Money(GameBalance::GetPremiumPurchaseValue(pack));
    if (IsDiamondPack(pack)) return Diamonds(GameBalance::GetPremiumPurchaseValue(pack));
    // Both passes share one term; for another pack the enumerator's name is part of the term, so
    // SUIT_SUPER looks up PREMSHOP_SUIT_SUPER.
    return Localization::Translate(pack == VIP || pack == SALE_VIP_PACK ? "PREMSHOP_PASS"
                                                                        : "PREMSHOP_" + EnumName(pack));
}

std::string FreeDiamonds() {
    // The prefix is cut by length and not compared, so each translation must begin with those two
    // characters.
    return TextUtils::GetSafeTermTranslation(kDiamondsTerm, "").erase(0, kEmptyAmount.size());
}

std::string FreeDiamondsWait(Ticks sinceTaken) {
    const Ticks left = SaturatingSubtract(Constants::TimeTakeFreeFiveDiamond, sinceTaken);
    if (left <= 0) return Localization::Translate("PREMSHOP_FREE");
    // Each remainder drops the larger units: 3 h 5 min 9.8 s left gives 03:05:09. Hours are not
    // wrapped at 24.
    return fmt::format("{:02}:{:02}:{:02}", left / kTicksPerHour, left % kTicksPerHour / kTicksPerMinute,
                       left % kTicksPerMinute / kTicksPerSecond);
}

}  // namespace ferrowind::PackTexts
