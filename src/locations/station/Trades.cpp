/*
 * Computes fuel loads and market sales and settles them against the wallet. A load or sale is a
 * small value built from the player's choice; `Burn` and `Settle` check the stock, move the goods
 * and report to tasks and analytics. Their coefficient works in opposite places: it divides the
 * units that a load costs, but multiplies the money that a sale brings. `TradeMemory` holds only
 * keys, so its const methods read and write the device's preferences.
 */
#include "locations/station/Trades.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/config/Constants.h"
#include "engine/base/Numbers.h"
#include "engine/content/Preferences.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"
#include "state/wallet/Spending.h"

namespace ferrowind {
namespace {

constexpr int kForms = 7;
constexpr int kRouletteForm = 5;

void SendLoadEvent(const FuelLoad& load) {
    const std::size_t first = load.FirstProduct();
    AnalyticsUtils::SendEvent(FirebaseEvents::ResourceLoad,
                              {{EventParameters::Percentage, fmt::format("{:.3f}", load.units[first] / load.Energy())},
                               {EventParameters::Resource, GameUtils::GetNameProduct(kStationProducts[first].type)}});
}

}  // namespace

double FuelLoad::Energy() const {
    double energy = 0;
    for (std::size_t index = 0; index < units.size(); ++index) {
        energy += units[index] * kStationProducts[index].energyPerUnit;
    }
    return energy;
}

std::size_t FuelLoad::FirstProduct() const {
    for (std::size_t index = 0; index < units.size(); ++index) {
        if (units[index] > 0) return index;
    }
    return 0;
}

std::string FuelLoad::GetTimeFromEnergy(double consumption) const {
    using namespace Constants;
    const double quotient = Energy() / consumption;
    // A consumption of 0 gives infinity, or NaN for an empty load, and neither may be cast to an
    // integer; both show as "+ 00:00:00". Hours are not wrapped into days, so 360000 seconds read
    // "+ 100:00:00".
    const auto seconds = std::isfinite(quotient) ? Saturate<std::int64_t>(quotient) : 0;
    return fmt::format("+ {:02}:{:02}:{:02}", seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute,
                       seconds % SecondsPerMinute);
}

bool FuelLoad::Burn(float coefficient) const {
    // With a coefficient of 2, a load of 100 units takes 50 from the stock and still yields the
    // energy of 100. The coefficient must not be 0.
    const auto spent = [&](std::size_t index) { return units[index] / coefficient; };
    // The whole load is asked for before any of it is taken. The sliders hold a float, so the stock is held to the
    // float that they were clamped to, which may lie a rounding above it; the decrease stops at 0.
    for (std::size_t index = 0; index < units.size(); ++index) {
        const PRODUCT_TYPE type = kStationProducts[index].type;
        const auto held = static_cast<float>(GameUtils::GetProduct(type));
        // Leaving here is free of side effects, because the tasks, the event, the stock and the
        // energy are touched only after this loop has passed every product.
        if (!Spending::Covers(held, spent(index))) return Spending::Refuse(EnumName(type), held, spent(index));
    }
    TasksUtils::AppendProgress(TASK_TYPE::NUCLEAR_REFULE_PRODUCT, Energy());
    TasksUtils::BroadcastUpdate(TASK_TYPE::NUCLEAR_REFULE_PRODUCT);
    SendLoadEvent(*this);
    for (std::size_t index = 0; index < units.size(); ++index) {
        GameUtils::DecreaseProduct(kStationProducts[index].type, spent(index), true);
    }
    EnergyUtils::AppendEnergy(Energy());
    return true;
}

Sale Sale::OfShare(PRODUCT_TYPE product, float percent) {
    // Truncation keeps the lot within the share: 7 units at 50 percent are 3.5, so 3 are offered.
    return {product, std::trunc(GameUtils::GetProduct(product) * (percent / 100.0))};
}

std::int64_t Sale::UnitPrice() const {
    // The lot's size goes into the lookup, so changing `units` can change the price of each unit
    // as well as the total.
    return GameBalance::GetBonusCoefficientSellProduct(product, units);
}

double Sale::Settle(float coefficient) const {
    // The sum is fixed before the stock is touched, so the credit, the last recorded cost and the
    // return value are the same number.
    const double money = Money() * coefficient;
    const auto pay = [this, money] {
        GameUtils::AppendMoney(money, false);
        AnalyticsUtils::SendEvent(FirebaseEvents::ResourceSell,
                                  {{EventParameters::Resource, GameUtils::GetNameProduct(product)}});
        GameUtils::SetLastCostProduct(money);
    };
    if (!GameUtils::TrySpend(product, units, true, pay)) return 0;

    const auto sold = std::ranges::find(kStationProducts, product, &StationProduct::type);
    // A product outside `kStationProducts` can still be sold; it merely has no sell task to
    // update.
    if (sold != kStationProducts.end()) {
        // The wallet has counted the sale already; this only re-checks the task's level.
        TasksUtils::AppendProgress(sold->sellTask, 0);
        TasksUtils::BroadcastUpdate(sold->sellTask);
    }
    return money;
}

bool TradeMemory::OffersRoulette() const {
    return Preferences::GetInt(formKey) == kRouletteForm;
}

void TradeMemory::DrawNextForm() const {
    // Needle and form are reset together, so a position stopped in one roulette is not carried
    // into the next.
    Preferences::SetInt(needleKey, 0);
    // The draw covers 0 to 6, and only `kRouletteForm` brings the roulette.
    Preferences::SetInt(formKey, Random::Range(0, kForms));
}

int TradeMemory::Needle() const {
    return Preferences::GetInt(needleKey);
}

void TradeMemory::KeepNeedle(int position) const {
    // A needle stopped at position 0 is stored as 1, since 0 is reserved for one that has not been
    // stopped.
    Preferences::SetInt(needleKey, std::max(position, 1));
}

bool TradeMemory::OpenedBefore() const {
    return Preferences::GetInt(openedKey) == 1;
}

void TradeMemory::MarkOpened() const {
    Preferences::SetInt(openedKey, 1);
}

}  // namespace ferrowind
