/*
 * Runs machines, the rig, product flights, the drone and machine places on the game's clock and
 * compares the wallet, the models and the bus messages with what the elapsed time should bring. A
 * test writes the stored state first and spawns the node afterwards, since the step after spawning
 * lets the node start from that state. RunFor plays the scene forward, while PassTime moves the
 * clock between spawns. The spans end between two payouts, so a frame more or less does not change
 * the count.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/bus/Signals.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "locations/hud/LocationCanvasController.h"
#include "machines/models/MachineAnimationController.h"
#include "machines/places/AddMachineDialog.h"
#include "machines/production/Collector.h"
#include "machines/production/MiningMachine.h"
#include "machines/production/ProductMoveEffect.h"
#include "machines/production/TreasureMove.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/LocationUtils.h"
#include "state/setups/MachineSetup.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

using enum MACHINE_TYPE;
using testing::ElementsAre;

constexpr MACHINE_SUB_TYPE kSlot = MACHINE_SUB_TYPE::DESERT_1;
/// At level 1, every 2 s.
constexpr double kOutputA = 11;
constexpr double kOutputC = 8500;

// Shares of the maximum energy. At 0 the models of the machines stop, at 0.5 they run at speed 1
// and at 1 they run at speed 1.5.
constexpr double kLow = 0;
constexpr double kNormal = 0.5;
constexpr double kHigh = 1;

class ProductionCycleTest : public GameTest {
protected:
    // Product A starts at zero, so most tests can read a payout straight from the wallet without
    // taking a difference.
    ProductionCycleTest() {
        GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
        GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_A, 0);
        SetEnergy(kNormal);
    }

    // The check after the change makes machines already spawned react at once: tests read the
    // animator's speed right after this call, with no step between.
    static void SetEnergy(double share) {
        EnergyUtils::SetEnergy(EnergyUtils::GetMaxEnergy() * share);
        EnergyUtils::CheckChangeEnergyState();
    }

    // The slot's machine must be owned before this call, because the node starts within it.
    Node& Spawn(MACHINE_SUB_TYPE slot = kSlot) {
        return Started(ferrowind::Setup<MachineSetup>::Get().GetMachineObject(slot));
    }
    Node& SpawnRig() { return Started(Template("machines/rig")); }

    // Steps once so that the components have started before the caller looks at them.
    Node& Started(const Template& source) {
        Node& node = Instantiate(source);
        Step();
        return node;
    }

    static void MakeCounter() { Make(R"(<node tag="productTarget" at="0 12" scale="0.01"/>)"); }

    static void Launch(PRODUCT_TYPE product) {
        Instantiate<ProductMoveEffect>(Template("machines/product_flight")).MoveProduct(product, 12, {1, 1});
    }

    // Press and release fall in separate steps, so each is seen on its own. The position is read
    // again for the release, because the node may have moved during the step.
    void Touch(const Node& node) {
        Input::PointerDown(Camera::WorldToWindow(node.Position()));
        Step();
        Input::PointerUp(Camera::WorldToWindow(node.Position()));
        Step();
    }

    static double Wallet(PRODUCT_TYPE product = PRODUCT_TYPE::PRODUCT_A) { return GameUtils::GetProduct(product); }
};

TEST_F(ProductionCycleTest, EachCyclePaysOnceInEveryModeAndGeneration) {
    for (const double energy : {kNormal, kHigh}) {
        for (const auto& [type, output] : {std::pair{MACHINE_DESERT_1a, kOutputA}, {MACHINE_DESERT_1c, kOutputC}}) {
            MachineUtils::ClearProgress();
            // Stamps the cycle's start with the present, so the machine is owed nothing from the
            // round before.
            MachineUtils::SetMachineStartMining(kSlot, Clock::UtcNow());
            OwnMachine(type);
            // Passes through the normal state first, so each round enters its energy from the same
            // side.
            SetEnergy(kNormal);
            SetEnergy(energy);
            const double before = Wallet();
            Node& machine = Spawn();
            // With a cycle of 2 s, payouts fall at 2, 4 and 6 s and the next would come at 8 s.
            // That makes 3 * 11 = 33 for the first type and 3 * 8500 = 25500 for the other.
            RunFor(7);
            EXPECT_EQ(Wallet() - before, 3 * output) << EnumName(type) << " at " << energy;
            // Switched off, or it would go on paying during the next round.
            machine.SetActive(false);
        }
    }
}

TEST_F(ProductionCycleTest, AChangeOfEnergyStateDoesNotDoubleTheCycle) {
    OwnMachine(MACHINE_DESERT_1c);
    Spawn();
    RunFor(1);
    SetEnergy(kHigh);
    // 7.5 s in total hold three payouts whether the cycle runs on (2, 4, 6 s) or starts anew at
    // the change (3, 5, 7 s). Two cycles side by side would pay six.
    RunFor(6.5f);
    EXPECT_EQ(Wallet(), 3 * kOutputC);
}

TEST_F(ProductionCycleTest, LowEnergyPaysWhatWaitsAndThenStandsGrey) {
    OwnMachine(MACHINE_DESERT_1c);
    MachineUtils::SetCountMining(kSlot, 40);
    SetEnergy(kLow);
    Node& machine = Spawn();
    // Five cycles would fit into 10 s, so a wallet of exactly 40 shows that the waiting amount was
    // paid once and nothing new was mined.
    RunFor(10);
    EXPECT_EQ(Wallet(), 40);
    const Node& model = *machine.Find("generation3");
    EXPECT_EQ(model.Require<Animator>().Speed(), 0);
    EXPECT_EQ(model.GetInChildren<SpriteRenderer>()->Greyscale(), 1);
    EXPECT_TRUE(machine.Find("drained")->Active());

    // The model recovers within this call, and one cycle later the wallet holds 40 + 8500 = 8540.
    SetEnergy(kHigh);
    EXPECT_EQ(model.Require<Animator>().Speed(), 1.5f);
    EXPECT_EQ(model.GetInChildren<SpriteRenderer>()->Greyscale(), 0);
    RunFor(2.2f);
    EXPECT_EQ(Wallet(), 40 + kOutputC);
}

TEST_F(ProductionCycleTest, AHandMachineResumesItsCycleOrIsPaidTheFinishedOneOnce) {
    OwnMachine(MACHINE_DESERT_1c);
    MachineUtils::SetMachineStartMining(kSlot, Clock::UtcNow());
    // The payout comes between 0.9 and 1.1 s after the spawn, so one second of the 1.5 s away is
    // credited to the cycle of 2 s.
    PassTime(1.5);
    Node& machine = Spawn();
    RunFor(0.9f);
    EXPECT_EQ(Wallet(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Wallet(), kOutputC);

    machine.SetActive(false);
    // The machine is away for 100 s, yet only the one finished cycle is paid on the spawn: 17000
    // in all, not fifty more payouts. The next cycle then runs its usual length.
    PassTime(100);
    Spawn();
    EXPECT_EQ(Wallet(), 2 * kOutputC);
    RunFor(2.2f);
    EXPECT_EQ(Wallet(), 3 * kOutputC);
}

TEST_F(ProductionCycleTest, AnAutomaticMachineThatStartsWithAnAmountWaitingGoesOnPaying) {
    OwnMachine(MACHINE_DESERT_1a);
    SetEnergy(kHigh);
    MachineUtils::SetCountMining(kSlot, 100);
    Spawn();
    // The waiting 100 is joined by the cycles that end at 2 and 4 s, which gives 122.
    RunFor(4.5f);
    EXPECT_EQ(Wallet(), 100 + 2 * kOutputA);
}

TEST_F(ProductionCycleTest, TheBarAndTheModelFollowAChangeOfGeneration) {
    OwnMachine(MACHINE_DESERT_1b);
    Node& machine = Spawn();
    // The state changes before the broadcast, because listeners read the new generation from it.
    // They act during the broadcast, so the checks need no step.
    MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_DESERT_1b);
    Messenger::Broadcast(MessengerKeys::MACHINE_UPGRADE_TYPE);
    EXPECT_FALSE(machine.Find("generation2")->Active());
    EXPECT_TRUE(machine.Find("generation3")->Active());
    EXPECT_TRUE(machine.Find("auto_collect")->Active());
    RunFor(2.2f);
    // Exactly one payout of the new generation: the cycle begun before the upgrade must not pay as
    // well.
    EXPECT_EQ(Wallet(), kOutputC);
}

TEST_F(ProductionCycleTest, ASkeletonModelPlaysItsGenerationsClipAndGreysWithoutEnergy) {
    // The path "." points at the root node, which carries LowEnergyIcon and UnsaturatedEffect
    // itself. The order 7 on the model's SortingGroup is a value that the controller can only have
    // read from there.
    Node& look = Make(R"(<node>
        <MachineAnimationController _animationMachineType="SKELETON_ANIMATION" _skeletonAnimationMachine="model"
                                    _highEnergyEffect="charged" _lowEnergyIcon="." _unsaturateEffect="."/>
        <LowEnergyIcon _spriteRenderers="drained"/><UnsaturatedEffect/>
        <node name="model">
          <SortingGroup order="7"/><SpriteRenderer/>
          <Skeleton><clip name="first" length="1"/><clip name="second" length="1"/></Skeleton>
        </node>
        <node name="charged"/><node name="drained"><SpriteRenderer/></node></node>)");
    auto& controller = look.Require<MachineAnimationController>();
    const auto& skeleton = *look.GetInChildren<Skeleton>();
    controller.InitializeAnimation(MachineUtils::GetSecondaryMachine(MACHINE_DESERT_1b));
    EXPECT_EQ(skeleton.CurrentClip(), "second");
    EXPECT_EQ(controller.GetSortingLayerGraphic(), 7);
    // The fixture leaves the energy normal, so starting with low makes each round a real change of
    // state, the last one being the way back to normal.
    for (const auto& [energy, speed, grey] : {std::tuple{kLow, 0.0f, 1}, {kHigh, 1.5f, 0}, {kNormal, 1, 0}}) {
        SetEnergy(energy);
        EXPECT_EQ(skeleton.Speed(), speed);
        EXPECT_EQ(skeleton.GetNode().Require<SpriteRenderer>().Greyscale(), grey);
    }
}

// The view is set up inside the controller's start and its upgrades, which must go on to run the cycle.
TEST_F(ProductionCycleTest, AGenerationWithoutAModelKeepsThePictureOnShow) {
    for (const char* kind : {"ANIMATOR_ANIMATION", "SKELETON_ANIMATION"}) {
        // The text passes through fmt::format, so a literal brace added to this markup would have
        // to be doubled.
        Node& look = Make(fmt::format(R"(<node>
            <MachineAnimationController _animationMachineType="{}" _machineAnimators="first"
                _skeletonAnimationMachine="model" _highEnergyEffect="charged" _lowEnergyIcon="." _unsaturateEffect="."/>
            <LowEnergyIcon _spriteRenderers="drained"/><UnsaturatedEffect/>
            <node name="first"><Animator/></node>
            <node name="model"><Skeleton><clip name="first" length="1"/></Skeleton></node>
            <node name="charged"/><node name="drained"><SpriteRenderer/></node></node>)",
                                      kind));
        // Asks for the third generation while the markup holds one model and one clip. The call
        // must return normally, leave the first picture active and report sorting order 0.
        look.Require<MachineAnimationController>().InitializeAnimation(
            MachineUtils::GetSecondaryMachine(MACHINE_DESERT_1c));
        EXPECT_TRUE(look.Find("first")->Active()) << kind;
        EXPECT_EQ(look.Require<MachineAnimationController>().GetSortingLayerGraphic(), 0) << kind;
    }
}

TEST_F(ProductionCycleTest, AnEventCatchesUpOnceAndNeverBackwards) {
    GameUtils::CurrentLocation = LOCATION_TYPE::OCEAN;
    OwnMachine(MACHINE_OCEAN_2c);
    constexpr double kCycle = 53'000;
    // Thirty seconds are worth ten cycles of 3 s, or 530000. Zero and a negative time must leave
    // the wallet as it was.
    for (const auto& [seconds, paid] : {std::pair{30.0, 10 * kCycle}, {0, 0}, {-30, 0}}) {
        LocationCanvasController::secondsOfIncame = seconds;
        const double before = Wallet(PRODUCT_TYPE::PRODUCT_EVENT);
        // Switched off after a single step, so no cycle played live mixes with the amount caught
        // up.
        Spawn(MACHINE_SUB_TYPE::OCEAN_2).SetActive(false);
        EXPECT_NEAR(Wallet(PRODUCT_TYPE::PRODUCT_EVENT) - before, paid, 1) << seconds;
    }
}

TEST_F(ProductionCycleTest, AnOutputTooLargeToWaitIsPaidInFull) {
    GameUtils::CurrentLocation = LOCATION_TYPE::ASTEROID;
    OwnMachine(MACHINE_ASTEROID_9c);
    LocationCanvasController::secondsOfIncame = 90;
    Spawn(MACHINE_SUB_TYPE::ASTEROID_9);
    // About 9.8e26, far beyond the 9.2e18 that a 64-bit integer can hold, so a pass through such
    // an integer would spoil the amount.
    const double cycle = 9250 * std::pow(50, 8) * 2.7e9;
    // Compared as a ratio, since neighbouring doubles of this size lie more than 1e11 apart and an
    // absolute tolerance would mean nothing.
    EXPECT_NEAR(Wallet(PRODUCT_TYPE::PRODUCT_UNIQ) / cycle, 1, 1e-9);
}

TEST_F(ProductionCycleTest, TheRigYieldsEverySecondWithoutEnergyAndSignalsTheTutorial) {
    SetEnergy(kLow);
    int takes = 0;
    int takesAtFive = 0;
    Context::Instance->SignalBus.Subscribe<CollectProduct>(kUnowned, [&] { ++takes; });
    Context::Instance->SignalBus.Subscribe<CompleteProductAMore5Signal>(kUnowned, [&] { ++takesAtFive; });
    SpawnRig();
    RunFor(6.5f);
    EXPECT_EQ(Wallet(), 6);
    EXPECT_EQ(takes, 6);
    // Of the six takes, the fifth and the sixth find at least 5 in the wallet, so the signal comes
    // twice.
    EXPECT_EQ(takesAtFive, 2);

    MachineUtils::SetMachineLVL(MAIN_MACHINE_DESERT_001, 2);
    // The refresh brings a take at once and starts the cycle anew, so 2.7 s hold two more takes.
    // Had the old cycle run on from 6.5 s, there would be three, after 0.5, 1.5 and 2.5 s.
    Messenger::Broadcast(MessengerKeys::MACHINE_REFRESH_LVL);
    EXPECT_EQ(takes, 7);
    RunFor(2.7f);
    EXPECT_EQ(takes, 9);
}

TEST_F(ProductionCycleTest, TheRigIsDressedForItsLevel) {
    const auto& skeleton = *SpawnRig().GetInChildren<Skeleton>();
    // The skin is the level plus one, capped at 50, and the clip is the group of ten that holds
    // the skin's number: level 10 gives "11" and "animation_11-20". The order matters: 51 has no
    // look of its own and must keep the one that 39 left.
    const std::tuple<int, std::string, std::string> looks[] = {
        {9, "10", "animation_1-10"},   {10, "11", "animation_11-20"}, {39, "40", "animation_31-40"},
        {51, "40", "animation_31-40"}, {50, "50", "animation_41-50"},
    };
    for (const auto& [level, skin, clip] : looks) {
        MachineUtils::SetMachineLVL(MAIN_MACHINE_DESERT_001, level);
        Messenger::Broadcast(MessengerKeys::MACHINE_MAIN_REFRESH_LVL);
        EXPECT_EQ(skeleton.Skin(), skin) << level;
        EXPECT_EQ(skeleton.CurrentClip(), clip) << level;
    }
}

TEST_F(ProductionCycleTest, ATreasureIsFoundFromLevelFifteenAndPaysOnce) {
    MakeCounter();
    Node& treasure = *SpawnRig().Find("treasure");
    for (const int level : {14, 15}) {
        MachineUtils::SetMachineLVL(MAIN_MACHINE_DESERT_001, level);
        // The same lowest roll is forced at both levels, so only the level can decide whether the
        // treasure appears.
        Random::Force({0});
        Scene::Find<MiningMachine>()->ProductMined();
        EXPECT_EQ(treasure.Active(), level == 15);
    }
    const double before = Wallet(PRODUCT_TYPE::PRODUCT_D);
    Touch(treasure);
    // A second take while the treasure is still on its way: the wallet must grow by 1, not by 2.
    treasure.Require<TreasureMove>().MoveTreasure();
    EXPECT_EQ(Wallet(PRODUCT_TYPE::PRODUCT_D), before + 1);
    EXPECT_EQ(MachineUtils::GetCountRewardProductMainMachine(), 0);
    RunFor(0.8f);
    EXPECT_FALSE(treasure.Active());
}

TEST_F(ProductionCycleTest, AFlightReportsOnceWhenItEnds) {
    MakeCounter();
    {
        // The inner block ends this log before the second flight starts. The flight lasts about 1
        // s, so nothing may be heard at 0.9 s and both messages, in this order, by 1.1 s.
        const BusLog log{MessengerKeys::TASK_UPDATE, MessengerKeys::PRODUCT_CHANGED};
        Launch(PRODUCT_TYPE::PRODUCT_A);
        RunFor(0.9f);
        EXPECT_TRUE(log.Heard().empty());
        RunFor(0.2f);
        EXPECT_THAT(log.Heard(), ElementsAre(MessengerKeys::TASK_UPDATE, MessengerKeys::PRODUCT_CHANGED));
    }
    MultipliersUtils::SetTimeActivateMultiplier(MULTIPLIERS_TYPE::MULTIPLIER_X2, Clock::UtcNow());
    const BusLog log{MessengerKeys::TASK_UPDATE, MessengerKeys::PRODUCT_CHANGED};
    // With the multiplier running, the event product's flight ends between 1.6 and 2 s and sends
    // no TASK_UPDATE.
    Launch(PRODUCT_TYPE::PRODUCT_EVENT);
    RunFor(1.6f);
    EXPECT_TRUE(log.Heard().empty());
    RunFor(0.4f);
    EXPECT_THAT(log.Heard(), ElementsAre(MessengerKeys::PRODUCT_CHANGED));
    EXPECT_EQ(Scene::Find<ProductMoveEffect>(), nullptr);
}

TEST_F(ProductionCycleTest, AFlightSwingsRightOfTheCounterAndStaysInView) {
    Make(R"(<node tag="productTarget" at="2 12" scale="0.01"/>)");
    Launch(PRODUCT_TYPE::PRODUCT_A);
    const Node& icon = Scene::Find<ProductMoveEffect>()->GetNode().GetAllInChildren<SpriteRenderer>().back()->GetNode();
    // Early in the flight the icon is already more than one unit to the right of the counter at x
    // = 2, so it swings out and comes back. The upper bound keeps the swing in view.
    RunFor(0.35f);
    EXPECT_GT(icon.Position().x, 3);
    EXPECT_LT(icon.Position().x, 3.6f);
}

TEST_F(ProductionCycleTest, TheDroneEndsTheFlightsOfItsFirstSecond) {
    MakeCounter();
    Make(R"(<node><Collector _graphic="drone" _upperLight="drone" _wingLights="drone" _particle="jet"/>
        <node name="drone"><SpriteRenderer/></node><node name="jet"/></node>)");
    RunFor(0.5f);
    const BusLog log{MessengerKeys::PRODUCT_CHANGED};
    Launch(PRODUCT_TYPE::PRODUCT_A);
    // An ordinary flight would have reported after about 1 s. Here silence alone would not be
    // enough, so the effect must also be gone.
    RunFor(2);
    EXPECT_TRUE(log.Heard().empty());
    EXPECT_EQ(Scene::Find<ProductMoveEffect>(), nullptr);
}

TEST_F(ProductionCycleTest, TheMoneyButtonVanishesUnderAFinger) {
    Node& button = Make("<node><BoxCollider/><TakeMoneyButton/></node>");
    Touch(button);
    EXPECT_FALSE(button.Active());
}

TEST_F(ProductionCycleTest, APlaceOpensForAnOwnedMachineAndNeverHoldsTwo) {
    OwnMachine(MACHINE_DESERT_1a);
    auto& place = Started(Template("machines/place?place=PLACE_DESERT_02")).Require<AddMachineDialog>();
    EXPECT_EQ(LocationUtils::GetStateMachinePlace(kSlot), MACHINE_PLACE_STATE::OPEN);
    // Moves the slot to its next generation and fills the place again: the new machine has to
    // replace the old one, not join it.
    MachineUtils::ActivateNextGenerationSecondaryMachine(MACHINE_DESERT_1a);
    place.SetMachine();
    EXPECT_EQ(Scene::FindAll<MiningMachine>().size(), 1u);
}

}  // namespace
}  // namespace ferrowind
