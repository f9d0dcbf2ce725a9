/*
 * Keeps the premium perks and their signs on screen in step with the stored state. The ticket
 * grant and the countdown run once at start and then on a repeating timer, reading the clock anew
 * each time, while the pack text is bound to a lookup and the boost icon is redrawn at start and
 * on two messages. The components share no fields: what they have in common is the state behind
 * the static utilities.
 */
#include "progression/bonuses/PremiumWidgets.h"

#include "core/bus/Messenger.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "progression/events/EventClock.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/character/CharacterUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<AddingSubscriptionBonusesController, NoAdsEndTimer, LocalizeBonus, VipChecker> kTypes;

constexpr std::int64_t kDailyTickets = 3;

/// The weakest first.
constexpr std::pair<MULTIPLIERS_TYPE, std::size_t> kMultiplierIcons[] = {
    {MULTIPLIERS_TYPE::MULTIPLIER_X4, 2},
    {MULTIPLIERS_TYPE::MULTIPLIER_X6, 3},
    {MULTIPLIERS_TYPE::MULTIPLIER_X10, 4},
};

}  // namespace

void AddingSubscriptionBonusesController::Start() {
    Every(1, 1, [this] { GrantDueTickets(); });
    GrantDueTickets();
}

void AddingSubscriptionBonusesController::GrantDueTickets() const {
    if (!freeTicketsFromNoAds || !PremiumPurchaseUtils::GetSkippedInterstitialState()) return;
    const Ticks now = Clock::UtcNow();
    if (PremiumPurchaseUtils::GetFreeRewardsTimeForGettingTicket() >= now) return;
    PremiumPurchaseUtils::AppendFreeRewardTickets(kDailyTickets);
    // The next grant counts from now and not from the old due time, so three days away bring 3
    // tickets once, not 9.
    PremiumPurchaseUtils::SetFreeRewardsTimeForGettingTicket(now + kTicksPerDay);
}

void NoAdsEndTimer::Start() {
    Every(1, 1, [this] { Refresh(); });
    Refresh();
}

void NoAdsEndTimer::Refresh() const {
    const Ticks end = PremiumPurchaseUtils::GetSkippedRewardsTime();
    const Ticks remaining = SaturatingSubtract(end, Clock::UtcNow());
    // Zero means that no end is stored, so a time that has run out is cleared once and later ticks
    // write nothing.
    if (remaining < 0 && end != 0) PremiumPurchaseUtils::SetSkippedRewardsTime(0);
    Require<Label>().SetText(EventTimeLeftText(remaining));
    if (_frame) _frame->SetActive(remaining >= 0);
}

void LocalizeBonus::OnEnable() {
    Require<Label>().Bind([type = _bonusType] { return PremiumPurchaseUtils::GetTextBonusDescription(type); });
}

void VipChecker::OnEnable() {
    for (const MessengerKeys key : {MessengerKeys::BUY_VIP, MessengerKeys::MULTIPLIERS_ACTIVATE}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { Refresh(); });
    }
}

void VipChecker::Refresh() const {
    std::size_t shown = CharacterUtils::GetVIP() ? 1 : 0;
    for (const auto& [multiplier, icon] : kMultiplierIcons) {
        // A later match replaces an earlier one, so x4 together with x10 shows icon 4, and an
        // active multiplier hides the VIP icon at 1.
        if (MultipliersUtils::IsMultiplierActive(multiplier)) shown = icon;
    }
    Require<Image>().SetSprite(_bonusIcons[shown]);
}

}  // namespace ferrowind
