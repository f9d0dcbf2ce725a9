/*
 * Fixes the texts that analytics events are built from: names in the first group, property keys in
 * the second, and values for one of those keys in the third. A feature passes a name and a map of
 * keys and values to `AnalyticsUtils::SendEvent`. The constants view string literals, which last
 * as long as the program, so a map may hold them as keys without copying. The compiler does not
 * check that an event gets the keys that suit it.
 */
#pragma once

#include <string_view>

namespace ferrowind {

/// Event names. Reports are keyed by these texts, so their spelling stays.
namespace FirebaseEvents {
// What an event carries is the text, not the identifier. Renaming a constant changes no report,
// while editing its text splits the counts into those before and after.
inline constexpr std::string_view ResourceSell = "resource_sell";
inline constexpr std::string_view ResourceLoad = "resource_load";
inline constexpr std::string_view MachineMainUpgrade = "machine_main_upgrade";
inline constexpr std::string_view MachineAddUpgrade = "machine_add_upgrade";
inline constexpr std::string_view MachineAddUnlock = "machine_add_unlock";
inline constexpr std::string_view MachineAddBuy = "machine_add_buy";
inline constexpr std::string_view XBonusUse = "x_bonus_use";
inline constexpr std::string_view TaskComplete = "task_complete";
inline constexpr std::string_view TaskCollect = "task_collect";
// The usage example in AnalyticsUtils.h sends this one with the level under
// `EventParameters::Lvl`.
inline constexpr std::string_view PlayerLvlUp = "player_lvl_up";
inline constexpr std::string_view PlayerCostumePreview = "player_costume_preview";
inline constexpr std::string_view PlayerCostumeUnlock = "player_costume_unlock";
inline constexpr std::string_view PlayerCostumeApply = "player_costume_apply";
inline constexpr std::string_view MiniObjectsCollect = "mini_objects_collect";
inline constexpr std::string_view ChestOpen = "chest_open";
inline constexpr std::string_view DailyRewardCollect = "daily_reward_collect";
inline constexpr std::string_view DailyDiamondsCollect = "daily_diamonds_collect";
inline constexpr std::string_view LocationVisit = "location_visit";
inline constexpr std::string_view DesertButtonClick = "desert_button_click";
inline constexpr std::string_view BlueprintUnlock = "blueprint_unlock";
inline constexpr std::string_view BlueprintCollect = "blueprint_collect";
inline constexpr std::string_view StationUpgrade = "station_upgrade";
inline constexpr std::string_view DroneUpgrade = "drone_upgrade";
inline constexpr std::string_view OfficeFloorBuy = "office_floor_buy";
inline constexpr std::string_view OfficeFloorOpen = "office_floor_open";
inline constexpr std::string_view MineUpgrade = "mine_upgrade";
inline constexpr std::string_view MineDepthLvlUp = "mine_depth_lvl_up";
inline constexpr std::string_view EventFirstEnter = "event_first_enter";
inline constexpr std::string_view EventBuyMachine = "event_buy_machine";
// The text says "getting" where the identifier says Get, so a text cannot be worked out from its
// identifier; look it up here.
inline constexpr std::string_view EventGetRewardLvl = "event_getting_reward_lvl";
inline constexpr std::string_view EventFinishEvent = "event_finish";
// These four repeat the four steps above under a prefix of their own. The two sets are told apart
// by name alone, so a step added to one needs its twin in the other.
inline constexpr std::string_view EventAsteroidFirstEnter = "event_asteroid_first_enter";
inline constexpr std::string_view EventAsteroidBuyMachine = "event_asteroid_buy_machine";
inline constexpr std::string_view EventAsteroidGetRewardLvl = "event_asteroid_getting_reward_lvl";
inline constexpr std::string_view EventAsteroidFinishEvent = "event_asteroid_finish";
// `AdsHelper` sends this before it asks the service to show the video, so it counts attempts,
// including those that then fail. A reward paid with a ticket does not send it.
inline constexpr std::string_view AdRewardShow = "ad_reward_show";
// One letter away from the name above, but sent at the other end: when the service reports that
// the reward is due. Swapping the two would still compile.
inline constexpr std::string_view AdRewardShown = "ad_reward_shown";
inline constexpr std::string_view AdRewardCancel = "ad_reward_cancel";
inline constexpr std::string_view AdInterstitialShow = "ad_interstitial_show";
// Sent once the service confirms the show, with the caller's text under
// `EventParameters::Placement`. For the idle banner that text is "passive_game", which is not
// among the `Places` below.
inline constexpr std::string_view AdInterstitialShown = "ad_interstitial_shown";
inline constexpr std::string_view UiDialogShow = "ui_dialog_show";
inline constexpr std::string_view UiUpgradeMainShow = "ui_upgrade_main_show";
inline constexpr std::string_view UiUpgradeAddShow = "ui_upgrade_add_show";
inline constexpr std::string_view UiUpgradeStationShow = "ui_upgrade_station_show";
inline constexpr std::string_view UiUpgradeMineShow = "ui_upgrade_mine_show";
// The text spells "drone" in full and the identifier does not, so a search for one misses the
// other.
inline constexpr std::string_view UiUpgradeDronShow = "ui_upgrade_drone_show";
inline constexpr std::string_view UiXBonusExpand = "ui_x_bonus_expand";
inline constexpr std::string_view UiProfileShow = "ui_profile_show";
inline constexpr std::string_view UiProfileCostumesShow = "ui_profile_costumes_show";
inline constexpr std::string_view UiTasksShow = "ui_tasks_show";
inline constexpr std::string_view UiChestsShow = "ui_chests_show";
inline constexpr std::string_view UiRateUsShow = "ui_rate_us_show";
inline constexpr std::string_view UiRateUsClose = "ui_rate_us_close";
inline constexpr std::string_view UiRateUsResult = "ui_rate_us_result";
inline constexpr std::string_view UiPremshopShow = "ui_premshop_show";
inline constexpr std::string_view UiOfficeFloorDetailsShow = "ui_office_floor_details_show";
inline constexpr std::string_view UiOfficeDetailsShow = "ui_office_details_show";
inline constexpr std::string_view UiConstructorShow = "ui_constructor_show";
inline constexpr std::string_view UiMineShow = "ui_mine_show";
inline constexpr std::string_view OfferWelcomePackShow = "offer_welcome_pack_show";
inline constexpr std::string_view OfferSpecialOfferShow = "offer_special_offer_show";
inline constexpr std::string_view ShopMoneyDetails = "shop_money_details";
inline constexpr std::string_view ShopItemDetails = "shop_item_details";
// These names are separate from those of `SendTutorEvent`, which puts an upper-case TUTOR_ before
// an enumerator's name. A comparison that ignores case could mix the two families.
inline constexpr std::string_view TutorUranCollectStart = "tutor_uran_collect_start";
inline constexpr std::string_view TutorUranCollectDone = "tutor_uran_collect_done";
inline constexpr std::string_view TutorUranFirstSellMapStart = "tutor_uran_first_sell_map_start";
inline constexpr std::string_view TutorUranFirstSellStationStart = "tutor_uran_first_sell_station_start";
inline constexpr std::string_view TutorPointBlackmarket = "tutor_point_blackmarket";
inline constexpr std::string_view TutorOpenBlackmarketMenu = "tutor_open_blackmarket_menu";
inline constexpr std::string_view TutorUranSell = "tutor_uran_sell";
inline constexpr std::string_view TutorUpgradeStart = "tutor_upgrade_start";
inline constexpr std::string_view TutorUpgradeMapStart = "tutor_upgrade_map_start";
inline constexpr std::string_view TutorPointMainMachine = "tutor_point_main_machine";
inline constexpr std::string_view TutorMainMachineUpgrade = "tutor_main_machine_upgrade";
inline constexpr std::string_view TutorMainMachineLvl2 = "tutor_main_machine_lvl2";
// The text of `TutorPoint2ndMachine` further down is the beginning of this one. Match whole names,
// since a prefix search for the shorter finds both.
inline constexpr std::string_view TutorPoint2ndMachinePlace = "tutor_point_2nd_machine_place";
inline constexpr std::string_view TutorBuy2ndMachine = "tutor_buy_2nd_machine";
// The identifier starts with a small letter, unlike its neighbours, and has to be written so.
// `TutorStationPoint` below holds the same words in another order and is a different event.
inline constexpr std::string_view tutorPointStation = "tutor_point_station";
inline constexpr std::string_view TutorOpenReactorMenu = "tutor_open_reactor_menu";
inline constexpr std::string_view TutorReactorFill = "tutor_reactor_fill";
inline constexpr std::string_view TutorPointEnergy = "tutor_point_energy";
// Here and in the next name "2ndmachine" is one word, while `TutorBuy2ndMachine` and
// `TutorUpgrade2ndMachine` have "2nd_machine" in their texts. A filter for one form misses the
// other.
inline constexpr std::string_view Tutor2ndmachineFade = "tutor_2ndmachine_fade";
inline constexpr std::string_view Tutor2ndmachineCollect = "tutor_2ndmachine_collect";
inline constexpr std::string_view TutorX2Active = "tutor_x2_active";
inline constexpr std::string_view TutorPoint2ndMachine = "tutor_point_2nd_machine";
inline constexpr std::string_view TutorUpgrade2ndMachine = "tutor_upgrade_2nd_machine";
inline constexpr std::string_view TutorOfficePoint = "tutor_office_point";
inline constexpr std::string_view TutorOfficeOpenMenu = "tutor_office_open_menu";
// Offices 1, 2 and 3 each have the same three events: buy, timer end and break glass. The number
// is part of the name and not a property, so another office would need three more constants.
inline constexpr std::string_view TutorOffice1Buy = "tutor_office1_buy";
inline constexpr std::string_view TutorOffice1TimerEnd = "tutor_office1_timer_end";
inline constexpr std::string_view TutorOffice1BreakGlass = "tutor_office1_break_glass";
inline constexpr std::string_view TutorStationPoint = "tutor_station_point";
inline constexpr std::string_view TutorStationMenuOpen = "tutor_station_menu_open";
inline constexpr std::string_view TutorStationUpgrade = "tutor_station_upgrade";
inline constexpr std::string_view TutorOffice2Buy = "tutor_office2_buy";
inline constexpr std::string_view TutorOffice2TimerEnd = "tutor_office2_timer_end";
inline constexpr std::string_view TutorOffice2BreakGlass = "tutor_office2_break_glass";
inline constexpr std::string_view TutorLaboratoryMapPoint = "tutor_laboratory_map_point";
inline constexpr std::string_view TutorLaboratoryMapLocationEnter = "tutor_laboratory_map_location_enter";
inline constexpr std::string_view TutorLaboratoryMapOpenWindow = "tutor_laboratory_map_open_window";
inline constexpr std::string_view TutorLaboratoryMapFlashAppear = "tutor_laboratory_map_flash_appear";
inline constexpr std::string_view TutorOffice3Buy = "tutor_office3_buy";
inline constexpr std::string_view TutorOffice3TimerEnd = "tutor_office3_timer_end";
inline constexpr std::string_view TutorOffice3BreakGlass = "tutor_office3_break_glass";
inline constexpr std::string_view TutorMinesMapLocationEnter = "tutor_mines_map_location_enter";
inline constexpr std::string_view TutorMinesOpen = "tutor_mines_open";
inline constexpr std::string_view TutorPickUse = "tutor_pick_use";
inline constexpr std::string_view TutorBombUse = "tutor_bomb_use";
// Spelled with an i in both identifier and text, whereas `VideoPlace` and `EVENT_TYPE` write
// DYNAMITE. A search across the events has to try both.
inline constexpr std::string_view TutorDinomiteUse = "tutor_dinomite_use";
}  // namespace FirebaseEvents

/// The keys of an event's properties.
namespace EventParameters {
// The keys go into a `std::map`, so the properties come out sorted by these texts and not in the
// order written at the call. A key given twice in one call keeps a single value.
inline constexpr std::string_view SessionCount = "session_count";
inline constexpr std::string_view DayCount = "day_count";
inline constexpr std::string_view Percentage = "percentage";
inline constexpr std::string_view Resource = "resource";
inline constexpr std::string_view Location = "location";
inline constexpr std::string_view Machine = "machine";
inline constexpr std::string_view Lvl = "lvl";
// Takes one of the `Places` or a free text, as the interstitials do.
inline constexpr std::string_view Placement = "placement";
inline constexpr std::string_view Multiple = "multiple";
inline constexpr std::string_view Bonus = "bonus";
inline constexpr std::string_view Task = "task";
inline constexpr std::string_view TaskId = "ask";
inline constexpr std::string_view Costume = "costume";
inline constexpr std::string_view Object = "object";
inline constexpr std::string_view Chest = "chest";
inline constexpr std::string_view Blueprint = "blueprint";
// `AdsHelper` puts the `VideoPlace` under this key. An enumerator is stored by its name, so a
// reader sees DAILY_REWARD and not 65.
inline constexpr std::string_view Type = "type";
inline constexpr std::string_view PriceType = "price_type";
inline constexpr std::string_view Rate = "rate";
inline constexpr std::string_view Id = "id";
// The text leaves out the Id of the identifier, as it does for `ItemId`: the keys in a report are
// "draft" and "item".
inline constexpr std::string_view DraftId = "draft";
inline constexpr std::string_view Price = "price";
inline constexpr std::string_view ItemId = "item";
inline constexpr std::string_view Theme = "theme";
inline constexpr std::string_view FinishedTasks = "finished_tasks";
}  // namespace EventParameters

/// Values for `EventParameters::Placement`.
namespace Places {
// Unlike a key, a value is copied into a string of its own when it becomes an `AnalyticsValue`.
// These are plain texts and not an enum, so a misspelt literal at a call compiles and shows up as
// a new place.
inline constexpr std::string_view UpgradeShop = "upgrade_shop";
inline constexpr std::string_view QuickUpgrade = "quick_upgrade";
inline constexpr std::string_view Profile = "profile";
inline constexpr std::string_view LineTask = "line";
// The text has the plural, "chests_button", where the identifier has the singular.
inline constexpr std::string_view ChestButton = "chests_button";
inline constexpr std::string_view ShopButton = "shop_button";
inline constexpr std::string_view DiamondButton = "diamond_button";
inline constexpr std::string_view NoMoney = "no_money";
inline constexpr std::string_view TaskElement = "task_element";
inline constexpr std::string_view Desert = "desert";
inline constexpr std::string_view Nuclear = "nuclear";
// Not the same place as `ShopButton`, whose text merely begins with this one; compare for
// equality.
inline constexpr std::string_view Shop = "shop";
// The text has one f and the identifier two, so a filter over reports must use "ofer".
inline constexpr std::string_view Offer = "ofer";
inline constexpr std::string_view CostumeDialog = "costume_dialog";
inline constexpr std::string_view Icon = "icon";
inline constexpr std::string_view Window = "window";
}  // namespace Places

}  // namespace ferrowind
