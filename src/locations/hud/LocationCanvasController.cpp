/*
 * Runs the heads-up display of a location: it decides which buttons and panels are shown, wires
 * their clicks, and leads to other scenes. OnEnable records the visit, works out the time missed
 * in an event scene, and subscribes to messages. Start then wires the buttons, draws the first
 * state and runs the arrival checks. Later messages call the same refresh methods, which read the
 * saved state anew. The exit time written by OnDisable and the periodic event time carry over to
 * later visits.
 */
#include "locations/hud/LocationCanvasController.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/social/GameServicesHandler.h"
#include "core/startup/ExternalServices.h"
#include "engine/base/Numbers.h"
#include "engine/content/Setup.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locations/hud/RetentionMarks.h"
#include "locations/mine/MineUtils.h"
#include "progression/events/EventSceneStay.h"
#include "progression/shop/AcquirePack.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/gates/GameExtensionsUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/setups/RobotsSetup.h"
#include "state/setups/SceneIconsSetup.h"
#include "state/statistics/StatisticUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/curtain/TransferController.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<LocationCanvasController> kTypes;

using enum LOCATION_TYPE;

// An absence of two hours in an event scene still counts as one.
constexpr double kLongestCatchUpSeconds = 3600;
constexpr float kEventStayInterval = 10;
/// How long the machines of a new scene have to read the time that they mined unseen.
constexpr float kPassiveMiningGrace = 1;

constexpr int kVolcanoLevel = 30;
// Counts of open tower floors: the fourth brings the premium shop button, and the fifth the robot
// buttons in the town.
constexpr std::int64_t kShopFloorCount = 4;
constexpr std::int64_t kRobotUpgradeFloorCount = 5;
constexpr int kRobots = 4;
constexpr int kRobotsWithGoldDrones = 6;

FerrowindDialogsContainer& Hub() {
    // Dereferenced without a test, so the scene needs a dialogs container by the time a button is
    // clicked.
    return *FerrowindDialogsContainer::InScene();
}

void Show(const Ref<Button>& button, bool shown) {
    button->GetNode().SetActive(shown);
}

bool OwnsGoldDrones() {
    return PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::GOLD_DRONES);
}

bool IsNoAdsOffered() {
    // Held back until the first plant of the mine has been built, that is, until its level is
    // above 0.
    return !PremiumPurchaseUtils::IsPurchased(PREMIUM_PURCHASE_TYPE::NO_ADS) &&
           MineUtils::GetLvlBuildings(MINE_BUILDING_TYPE::MINE_FIRST_PLANT) > 0;
}

bool IsStationUpgradeTaught() {
    return TutorialUtils::GetStepIndexTutor(TutorStep::UpgradeNuclearStation) >= 1 &&
           TutorialUtils::GetStepTutor() > TutorStep::BuyFirstFloor;
}

bool HasGameServices() {
    // The handler may be absent, so the pointer is tested before its flag is read.
    return ExternalServices::GameServicesHandler && ExternalServices::GameServicesHandler->IsAvailable;
}

void OpenVolcanoIfEarned() {
    // Acts on a closed volcano alone, so repeated checks do not set a later state back to open.
    if (CharacterUtils::GetLVL() >= kVolcanoLevel && MapUtils::GetLocationState(VOLCANO) == LOCATION_STATE::CLOSED) {
        MapUtils::ChangeLocationState(VOLCANO, LOCATION_STATE::OPEN);
    }
}

void RefreshActualEventTime() {
    // The next OnEnable in an event scene reads this time to work out the catch-up.
    EventSceneStay::SetLastActiveEventSceneTime(Clock::UtcNow());
}

void Leave(Action loadScene) {
    // Both ways out of a location share these steps, so the tutorial signal, the click sound and
    // the message precede the scene change whichever scene follows.
    Context::Instance->SignalBus.Fire<CancelTutorTokenSignal>();
    PlaySound::CommonClick();
    Messenger::Broadcast(MessengerKeys::BTN_MAP_MAIN);
    TransferController::RunBehindCurtain(std::move(loadScene));
}

}  // namespace

double LocationCanvasController::CatchUpSeconds(Ticks lastStay, Ticks now) {
    // Without a recorded stay there is nothing to catch up on; the difference would otherwise
    // reach back to the start of the clock.
    if (lastStay <= 0) return 0;
    const double seconds = static_cast<double>(now - lastStay) / kTicksPerSecond;
    // A clock that was set back gives a negative time, which becomes 0. Otherwise 90.4 seconds
    // become 90, and 7200 become 3600.
    return std::clamp(RoundHalfEven(seconds), 0.0, kLongestCatchUpSeconds);
}

void LocationCanvasController::Describe(Fields& fields) {
    // The methods below use their references without testing for null, so a scene with this canvas
    // has to supply them even for buttons that it keeps hidden.
    fields.Required("selectedLocation", selectedLocation);
    fields.Required("_buttonChangeLocation", _buttonChangeLocation);
    fields.Required("_buttonChest", _buttonChest);
    fields.Required("_btnPurchaseMoney", _btnPurchaseMoney);
    fields.Required("_btnPremiumShop", _btnPremiumShop);
    fields.Required("_btnBuyOfferSaleVip", _btnBuyOfferSaleVip);
    fields.Required("_btnBuyOfferStartVip", _btnBuyOfferStartVip);
    fields.Required("_textTimerStartVip", _textTimerStartVip);
    fields.Required("_textTimerSaleVip", _textTimerSaleVip);
    fields.Required("_btnBuyGoldDrone", _btnBuyGoldDrone);
    fields.Required("_btnBuyNoAds", _btnBuyNoAds);
    fields.Required("_buttonBlackMarket", _buttonBlackMarket);
    fields.Required("_buttonNuclearStation", _buttonNuclearStation);
    fields.Required("_btnNuclearUpgrades", _btnNuclearUpgrades);
    fields.Required("_mineUpgradeButton", _mineUpgradeButton);
    fields.Required("_buttonRobotUpgrade", _buttonRobotUpgrade);
    fields.Required("_btnAchievment", _btnAchievment);
    fields.Required("_btnLeaderboard", _btnLeaderboard);
    fields.Required("_bottomInfoPanel", _bottomInfoPanel);
    fields.Required("_panelBonusesInfo", _panelBonusesInfo);
    fields.Required("_mineTextPanel", _mineTextPanel);
    fields.Required("_infoTower", _infoTower);
    fields.Required("_sceneIcon", _sceneIcon);
    fields.Required("_iconButtonUpgradeRobot", _iconButtonUpgradeRobot);
    fields.Required("_buildingTimer", _buildingTimer);
    fields.Required("_percentBuilding", _percentBuilding);
}

void LocationCanvasController::GoToLocation() {
    // The curtain runs this on behalf of the controller, which therefore has to live until then.
    Leave([this] { LoadScene(); });
}

void LocationCanvasController::GoToLocation(const std::string& nameScene) {
    // The name is captured by copy, because the caller's string may be gone when the curtain runs
    // the action.
    Leave([nameScene] { Scene::Load(nameScene); });
}

void LocationCanvasController::UpdateUIElement() {
    // Set before ShowTowerInfo, which replaces this icon with a robot in the town.
    _sceneIcon->SetSprite(Setup<SceneIconsSetup>::Get().GetSceneIcon(selectedLocation));

    const std::int64_t floors = TowerUtils::GetOpenFloorCount();
    // Needed by the gold drone button too: with 4 floors neither shows, and with 5 the upgrade
    // shows in the town, joined by the drones until they are bought.
    const bool upgradesRobots = IsIn(TOWNCITY) && floors >= kRobotUpgradeFloorCount;
    Show(_btnPremiumShop, floors >= kShopFloorCount);
    Show(_buttonChest, MineUtils::GetBestScore() > 0);
    Show(_btnBuyNoAds, IsIn(MAP) && IsNoAdsOffered());
    // The click handlers of these two buttons use the game services without a test, and rely on
    // the buttons being hidden where there are none.
    Show(_btnAchievment, IsIn(MAP) && HasGameServices());
    Show(_btnLeaderboard, IsIn(MAP) && HasGameServices());
    Show(_btnNuclearUpgrades, IsIn(NUCLEAR) && IsStationUpgradeTaught());
    Show(_mineUpgradeButton, IsIn(MINE));
    Show(_buttonRobotUpgrade, upgradesRobots);
    Show(_btnBuyGoldDrone, upgradesRobots && !OwnsGoldDrones());

    _panelBonusesInfo->SetActive(HasMachines());
    // The map, the nuclear station and the laboratory are left without this panel.
    _bottomInfoPanel->SetActive(HasMachines() || IsIn(MINE) || IsIn(TOWNCITY));
    _mineTextPanel->SetActive(IsIn(MINE));
    _infoTower->SetActive(IsIn(TOWNCITY));
    if (IsIn(TOWNCITY)) ShowTowerInfo();
}

void LocationCanvasController::ShowChestsIfEarned() {
    // Only ever shows the button, using the same test as UpdateUIElement, since the mine dialog
    // may just have brought the first score.
    if (MineUtils::GetBestScore() > 0) Show(_buttonChest, true);
}

void LocationCanvasController::CheckExtensionUtils() {
    GameExtensionsUtils::CheckMapBtnState();
    GameExtensionsUtils::CheckTaskUpgradeMainMachine();
    GameExtensionsUtils::CheckTaskBuySecondaryMachine();
    GameExtensionsUtils::CheckTaskUpgradeMineBuildings();
    // Checked here as well as on arrival, so that a level reached during a visit can open the
    // volcano at the next extension message.
    OpenVolcanoIfEarned();
    GameExtensionsUtils::CheckAutocellectBtnState();

    const TutorStep step = TutorialUtils::GetStepTutor();
    // Steps are compared by their order in the enumeration, so a step inserted there shifts what
    // counts as later. The step named here does not itself show the button.
    Show(_buttonBlackMarket, HasMachines() && step > TutorStep::SellUranus);
    Show(_buttonNuclearStation, HasMachines() && step > TutorStep::RefuleEnergy);
}

void LocationCanvasController::OnEnable() {
    // Set first, because code that runs later, such as the delayed mining reset, takes the
    // location from here.
    GameUtils::CurrentLocation = selectedLocation;
    if (IsEventScene()) {
        // Has to be read before Start begins to refresh the stored time, which would wipe out the
        // absence.
        secondsOfIncame = CatchUpSeconds(EventSceneStay::GetLastActiveEventSceneTime(), Clock::UtcNow());
    }
    StatisticUtils::SetVisitsCount(selectedLocation, 1);
    // The desert still needs the time of the last exit, for the offline income.
    if (!IsIn(DESERT)) GameUtils::SetExitTime(0);
    Messenger::Broadcast(MessengerKeys::LOCATION_VISITS_COUNT_CHANGED);
    Listen();
}

void LocationCanvasController::Start() {
    // The handlers are added in Start and not in OnEnable, where a second enabling would add them
    // again.
    WireButtons();
    UpdateUIElement();
    UpdateTextTimerOffer();
    RunArrivalChecks();
    ShowOfferBanner();
    if (IsIn(DESERT)) RetentionMarks::SendEventStartGame();
    // Ads may have no helper at all, hence the test.
    if (IsIn(MAP) && Context::AdsHelper) Context::AdsHelper->ShowInterstitialIfNeed("map");
    UpdateButtonViewOffer();
    AnalyticsUtils::SendEvent(FirebaseEvents::LocationVisit, {{EventParameters::Location, selectedLocation}});
    // The stay is recorded while it lasts and not on exit, so a session that ends abruptly is
    // still known to within about ten seconds.
    if (IsEventScene()) Every(0, kEventStayInterval, RefreshActualEventTime);
}

void LocationCanvasController::OnDisable() {
    // Written for every location. The next one clears it in OnEnable, except the desert, which
    // still has a use for it.
    GameUtils::SetExitTime(Clock::UtcNow());
}

bool LocationCanvasController::IsEventScene() const {
    return IsIn(OCEAN) || IsIn(ASTEROID);
}

bool LocationCanvasController::HasMachines() const {
    // Defined by exclusion, so a location type added to the enumeration counts as having machines
    // until it is listed here. The event scenes count as well.
    return !(IsIn(MAP) || IsIn(MINE) || IsIn(NUCLEAR) || IsIn(TOWNCITY) || IsIn(LABORATORY));
}

void LocationCanvasController::Listen() {
    using enum MessengerKeys;
    // Binds several messages to one refresh method. The subscriptions are tied to the enabled
    // state, which is why OnEnable makes them each time.
    const auto on = [this](std::initializer_list<MessengerKeys> keys, void (LocationCanvasController::*refresh)()) {
        for (const auto key : keys)
            Messenger::AddListener(key, WhileEnabled(), [this, refresh] { (this->*refresh)(); });
    };
    on({EXTENSION_UTILS_CHANGED}, &LocationCanvasController::CheckExtensionUtils);
    // These messages change what UpdateUIElement reads or the language it is shown in. The robot
    // upgrade and the drones also alter the tower's numbers, which are fixed when its texts are
    // bound.
    on({LANGUAGE_CHANGED, ROBOTS_LEVEL_UPGRADE, BUY_VIP, BUY_NOADS, BUY_DRONES, BUY_SUIT_SUPER},
       &LocationCanvasController::UpdateUIElement);
    on({DIALOG_MINE_CLOSE}, &LocationCanvasController::ShowChestsIfEarned);
    on({CHANGE_TIME_OFFER}, &LocationCanvasController::UpdateTextTimerOffer);
    // The offer time and the VIP purchase appear in two lists, since each of them affects two
    // separate refreshes.
    on({CHANGE_TIME_OFFER, BUY_START_PACK, BUY_VIP}, &LocationCanvasController::UpdateButtonViewOffer);
}

void LocationCanvasController::WireButtons() {
    // Wired without the shared click sound, because Leave already plays it and it would be heard
    // twice.
    _buttonChangeLocation->OnClick.Add(this, [this] { GoToLocation(); });
    _buttonChest->OnClick.Add(this, [] { Hub().ShowTasksStatsDialog(false, true); });
    _buttonNuclearStation->OnClick.Add(this, [] { Hub().ShowNuclearStationDialog(Places::Desert); });
    _buttonBlackMarket->OnClick.Add(this, [] { Hub().ShowBlackMarketDialog(Places::Desert); });

    // Adds the click sound ahead of the button's own action.
    const auto clicks = [this](const Ref<Button>& button, Action action) {
        button->OnClick.Add(this, PlaySound::CommonClick);
        button->OnClick.Add(this, std::move(action));
    };
    clicks(_btnPurchaseMoney, [] { Hub().ShowPremiumDialog(Places::ShopButton, PREMIUM_DIALOG_TYPE::MONEY_DIALOG); });
    clicks(_btnPremiumShop, [] { Hub().ShowPremiumDialog(Places::ShopButton, PREMIUM_DIALOG_TYPE::NONE); });
    clicks(_btnBuyGoldDrone, [] { AcquirePack(PREMIUM_PURCHASE_TYPE::GOLD_DRONES); });
    clicks(_btnBuyNoAds, [] { AcquirePack(PREMIUM_PURCHASE_TYPE::NO_ADS); });
    clicks(_btnBuyOfferSaleVip, [] { Hub().ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::SALE_VIP_PACK, Places::Icon); });
    clicks(_btnBuyOfferStartVip, [] { Hub().ShowOfferVipDialog(PREMIUM_PURCHASE_TYPE::START_PACK, Places::Icon); });
    clicks(_btnNuclearUpgrades, [] { Hub().ShowNuclearUpgradeDialog(); });
    clicks(_buttonRobotUpgrade, [] { Hub().ShowUpgradeRobotDialog(); });
    clicks(_mineUpgradeButton, [] { Hub().ShowMineUpgradeDialog(); });
    clicks(_btnLeaderboard, [] { ExternalServices::GameServicesHandler->OpenLeaderboard(); });
    clicks(_btnAchievment, [] { ExternalServices::GameServicesHandler->OpenAchievement(); });
}

void LocationCanvasController::RunArrivalChecks() {
    BonusesUtils::CheckBonusTime();
    LocationUtils::RefreshMiningCount();
    EnergyUtils::CheckChangeEnergyState();
    MultipliersUtils::CheckTimeMultiplier();
    // The location is looked up when the delay ends, not when it starts, so it is the one current
    // at that moment.
    After(kPassiveMiningGrace, [] { GameTimeController::ClearTimePassiveMining(GameUtils::CurrentLocation); });
    if (PremiumPurchaseUtils::IsFreeDiamondReady()) Messenger::Broadcast(MessengerKeys::NOTIFICATION_FREE_DIAMOND_ON);
    // Comes before CheckExtensionUtils, which runs the single checks and then sets the two desert
    // buttons by the tutorial step.
    GameExtensionsUtils::InitializeExtensionsUtils();
    CheckExtensionUtils();
}

void LocationCanvasController::ShowTowerInfo() {
    using Localization::Translate;
    const ROBOT_TYPE type = TowerUtils::GetRobotsType();
    const int robots = OwnsGoldDrones() ? kRobotsWithGoldDrones : kRobots;
    // Multiplied with saturation, so a huge power stays at the largest number and does not wrap
    // round to a negative one. Six robots of 50 each give 300.
    const std::int64_t power = SaturatingMultiply<std::int64_t>(
        robots, GameBalance::GetPowerBuildingRobot(type, TowerUtils::GetLevelRobots()));

    // The count is captured by value while the translation is looked up inside the function, so a
    // new count needs another call of ShowTowerInfo.
    _buildingTimer->Bind([robots] { return fmt::format("{}: {}", Translate("BUILD_ROBOT_QUANTITY"), robots); });
    _percentBuilding->Bind([power] {
        return fmt::format("{} : {} {}", Translate("POWER_CONSTRUCTION_ROBOTS_DESCRIPTION"), power,
                           Translate("KILOWATT"));
    });

    // The tower's counter shows a robot in place of a product.
    const Sprite robot = Setup<RobotsSetup>::Get().GetSpriteRobot(SIDE::FRONT, type);
    _sceneIcon->SetSprite(robot);
    _iconButtonUpgradeRobot->SetSprite(robot);
}

void LocationCanvasController::LoadScene() const {
    // Counts towards the task on the way through the change-location button; the overload that
    // takes a scene name does not come here.
    TasksUtils::AppendProgress(TASK_TYPE::CHANGE_LOCATION, 1);
    if (IsIn(MAP)) AnalyticsUtils::SendEvent(FirebaseEvents::DesertButtonClick);
    // The map leads to the desert, and every other location leads back to the map.
    Scene::Load(IsIn(MAP) ? "desert" : "map");
}

}  // namespace ferrowind
