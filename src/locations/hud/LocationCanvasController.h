#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "engine/scene/Component.h"
#include "progression/shop/PremiumTypes.h"
#include "state/map/LocationTypes.h"

namespace ferrowind {

class Button;
class CountdownTimer;
class Image;
class Label;

/// The HUD of a location scene, and the scene's point of arrival: it records the location, runs the stores' checks,
/// decides which buttons the player has earned, and starts the change to the next scene. Tweens belong to the nodes
/// that they move and end with the scene, so leaving it kills none of those that outlive it.
class LocationCanvasController final : public Component {
public:
    /// The seconds for which an event scene's machines catch up, as of the last arrival in one.
    static inline double secondsOfIncame = 0;
    /// For the list of the stores: the next game's first arrival sets them again.
    static void ResetRun() { secondsOfIncame = 0; }

    /// Whole seconds away, from 0 to an hour. A `lastStay` of 0 means never, and a clock set back counts as no time.
    static double CatchUpSeconds(Ticks lastStay, Ticks now);

    void Describe(Fields& fields) override;

    /// To the map, or from there to the desert. Counts for the task of changing location.
    void GoToLocation();
    /// Both forms end the running lessons and leave behind the curtain.
    void GoToLocation(const std::string& nameScene);

    void UpdateUIElement();
    /// The chests earn their button with the first metre in the mine, while the player is still there.
    void ShowChestsIfEarned();
    void CheckExtensionUtils();
    void UpdateTextTimerOffer();
    void UpdateButtonViewOffer();

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool IsIn(LOCATION_TYPE location) const { return selectedLocation == location; }
    bool IsEventScene() const;
    /// False on the map and at the four special sites.
    bool HasMachines() const;

    void Listen();
    void WireButtons();
    void RunArrivalChecks();
    void ShowTowerInfo();
    void LoadScene() const;

    // In LocationCanvasOffers.cpp.
    static void ShowOfferBanner();
    void StartOfferTimer(PREMIUM_PURCHASE_TYPE pack, CountdownTimer& timer);

    LOCATION_TYPE selectedLocation = LOCATION_TYPE::NONE;

    Ref<Button> _buttonChangeLocation;
    Ref<Button> _buttonChest;
    Ref<Button> _btnPurchaseMoney;
    Ref<Button> _btnPremiumShop;
    Ref<Button> _btnBuyOfferSaleVip;
    Ref<Button> _btnBuyOfferStartVip;
    Ref<CountdownTimer> _textTimerStartVip;
    Ref<CountdownTimer> _textTimerSaleVip;
    Ref<Button> _btnBuyGoldDrone;
    Ref<Button> _btnBuyNoAds;
    Ref<Button> _buttonBlackMarket;
    Ref<Button> _buttonNuclearStation;
    Ref<Button> _btnNuclearUpgrades;
    Ref<Button> _mineUpgradeButton;
    Ref<Button> _buttonRobotUpgrade;
    Ref<Button> _btnAchievment;
    Ref<Button> _btnLeaderboard;

    Ref<Node> _bottomInfoPanel;
    Ref<Node> _panelBonusesInfo;
    Ref<Node> _mineTextPanel;
    Ref<Node> _infoTower;
    Ref<Image> _sceneIcon;
    Ref<Image> _iconButtonUpgradeRobot;
    /// The number of robots and their power, despite the names.
    Ref<Label> _buildingTimer;
    Ref<Label> _percentBuilding;
};

}  // namespace ferrowind
