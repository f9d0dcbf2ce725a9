#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Clock.h"
#include "progression/shop/PremiumTypes.h"

namespace ferrowind {

/// What the premium packs leave behind: ownership, tickets, the time without adverts and the offers' clocks.
/// All moments are UTC. A progress wipe leaves this store alone.
class PremiumPurchaseUtils {
public:
    static void Initialize();
    static void Forget();

    /// Grants a pack, owned or not. A `restored` one comes without its one-time contents.
    static void ApplyPurchase(PREMIUM_PURCHASE_TYPE purchaseType, bool restored);

    /// One answer for a pack's whole family: its variants and its edition with tickets. Reads the save store, so
    /// that other stores can ask before this one is loaded.
    static bool IsPurchased(PREMIUM_PURCHASE_TYPE purchaseType);
    /// Broadcasts `PREMIUM_PURCHASE_COMPLETED`, even for a consumable pack, of which nothing is recorded.
    static void SetPurchased(PREMIUM_PURCHASE_TYPE purchaseType, bool purchased);

    /// The pack of which this one is a variant, or itself.
    static PREMIUM_PURCHASE_TYPE GetBasePack(PREMIUM_PURCHASE_TYPE purchaseType);

    // The time without interstitials.

    /// For good or for a time.
    static bool IsActiveNoADS();
    /// Whether that time is running.
    static bool GetSkippedInterstitialState();
    /// Its end, or 0.
    static Ticks GetSkippedRewardsTime();
    static void SetSkippedRewardsTime(Ticks timeInTicks);
    /// Counts from now: time that is left over is replaced, not extended.
    static void AppendNoAdsTimeInDay(int days);

    // Tickets, each of which replaces one rewarded video.

    static std::int64_t GetFreeRewardTicket();
    static bool GetSkippedRewardsState() { return GetFreeRewardTicket() > 0; }
    static void AppendFreeRewardTickets(std::int64_t count);
    /// The caller checks that there is one.
    static void UseFreeRewardTicket() { AppendFreeRewardTickets(-1); }
    /// When the next daily tickets are due.
    static Ticks GetFreeRewardsTimeForGettingTicket();
    static void SetFreeRewardsTimeForGettingTicket(Ticks timeInTicks);

    // The daily free diamonds.

    static Ticks GetTimeTakeDiamond();
    static void SetTimeTakeDiamond(Ticks ticks);
    static bool IsFreeDiamondReady();

    // When the timed offers opened, or 0. The setters open one now and broadcast `CHANGE_TIME_OFFER`.

    static Ticks GetTimeStartVipPack();
    static void SetTimeStartVipPack();
    static Ticks GetTimeSaleVipPack();
    /// Also ends the offer of the start pack.
    static void SetTimeSaleVipPack();

    /// Translated; empty for a line that has no text.
    static std::string GetTextBonusDescription(PREMIUM_PURCHASE_BONUS_DESCRIPTION type);
};

}  // namespace ferrowind
