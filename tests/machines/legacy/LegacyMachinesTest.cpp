/*
 * Runs the older machine components on small node trees written inline: the passive machine, the
 * main machine's view and the collectors that fly along curves. MakeMachine builds a machine
 * around its shared record and lets it start, while StayAway first builds up passive mining time
 * where a test needs it. The wallet's product, node positions and sorting orders then show what
 * the components did.
 */
#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/input/BoxCollider.h"
#include "machines/legacy/AutomaticCollect.h"
#include "machines/production/MachineOutput.h"
#include "state/boosts/BonusesUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"

namespace ferrowind {
namespace {

constexpr MACHINE_TYPE kMain = MACHINE_TYPE::MAIN_MACHINE_DESERT_001;
constexpr MACHINE_TYPE kPump = MACHINE_TYPE::MACHINE_DESERT_1a;

class LegacyMachinesTest : public GameTest {
protected:
    static SecondaryMachine& Record(MACHINE_TYPE type) { return MachineUtils::GetSecondaryMachine(type); }
    static double Output(MACHINE_TYPE type) { return MachineOutput::OfCycle(Record(type)); }
    static double Product() { return GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A); }

    // Takes a share of the maximum, from 0 to 1, and has the energy state checked at once, so
    // listeners react before the next frame.
    static void SetEnergy(double share) {
        EnergyUtils::SetEnergy(EnergyUtils::GetMaxEnergy() * share);
        EnergyUtils::CheckChangeEnergyState();
    }

    /// Lets the desert mine unseen, on high energy.
    void StayAway(int seconds) {
        SetEnergy(1);
        // Being in another location makes the desert count as unseen, so its passive time grows.
        GameUtils::CurrentLocation = LOCATION_TYPE::JUNGLE;
        Node& tick = Make("<node><GameTimeController/></node>");
        // Ends only when the passive time reaches the target, so the controller made above must be
        // alive and counting. Energy is refilled before each step to keep it high for the whole
        // stay.
        while (GameTimeController::GetPassiveMining(LOCATION_TYPE::DESERT) < seconds) {
            SetEnergy(1);
            Step();
        }
        // The controller goes before the location changes back, so that it counts nothing more
        // during the rest of the test.
        tick.Destroy();
        GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
    }

    Node& MakeMachine(MACHINE_TYPE type) {
        // The wallet is emptied before the machine exists, because a finished cycle may be paid in
        // the machine's very first step, which runs before this method returns.
        GameUtils::SetProduct(PRODUCT_TYPE::PRODUCT_A, 0);
        Node& machine = Make(fmt::format(R"(<node><AnimationPassiveMachine _effects="smoke"/>
            <node><PassiveMachineController _machineType="{}" _machineSubType="{}" _textMinedVolume="amount"
                                            _productEffect="machines/product_flight"/></node>
            <node name="graphic"><SortingGroup/><node name="smoke"/></node><node name="amount"><Label/></node>
            <node active="false"><SpriteRenderer/><ProductSlider _sliderFill="."/></node>
            <node template="machines/take_button"/></node>)",
                                         EnumName(type), EnumName(Record(type).GetSubType())));
        Step();
        return machine;
    }

    // The two placeholders take the speed and the point count. Two curves are defined, the first
    // ending at the machine, whose order of 40 is what the trail's order is measured against.
    // There is a single entry of order changers.
    static constexpr std::string_view kTrail = R"(<node>
        <AutomaticCollectTrail _collectingObject="trail" trailRenderer="trail" speed="{}" _pointsCount="{}">
          <bezier previousOutPoint="a" inPoint="b" point="machine"/><bezier previousOutPoint="b" inPoint="a"/>
          <trailOrderChangers><changer order="BEHIND" delay="0.1"/></trailOrderChangers>
        </AutomaticCollectTrail>
        <node name="trail"><TrailRenderer/></node><node name="a" at="1 0"/><node name="b" at="2 0"/>
        <node name="machine" at="3 0"><SortingGroup order="40"/><node name="take" template="machines/take_button"/>
          <node><node><ProductPlace/><BoxCollider/></node></node></node></node>)";
};

TEST_F(LegacyMachinesTest, AMachineThatIsNotOwnedStaysIdle) {
    MakeMachine(kPump);
    SetEnergy(1);
    RunFor(20);
    EXPECT_EQ(Product(), 0);
}

TEST_F(LegacyMachinesTest, AHandCycleThatEndedWhileAwayIsPaidAtTheStartAndLowEnergyStopsThePicture) {
    OwnMachine(kPump);
    MachineUtils::SetMachineMiningState(kPump, STATE_PASSIVE_MACHINE::HAND);
    MachineUtils::SetMachineStartMining(MACHINE_SUB_TYPE::DESERT_1, Clock::UtcNow() - kTicksPerHour);
    const Node& machine = MakeMachine(kPump);
    // A whole hour has passed, yet one cycle is paid, and already in the machine's first step.
    EXPECT_EQ(Product(), std::trunc(Output(kPump)));
    // One and a half cycles hold exactly one more ending. Each payment is cut to whole units by
    // itself, hence twice the truncated output.
    RunFor(Record(kPump).GetFillingSpeed() * 1.5f);
    EXPECT_EQ(Product(), 2 * std::trunc(Output(kPump)));

    SetEnergy(0);
    // No step runs after the energy drops, so the effect has to be switched off by the state
    // change itself.
    EXPECT_FALSE(machine.Find("smoke")->Active());
}

TEST_F(LegacyMachinesTest, PassiveCyclesCountOnce) {
    OwnMachine(kPump);
    const float cycle = Record(kPump).GetFillingSpeed();
    StayAway(Saturate<int>(4 * cycle));
    MakeMachine(kPump);
    // The message makes the machine refresh; the cycles mined while away must not be paid a second
    // time because of it.
    Messenger::Broadcast(MessengerKeys::CHARACTER_COSTUME_SET);
    RunFor(cycle * 1.5f);
    // Four cycles passed unseen and one more ends within the 1.5 cycles on screen, which makes
    // five. The tolerance of 2 covers whole seconds and truncated payments.
    EXPECT_NEAR(Product(), 5 * Output(kPump), 2);
}

TEST_F(LegacyMachinesTest, AYoungMainMachineKeepsNothingOfTheTimeAway) {
    StayAway(30);
    // Even with automatic mining on, the 30 s away must leave no counted cycles once the machine
    // has started.
    MachineUtils::SetMachineMiningState(kMain, STATE_PASSIVE_MACHINE::AUTOMATIC);
    MakeMachine(kMain);
    EXPECT_EQ(MachineUtils::GetCountMining(MACHINE_SUB_TYPE::MAIN), 0);
}

TEST_F(LegacyMachinesTest, TheEnergyBonusHalvesTheCycle) {
    BonusesUtils::SetStartBonusTime(BONUSES::ENEGY_MACHINE);
    MakeMachine(kMain);
    // At 0.8 of the full cycle a halved cycle has ended once, at 0.5, and its second end at 1.0 is
    // still to come. Without the bonus nothing would be paid yet.
    RunFor(static_cast<float>(MachineUtils::GetFillingSpeed(kMain, 1)) * 0.8f);
    EXPECT_EQ(Product(), std::trunc(Output(kMain)));
}

TEST_F(LegacyMachinesTest, TheOlderViewTakesTheNextSkinAtEveryRefresh) {
    MachineUtils::SetMachineLVL(kMain, 19);
    const Node& view = Make(R"(<node>
        <MainMachineViewController _objSkeletonAnim="." _mainDrillEffect="drill" _touchCollider="touch"/>
        <Skeleton><clip name="animation_11-20" length="1"/><clip name="animation_21-30" length="1"/>
          <skin name="20" show="drill"/><skin name="21" show="drill"/></Skeleton>
        <node name="drill"/><node name="touch"/></node>)");
    Step();
    EXPECT_EQ(view.Find("touch")->Scale(), Vec2(1, 1));
    // The level stays at 19, so the change to skin 21 comes from the refresh alone. The step also
    // crosses from the 11-20 clip to the 21-30 one and moves the touch area.
    Messenger::Broadcast(MessengerKeys::MACHINE_MAIN_REFRESH_LVL);
    EXPECT_EQ(view.Require<Skeleton>().Skin(), "21");
    EXPECT_EQ(view.Find("touch")->LocalPosition(), Vec2(0, -1.77f));
}

TEST_F(LegacyMachinesTest, TheTrailTakesWhatItPassesAndDucksBehindTheMachine) {
    // With three points the one entry of changers is not theirs.
    for (const auto& [points, order] : {std::pair{2, 39}, std::pair{3, 0}}) {
        auto& collector = Make<AutomaticCollectTrail>(fmt::format(kTrail, 1, points));
        auto& take = collector.GetNode().Find("take")->Require<BoxCollider>();
        const auto& trail = *collector.GetNode().GetInChildren<TrailRenderer>();
        // Switched on by hand, so that finding it off later proves the trail collected it on its
        // way.
        take.SetEnabled(true);
        collector.DoPath(2);
        RunFor(2.5f);
        EXPECT_FALSE(take.Enabled());
        EXPECT_EQ(trail.Order(), order);

        collector.Pause();
        // The position is read after Pause, and more running time must not move the trail from it.
        const Vec2 position = trail.GetNode().Position();
        RunFor(0.2f);
        EXPECT_EQ(trail.GetNode().Position(), position);
        // Puts the first collector out of action before the next round builds another.
        collector.GetNode().SetActive(false);
    }
}

TEST_F(LegacyMachinesTest, AnImpossiblePathIsIgnored) {
    // The three cases are no curves at all, three curves where two are defined, and a speed of
    // zero. In each the trail has to stay at the origin.
    for (const auto& [speed, curves] : {std::pair{1, 0}, std::pair{1, 3}, std::pair{0, 2}}) {
        auto& collector = Make<AutomaticCollectTrail>(fmt::format(kTrail, speed, 2));
        collector.DoPath(curves);
        RunFor(0.5f);
        EXPECT_EQ(collector.GetNode().Find("trail")->Position(), Vec2{});
    }
}

TEST_F(LegacyMachinesTest, TheFlyingCollectorTrailsItsTop) {
    // The first curve ends at coordinates instead of at a named node, and the control points lie
    // on the x axis, so the flight runs along it.
    auto& collector = Make<FlyingCollector>(R"(<node>
        <FlyingCollector _collectingObject="drone"><bezier previousOutPoint="a" inPoint="a" pointPosition="2 0"/>
          <bezier previousOutPoint="a" inPoint="a"/></FlyingCollector>
        <node name="drone"/><node name="a" at="1 0"/></node>)");
    collector.DoPath(2);
    RunFor(1);
    // A turn of 90 degrees lays the drone on its side with its top pointing back along the flight
    // to the right.
    EXPECT_NEAR(collector.GetNode().Find("drone")->Rotation(), 90, 0.01);
}

}  // namespace
}  // namespace ferrowind
