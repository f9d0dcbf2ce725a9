#pragma once

#include <array>
#include <string>
#include <string_view>

#include "progression/rewards/RewardTypes.h"
#include "progression/tasks/TaskTypes.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

/// A product that the reactor burns and the black market buys.
struct StationProduct {
    PRODUCT_TYPE type;
    REWARD_TYPE reward;
    REWARD_TYPE rewardGrey;
    TASK_TYPE sellTask;
    float energyPerUnit;
};

// clang-format off
inline constexpr std::array<StationProduct, 4> kStationProducts{{
    {PRODUCT_TYPE::PRODUCT_A, REWARD_TYPE::PRODUCT_A, REWARD_TYPE::PRODUCT_A_GREY, TASK_TYPE::SELL_PRODUCT_A, 2},
    {PRODUCT_TYPE::PRODUCT_B, REWARD_TYPE::PRODUCT_B, REWARD_TYPE::PRODUCT_B_GREY, TASK_TYPE::SELL_PRODUCT_B, 4},
    {PRODUCT_TYPE::PRODUCT_C, REWARD_TYPE::PRODUCT_C, REWARD_TYPE::PRODUCT_C_GREY, TASK_TYPE::SELL_PRODUCT_C, 8},
    {PRODUCT_TYPE::PRODUCT_D, REWARD_TYPE::PRODUCT_D, REWARD_TYPE::PRODUCT_D_GREY, TASK_TYPE::SELL_PRODUCT_D, 16},
}};
// clang-format on

/// One of something for each of `kStationProducts`.
template <class T>
using PerProduct = std::array<T, kStationProducts.size()>;

/// What is about to go into the reactor.
struct FuelLoad {
    PerProduct<double> units{};

    double Energy() const;
    /// The index of the first product in it; 0 for an empty load.
    std::size_t FirstProduct() const;
    /// How long its energy keeps the machines running, as "+ 02:30:00".
    std::string GetTimeFromEnergy(double consumption) const;
    /// Gives all of its energy, for its units divided by `coefficient`; a load that the wallet no longer holds is
    /// refused whole. Says whether it burnt.
    [[nodiscard]] bool Burn(float coefficient) const;
};

/// A lot on offer at the black market.
struct Sale {
    PRODUCT_TYPE product = PRODUCT_TYPE::PRODUCT_A;
    double units = 0;

    /// That share of the stock, in whole units.
    static Sale OfShare(PRODUCT_TYPE product, float percent);

    std::int64_t UnitPrice() const;
    double Money() const { return units * static_cast<double>(UnitPrice()); }
    /// Trades the units for their money times `coefficient`, and gives that sum; a lot that the wallet no longer holds
    /// is refused, and gives 0. The money is credited silently.
    double Settle(float coefficient) const;
};

/// What this device remembers of the refuel dialog or of the market between two openings.
struct TradeMemory {
    std::string_view formKey;
    std::string_view needleKey;
    std::string_view openedKey;

    bool OffersRoulette() const;
    /// Forgets the needle, and gives the next opening its one chance in seven of the roulette.
    void DrawNextForm() const;

    /// 0 while the needle has not been stopped.
    int Needle() const;
    void KeepNeedle(int position) const;

    bool OpenedBefore() const;
    void MarkOpened() const;
};

// The device's preferences of the two dialogs: the form of the next opening, the stopped needle, the first opening.
inline constexpr std::string_view STR_ADSROULETTE_NUCLEAR_ACTIVATE = "ADSROULETTE_NUCLEAR_ACTIVATE";
inline constexpr std::string_view STR_ADSROULETTE_NUCLEAR_POSITION = "ADSROULETTE_NUCLEAR_POSITION";
inline constexpr std::string_view STR_FINGER_IN_NUCLEAR_STATION = "FINGER_IN_NUCLEAR_STATION";
inline constexpr std::string_view STR_ADSROULETTE_BLACKMARKET_ACTIVATE = "ADSROULETTE_BLACKMARKET_ACTIVATE";
inline constexpr std::string_view STR_ADSROULETTE_BLACKMARKET_POSITION = "ADSROULETTE_BLACKMARKET_POSITION";
inline constexpr std::string_view STR_FINGER_IN_BLACK_MARKET = "FINGER_IN_BLACK_MARKET";

inline constexpr TradeMemory kRefuelMemory{STR_ADSROULETTE_NUCLEAR_ACTIVATE, STR_ADSROULETTE_NUCLEAR_POSITION,
                                           STR_FINGER_IN_NUCLEAR_STATION};
inline constexpr TradeMemory kMarketMemory{STR_ADSROULETTE_BLACKMARKET_ACTIVATE, STR_ADSROULETTE_BLACKMARKET_POSITION,
                                           STR_FINGER_IN_BLACK_MARKET};

}  // namespace ferrowind
