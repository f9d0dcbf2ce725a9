#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "progression/shop/PremiumTypes.h"

namespace ferrowind {

/// These four are bought with diamonds.
constexpr bool IsCreditsPack(PREMIUM_PURCHASE_TYPE pack) {
    return pack >= PREMIUM_PURCHASE_TYPE::CREDITS_SMALL && pack <= PREMIUM_PURCHASE_TYPE::CREDITS_LARGE;
}

/// False for their variants.
constexpr bool IsDiamondPack(PREMIUM_PURCHASE_TYPE pack) {
    return pack >= PREMIUM_PURCHASE_TYPE::DIAMOND_SMALL && pack <= PREMIUM_PURCHASE_TYPE::DIAMOND_LARGE;
}

/// What the shop and the offers write, in the current language.
namespace PackTexts {

std::string Money(double amount);
std::string Diamonds(double amount);
/// A pack of credits or diamonds goes by its amount.
std::string Title(PREMIUM_PURCHASE_TYPE pack);
/// The word for diamonds, with no amount.
std::string FreeDiamonds();
/// The time until the free diamonds are due, or that they are.
std::string FreeDiamondsWait(Ticks sinceTaken);

}  // namespace PackTexts
}  // namespace ferrowind
