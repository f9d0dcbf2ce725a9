#pragma once

#include <memory>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "state/map/LocationTypes.h"
#include "tutorials/progress/TutorialTypes.h"

namespace ferrowind {

class Pointer;
class SkinnedTutorNew;
struct TutorialInstaller;

NAMED_ENUM(TutorSceneType, None = 0, Desert = 1, Map = 2, NuclearStation = 3, Tower = 4, Laboratory = 5, Mine = 6)

/// The tutorial's part of a scene: it owns the nine flows, knows what they point at, and starts the one that the
/// saved step calls for here, or else an arrow that shows the way.
class TutorialSceneContainer final : public Component {
public:
    /// Over the main machine's take button.
    static constexpr Vec2 kCollectFinger{0.839f, -4.461f};

    TutorialSceneContainer();
    ~TutorialSceneContainer() override;

    void Describe(Fields& fields) override;

    SkinnedTutorNew& InstantiateSkinnedTutor();
    Pointer& GetPointer();
    /// With `isParent` the pointer hides and ends with its target.
    void ShowPointerTo(Node& target, bool isParent);
    void BlockTaps(float seconds);

    /// Starts what the saved step calls for in this scene.
    void CheckStepTutor();
    /// Once for a save: works out the step of a player who began before there were flows. `PlayerState::InitializeGame`
    /// runs it once every store has loaded, not a container as it starts, since the HUD and the character panel of the
    /// scene start before the container and must see that step as well.
    static void InitializeOldTutor();
    /// While on, a finger shows whenever the main machine's product has not been taken for a while.
    void CheckCollectUranus(bool isOn);

    static void OpenLocationIfClosed(LOCATION_TYPE location);
    static void CloseUpgradeMainMachineDialog();
    static void CloseUpgradeSecondaryMachineDialog();
    static void CloseNuclearUpgradeDialog();
    static void ShowConstructorDialog();
    void ActivateTutorLaboratory();
    void ActivateTutorMine() { CheckStepTutor(); }

    // What the flows show, hide and point at. A scene sets those of its own flows. An arrow stands on the top edge of
    // its anchor's rectangle, so a button can be its own anchor.

    Ref<Node> buttonOpenMap;
    Ref<Node> mapButtonPosition;
    Ref<Node> energyTimerPosition;

    Ref<Node> mainMachinePosition;
    Ref<Node> firstSecondaryMachinePosition;
    Ref<Node> buttonActivateBusterX2;
    Ref<Node> activateBusterX2Position;
    Ref<Node> buttonCheapUpgrade;

    Ref<Node> buttonBlackMarketPosition;
    Ref<Node> buttonStationPosition;
    Ref<Node> buttonUpgradeNuclearStation;
    Ref<Node> buttonUpgradeNuclearStationPosition;

    Ref<Node> buttonBuyFirstFloorPosition;
    Ref<Node> buttonBuyFirstFloorMoney;
    Ref<Node> buttonBuyFirstFloorDiamond;

    Ref<Node> buttonOpenMinePosition;
    Ref<Node> buttonOpenMineUpgradeDialog;
    Ref<Node> buttonOpenMineUpgradeDialogPosition;
    Ref<Node> buttonOpenChestDialog;
    Ref<Node> buttonOpenChestDialogPosition;
    /// Set by the profile dialog, just before it fires `OpenChestDialogSignal`.
    Ref<Node> ButtonOpenChestPosition;

    Ref<Node> buttonDesertPosition;
    Ref<Node> buttonNuclearStationPosition;
    Ref<Node> buttonTowerPosition;
    Ref<Node> buttonLaboratoryPosition;
    Ref<Node> buttonMinePosition;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void CheckDesert(TutorStep step, int subStep);
    void CheckMap(TutorStep step, int subStep);
    void CheckStation(TutorStep step, int subStep);
    void CheckTower(TutorStep step, int subStep);
    void CheckWayToMine(int subStep);

    Routine WatchCollection();
    void CheckFingerCollectUranium();

    TutorSceneType tutorSceneType = TutorSceneType::None;
    Template skinnedTutor;
    Template pointerTutor;
    Ref<Node> parentSkinned;
    Ref<Node> parentPointer;
    Ref<Node> _tapBlocker;

    std::unique_ptr<TutorialInstaller> _flows;
    bool _isActiveTutor = false;
    bool _isViewFingerCollectUranium = false;
    /// Seconds since the last take.
    float _timeViewFingerCollectUranium = 0;
    Ref<Pointer> _pointerCollectUranium;
};

/// Fits its canvas to the scene's camera as soon as there is one.
class CanvasToCameraBinder final : public Component {
    void Start() override;
};

}  // namespace ferrowind
