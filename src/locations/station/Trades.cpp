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
    const auto seconds = std::isfinite(quotient) ? Saturate<std::int64_t>(quotient) : 0;
    return fmt::format("+ {:02}:{:02}:{:02}", seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute,
                       seconds % SecondsPerMinute);
}

void FuelLoad::Burn(float coefficient) const {
    TasksUtils::AppendProgress(TASK_TYPE::NUCLEAR_REFULE_PRODUCT, Energy());
    TasksUtils::BroadcastUpdate(TASK_TYPE::NUCLEAR_REFULE_PRODUCT);
    SendLoadEvent(*this);
    for (std::size_t index = 0; index < units.size(); ++index) {
        GameUtils::DecreaseProduct(kStationProducts[index].type, units[index] / coefficient, true);
    }
    EnergyUtils::AppendEnergy(Energy());
}

Sale Sale::OfShare(PRODUCT_TYPE product, float percent) {
    return {product, std::trunc(GameUtils::GetProduct(product) * (percent / 100.0))};
}

std::int64_t Sale::UnitPrice() const {
    return GameBalance::GetBonusCoefficientSellProduct(product, units);
}

double Sale::Settle(float coefficient) const {
    const double money = Money() * coefficient;
    GameUtils::AppendMoney(money, false);
    AnalyticsUtils::SendEvent(FirebaseEvents::ResourceSell,
                              {{EventParameters::Resource, GameUtils::GetNameProduct(product)}});
    GameUtils::SetLastCostProduct(money);
    GameUtils::DecreaseProduct(product, units, true);

    const auto sold = std::ranges::find(kStationProducts, product, &StationProduct::type);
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
    Preferences::SetInt(needleKey, 0);
    Preferences::SetInt(formKey, Random::Range(0, kForms));
}

int TradeMemory::Needle() const {
    return Preferences::GetInt(needleKey);
}

void TradeMemory::KeepNeedle(int position) const {
    Preferences::SetInt(needleKey, std::max(position, 1));
}

bool TradeMemory::OpenedBefore() const {
    return Preferences::GetInt(openedKey) == 1;
}

void TradeMemory::MarkOpened() const {
    Preferences::SetInt(openedKey, 1);
}

}  // namespace ferrowind
