#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Event.h"

/// How every purchase takes its price: money, diamonds, a product or a mine tool.
///
/// A purchase asks, then does. The ask (`GameUtils::CanSpend`, `MineUtils::CanUseTool`) changes nothing, and
/// chooses what the player is offered: the goods, or the no-money dialog. The doing (`GameUtils::TrySpend`,
/// `MineUtils::TryUseTool`) asks again, since a balance can move between the two, and only then delivers and
/// takes; a refused purchase changes nothing and leaves a warning in the log. The stores' own decreases check
/// nothing, so a purchase goes through the doing, never straight to a decrease.
namespace ferrowind::Spending {

/// The one comparison of every purchase: the price against the balance that the player is shown. A balance kept in
/// whole numbers, such as the diamonds, is compared in whole numbers, since a double holds every whole number only up
/// to 2^53 and such a balance may be larger.
bool Covers(double held, double price);
bool Covers(std::int64_t held, std::int64_t price);

/// Logs a purchase that `Covers` refused, and answers false, for a purchase that draws on several balances at once.
/// The price is logged as it was asked, also where the balance is held in whole numbers.
bool Refuse(std::string_view stock, double held, double price);
bool Refuse(std::string_view stock, std::int64_t held, double price);

/// Runs `deliver`, then `take`, when `held` covers `price`, and says whether it did. `deliver` comes first for the
/// purchases whose listeners are to hear of the goods before the payment; it may be empty. `stock` names what is
/// paid with, for the log.
bool Pay(std::string_view stock, double held, double price, const Action& deliver, const Action& take);
bool Pay(std::string_view stock, std::int64_t held, std::int64_t price, const Action& deliver, const Action& take);

}  // namespace ferrowind::Spending
