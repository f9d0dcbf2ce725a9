/*
 * Carries out the grant of a pack in two stages. `ApplyPurchase` reduces the type to its base pack
 * and, unless the purchase is being restored, pays out that pack's row of `kOneTimeContents`. The
 * switch then runs in both cases and does what the table cannot express, such as VIP status,
 * drones, costumes and purchase records. Most of those helpers change the game state first, then
 * write the records and broadcast last, so listeners find everything in place.
 */
#include <algorithm>
#include <initializer_list>

#include "core/bus/Messenger.h"
#include "core/config/GameRemoteConfig.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/character/CharacterUtils.h"
#include "state/chests/ChestUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

using enum PREMIUM_PURCHASE_TYPE;

/// What a pack gives only when it is first acquired.
struct OneTimeContents {
    PREMIUM_PURCHASE_TYPE pack;
    int tickets = 0;
    int noAdsDays = 0;
    int diamonds = 0;
    double money = 0;
    int uniqueChests = 0;
};

// Amounts left out of a row stay 0, which means that the pack does not give them. A pack needs a
// row only if it has something to pay out once.
constexpr OneTimeContents kOneTimeContents[] = {
    {.pack = VIP_TICKETS, .tickets = 5},
    {.pack = GOLD_DRONES_TICKETS, .tickets = 5},
    {.pack = SUIT_SUPER_TICKETS, .tickets = 5},
    {.pack = NO_ADS_INFINITY_TICKETS, .tickets = 3},
    {.pack = NO_ADS_7DAY_3EVERYDAY, .noAdsDays = 7},
    {.pack = NO_ADS_7DAY_3TICKET, .tickets = 3, .noAdsDays = 7},
    {.pack = SKIP_ADS_7DAY, .noAdsDays = 7},
    {.pack = TICKETS_PACK_1, .tickets = 3},
    {.pack = TICKETS_PACK_2, .tickets = 10},
    {.pack = TICKETS_PACK_3, .tickets = 25},
    {.pack = TICKETS_PACK_4, .tickets = 50},
    {.pack = START_PACK, .noAdsDays = 7, .diamonds = 50, .money = 1'200'000, .uniqueChests = 5},
    {.pack = START_PACK_7DAYNOADS,
     .tickets = 10,
     .noAdsDays = 7,
     .diamonds = 50,
     .money = 1'000'000,
     .uniqueChests = 5},
};

constexpr int kSpecialOfferDiamonds = 150;
constexpr int kSpecialOfferChests = 5;
constexpr double kSpecialOfferProduct = 1'000'000;

void GrantOneTimeContents(PREMIUM_PURCHASE_TYPE pack) {
    const auto* contents = std::ranges::find(kOneTimeContents, pack, &OneTimeContents::pack);
    // No row is a normal case, as for `VIP` or the diamond packs.
    if (contents == std::end(kOneTimeContents)) return;
    if (contents->tickets > 0) PremiumPurchaseUtils::AppendFreeRewardTickets(contents->tickets);
    if (contents->noAdsDays > 0) PremiumPurchaseUtils::AppendNoAdsTimeInDay(contents->noAdsDays);
    if (contents->diamonds > 0) GameUtils::AppendDiamond(contents->diamonds, true);
    if (contents->money > 0) GameUtils::AppendMoney(contents->money, true);
    if (contents->uniqueChests > 0) ChestUtils::AppendChests(CHEST_TYPE::UNIQUE, contents->uniqueChests);
}

void RecordAndAnnounce(std::initializer_list<PREMIUM_PURCHASE_TYPE> records, MessengerKeys announcement) {
    // All records are written before the one broadcast, so a listener that asks about any of them
    // gets the new answer.
    for (const PREMIUM_PURCHASE_TYPE record : records) PremiumPurchaseUtils::SetPurchased(record, true);
    Messenger::Broadcast(announcement);
}

void GrantVip(std::initializer_list<PREMIUM_PURCHASE_TYPE> records) {
    CharacterUtils::SetVIP(true);
    RecordAndAnnounce(records, MessengerKeys::BUY_VIP);
}

void GrantSaleVip(bool restored) {
    constexpr int kPassWithTickets = 1;
    // Without tickets the sale leaves the same records as the regular pass, plus its own.
    if (GameRemoteConfig::GetConfigValue(RemoteConfigs::vip_pass_type) != kPassWithTickets) {
        return GrantVip({SALE_VIP_PACK, VIP, NO_ADS});
    }
    // `SALE_VIP_PACK` has no row in the table, so the earlier stage paid nothing, and the 5
    // tickets are taken from the row of `VIP_TICKETS` here.
    if (!restored) GrantOneTimeContents(VIP_TICKETS);
    GrantVip({SALE_VIP_PACK, VIP_TICKETS});
}

void GrantDrones(std::initializer_list<PREMIUM_PURCHASE_TYPE> records) {
    TowerUtils::SetRobotsType(ROBOT_TYPE::PREMIUM);
    RecordAndAnnounce(records, MessengerKeys::BUY_DRONES);
}

void GrantGoldCostume(std::initializer_list<PREMIUM_PURCHASE_TYPE> records) {
    CharacterUtils::OpenCostume(COSTUME_TYPE::GOLD);
    RecordAndAnnounce(records, MessengerKeys::BUY_SUIT_SUPER);
}

void ReportTask(TASK_TYPE task, double progress) {
    TasksUtils::AppendProgress(task, progress);
    TasksUtils::BroadcastUpdate(task);
}

/// Gives the yellow costume as if its blueprint had been found and assembled.
void GrantFirstCostume() {
    constexpr auto kBlueprint = CONSTRUCTOR_ITEM_TYPE::FIRST_COSTUME;
    // A costume that is no longer closed is left alone, so granting the pack again neither touches
    // the blueprint nor adds task progress twice.
    if (CharacterUtils::GetCostumeState(COSTUME_TYPE::YELLOW) != COSTUME_STATE::CLOSED) return;
    for (const Constructor& part : ConstructorItemUtils::GetAllNotFoundParts(kBlueprint)) {
        ConstructorItemUtils::SetPartState(kBlueprint, part.GetPartType(), CONSTRUCTOR_PART_STATE::FOUND);
    }
    ConstructorItemUtils::SetItemState(kBlueprint, CONSTRUCTOR_ITEM_STATE::OPEN);
    CharacterUtils::OpenCostume(COSTUME_TYPE::YELLOW);
    ReportTask(TASK_TYPE::FIND_DRAWINGS, ConstructorItemUtils::kPartsPerItem);
    ReportTask(TASK_TYPE::COLLECT_DRAWINGS, 1);
}

void GrantStartPack() {
    // The costume is opened before `BUY_START_PACK` goes out.
    GrantFirstCostume();
    RecordAndAnnounce({NO_ADS, START_PACK}, MessengerKeys::BUY_START_PACK);
}

void GrantDiamonds(PREMIUM_PURCHASE_TYPE pack) {
    // The amount comes from the balance as a number that may not fit, so it is clamped to the
    // 64-bit range instead of overflowing.
    GameUtils::AppendDiamond(Saturate<std::int64_t>(GameBalance::GetPremiumPurchaseValue(pack)), true);
}

void GrantSpecialOffer() {
    // The product depends on the event running at the time of the grant: event product during the
    // ocean event, unique product otherwise.
    const bool isOcean = GameUtils::GetCurrentActiveEvent() == GAME_EVENT_TYPE::OCEAN;
    GameUtils::AppendDiamond(kSpecialOfferDiamonds, true);
    ChestUtils::AppendChests(CHEST_TYPE::RARE, kSpecialOfferChests);
    GameUtils::AppendProduct(isOcean ? PRODUCT_TYPE::PRODUCT_EVENT : PRODUCT_TYPE::PRODUCT_UNIQ, kSpecialOfferProduct,
                             false);
    PremiumPurchaseUtils::SetPurchased(SPECIAL_OFFER, true);
}

}  // namespace

// A new `START_PACK` pays 7 ad-free days, 50 diamonds, 1,200,000 money and 5 unique chests, then
// opens the costume and records `NO_ADS` and `START_PACK`. Restored, it does only the latter part.
void PremiumPurchaseUtils::ApplyPurchase(PREMIUM_PURCHASE_TYPE purchaseType, bool restored) {
    // The table and the switch name base packs, so a variant has to be reduced before either is
    // consulted.
    const PREMIUM_PURCHASE_TYPE pack = GetBasePack(purchaseType);
    if (!restored) GrantOneTimeContents(pack);
    switch (pack) {
        case VIP: return GrantVip({VIP, NO_ADS});
        // The ticket editions do not record `NO_ADS`, unlike their plain counterparts.
        case VIP_TICKETS: return GrantVip({VIP_TICKETS});
        case SALE_VIP_PACK: return GrantSaleVip(restored);
        case GOLD_DRONES: return GrantDrones({NO_ADS, GOLD_DRONES});
        case GOLD_DRONES_TICKETS: return GrantDrones({GOLD_DRONES_TICKETS});
        case SUIT_SUPER: return GrantGoldCostume({NO_ADS, SUIT_SUPER});
        case SUIT_SUPER_TICKETS: return GrantGoldCostume({SUIT_SUPER_TICKETS});
        case START_PACK: return GrantStartPack();
        // Shares the start pack's announcement but opens no costume; its ad-free week comes from
        // the table.
        case START_PACK_7DAYNOADS: return RecordAndAnnounce({START_PACK_7DAYNOADS}, MessengerKeys::BUY_START_PACK);
        case NO_ADS: return RecordAndAnnounce({NO_ADS}, MessengerKeys::BUY_NOADS);
        case NO_ADS_INFINITY_TICKETS:
            if (!restored) SetPurchased(NO_ADS, true);
            return;
        case DIAMOND_SMALL:
        case DIAMOND_MEDIUM:
        case DIAMOND_BIG:
        case DIAMOND_LARGE: return GrantDiamonds(pack);
        case SPECIAL_OFFER: return GrantSpecialOffer();
        // Ticket packs and the week editions end here, as the table already holds what they give.
        default: return;
    }
}

}  // namespace ferrowind
