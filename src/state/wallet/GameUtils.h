#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "progression/events/GameEventTypes.h"
#include "state/map/LocationTypes.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

/// The wallet, and a few small facts of the running game.
///
/// A purchase goes through `TrySpend`, which checks the balance (see `state/wallet/Spending.h`). The decreases check
/// nothing: those of money and diamonds are the wallet's own, so that no other code can take either without asking,
/// and `DecreaseProduct` is left for a purchase that draws on several products at once and asks of each first.
/// With `isAnimate` off a change is not announced, which leaves the HUD counter to the flight that carries the
/// reward. The place and location of a change only say where it comes from.
class GameUtils {
public:
    /// The location on screen. Written by the location HUD alone, and not saved.
    static inline LOCATION_TYPE CurrentLocation = LOCATION_TYPE::NONE;

    static void InitializeResources();
    /// Reads the balances again, and nothing else.
    static void ReinitializeBDFromCash();
    static void ClearProgress();
    /// No location is on screen yet, as at the program's start.
    static void ResetRun();
    static void Forget();

    /// Rounded half to even, as it is saved. The fraction lives on in memory until the next load.
    static double GetMoney();
    static void AppendMoney(double money, bool isAnimate, EVENT_PLACE = EVENT_PLACE::NONE,
                            LOCATION_TYPE = LOCATION_TYPE::NONE);
    static void SetMoney(double money);

    static std::int64_t GetDiamond();
    static void AppendDiamond(std::int64_t diamond, bool isAnimate, EVENT_PLACE = EVENT_PLACE::NONE,
                              LOCATION_TYPE = LOCATION_TYPE::NONE);

    /// A product that the wallet does not hold reads as 0, and its changes are only announced.
    static double GetProduct(PRODUCT_TYPE type);
    static void AppendProduct(PRODUCT_TYPE type, double count, bool isAnimate, EVENT_PLACE = EVENT_PLACE::NONE,
                              LOCATION_TYPE = LOCATION_TYPE::NONE);
    /// Stops at 0. Counts as a sale for the tasks, whatever the product was spent on.
    static void DecreaseProduct(PRODUCT_TYPE type, double count, bool isAnimate);
    static void SetProduct(PRODUCT_TYPE type, double count);
    /// What the wallet holds to pay a price in this currency.
    static double GetBalance(MONEY_TYPE currency);

    /// Whether the wallet holds the price; changes nothing.
    static bool CanSpend(MONEY_TYPE currency, double price);
    static bool CanSpend(PRODUCT_TYPE type, double count);
    /// Asks again, and when the wallet holds the price runs `deliver` and then takes it, through the decrease of its
    /// currency; a diamond price is truncated to whole diamonds. Otherwise changes nothing and logs a warning.
    /// Says whether it was taken. Diamonds are compared in whole numbers, as they are kept.
    [[nodiscard]] static bool TrySpend(MONEY_TYPE currency, double price, const Action& deliver = {});
    /// The same for a price in whole diamonds, which no double could carry beyond 2^53.
    [[nodiscard]] static bool TrySpendDiamonds(std::int64_t price, const Action& deliver = {});
    [[nodiscard]] static bool TrySpend(PRODUCT_TYPE type, double count, bool isAnimate, const Action& deliver = {});
    /// The name in analytics, not the one on screen.
    static std::string_view GetNameProduct(PRODUCT_TYPE type);

    /// The asteroid wins when both events run.
    static GAME_EVENT_TYPE GetCurrentActiveEvent();
    static LOCATION_TYPE GetCurrentLocation() { return CurrentLocation; }

    /// When the player last left a location scene; 0 while one is shown.
    static Ticks GetExitTime();
    static void SetExitTime(Ticks utc);

    /// The money that the last sale on the black market brought.
    static double GetLastCostProduct();
    static void SetLastCostProduct(double money);

    /// Whether a guided tutorial may run. It stays on after the last one, and the task badge depends on that.
    static bool GetTutorStatus();
    static void SetTutorStatus(bool active);

    static std::int64_t GetRateUSConutShown();
    static void AppendRateUSState();

    /// Raises the character's level by one.
    static void AppendLVL();

private:
    // Reached only through `TrySpend`.
    static void DecreaseMoney(double money, EVENT_PLACE = EVENT_PLACE::NONE, LOCATION_TYPE = LOCATION_TYPE::NONE);
    static void DecreaseDiamond(std::int64_t diamond, EVENT_PLACE = EVENT_PLACE::NONE,
                                LOCATION_TYPE = LOCATION_TYPE::NONE);
};

}  // namespace ferrowind
