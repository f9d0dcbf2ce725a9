/*
 * Looks up packs on offer, and swaps a pack for the edition that the remote configuration selects
 * before the lookup.
 */
#include "progression/shop/PremiumPurchaseSetup.h"

#include "core/config/GameRemoteConfig.h"
#include "state/setups/SetupLookup.h"

namespace ferrowind {
namespace {

using enum PREMIUM_PURCHASE_TYPE;

/// The setting's value is an index into the editions, of which the first is the pack itself.
struct Selection {
    RemoteConfigs setting;
    std::array<PREMIUM_PURCHASE_TYPE, 4> editions;
};

constexpr Selection kSelections[] = {
    {RemoteConfigs::vip_pass_1, {VIP, VIP_M50, VIP_P30, VIP_P50}},
    {RemoteConfigs::gold_drones, {GOLD_DRONES, GOLD_DRONES_M50, GOLD_DRONES_P30, GOLD_DRONES_P50}},
    {RemoteConfigs::suit_super, {SUIT_SUPER, SUIT_SUPER_M50, SUIT_SUPER_P30, SUIT_SUPER_P50}},
};

// With vip_pass_1 at 2, VIP becomes VIP_P30; at 0 it stays VIP. A pack that has no row here is
// returned unchanged.
PREMIUM_PURCHASE_TYPE PresentedEdition(PREMIUM_PURCHASE_TYPE pack) {
    // This edition is fixed and no setting is read for it.
    if (pack == START_PACK) return START_PACK_P50;
    for (const auto& [setting, editions] : kSelections) {
        // The cast makes a negative whole number a huge index, so the single bound below rejects
        // it too and the pack itself is kept.
        const auto index = static_cast<std::size_t>(GameRemoteConfig::GetConfigValue(setting));
        if (editions.front() == pack && index < editions.size()) return editions[index];
    }
    return pack;
}

}  // namespace

PremPurchase PremiumPurchaseSetup::Get(PREMIUM_PURCHASE_TYPE type) const {
    return FindSetupRow(_premList, &PremPurchase::type, type);
}

// An edition that is missing from the list gives a row of type NONE, even if the pack itself is
// listed.
PremPurchase PremiumPurchaseSetup::GetTypeAfterRemoteConfig(PREMIUM_PURCHASE_TYPE type) const {
    return Get(PresentedEdition(type));
}

}  // namespace ferrowind
