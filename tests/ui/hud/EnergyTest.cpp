/*
 * Runs the game tick together with the energy bar and checks how consumption, passive mining and
 * the energy machine change the stored energy and what the bar shows. Begin sets the energy,
 * builds the HUD and runs one frame, and that frame already holds the first tick. Tests that need
 * consumption must therefore own their machine before calling Begin, and the expected numbers
 * count that tick.
 */
#include "core/bus/Messenger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "state/boosts/BonusesUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/tick/GameTimeController.h"
#include "state/wallet/GameUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"
#include "ui/hud/EnergyTimer.h"

namespace ferrowind {
namespace {

/// The tick and the bar together.
class EnergyTest : public GameTest {
protected:
    void Begin(double energy) {
        // Energy and its state are settled before the tick exists, so the first tick already works
        // with them.
        EnergyUtils::SetEnergy(energy);
        EnergyUtils::CheckChangeEnergyState();
        _hud = Make(R"(<node><Canvas/><GameTimeController/><node template="hud/energy_bar"/></node>)");
        Step();
    }

    /// Gives what it consumes in a second.
    static double RunFirstMachine() {
        OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a);
        MachineUtils::RefreshMachineEnergyConsumption();
        return MachineUtils::GetEnergyConsumption();
    }

    std::string TimeText() const { return _hud->Find("time")->Require<Label>().Text(); }
    float Filling() const { return _hud->Find("track")->Require<Slider>().Value(); }

    Ref<Node> _hud;
};

TEST_F(EnergyTest, TheBarIsBlankBeforeTheFirstMachine) {
    Begin(100);
    EXPECT_EQ(TimeText(), "--:--:--");
    EXPECT_EQ(Filling(), 0);
}

TEST_F(EnergyTest, MachinesDrainTheStorageUntilTheBarStopsAtZero) {
    const double consumption = RunFirstMachine();
    Begin(4.5 * consumption);
    // Begin has used up one second: 4.5 - 1 = 3.5 times the consumption. The filling of 0.14 is
    // 3.5 / 25, so a full bar here stands for 25 seconds of this machine.
    EXPECT_DOUBLE_EQ(EnergyUtils::GetEnergy(), 3.5 * consumption);
    EXPECT_FLOAT_EQ(Filling(), 0.14f);

    // Five seconds would need more than the 3.5 left, so the storage has to stop at zero.
    RunFor(5);
    EXPECT_EQ(EnergyUtils::GetEnergyState(), ENERGY_STATE::LOW_ENERGY);
    EXPECT_EQ(TimeText(), "00:00:00");
}

TEST_F(EnergyTest, AnEnormousReserveDoesNotWrapTheCountdown) {
    RunFirstMachine();
    Begin(100);
    // So many seconds do not fit an integer, and a wrapped value could show as a minus sign. The
    // label is read without another frame, as it follows the change at once.
    EnergyUtils::SetEnergy(1e30);
    EXPECT_EQ(TimeText().find('-'), std::string::npos);
    EXPECT_GT(TimeText().size(), std::string_view("00:00:00").size());
}

TEST_F(EnergyTest, OnlyBaseLocationsOffScreenMinePassivelyAndOnlyOnHighEnergy) {
    GameUtils::CurrentLocation = LOCATION_TYPE::DESERT;
    Begin(EnergyUtils::GetMaxEnergy());
    // One tick in Begin and nine more here make the 10 expected below. Stopping half a second
    // after a tick keeps the count clear of rounding.
    RunFor(9.5f);
    EnergyUtils::SetEnergy(1);
    EnergyUtils::CheckChangeEnergyState();
    // Three seconds on low energy must add nothing, so the totals stay at 10 and do not reach 13.
    RunFor(3);

    EXPECT_EQ(GameTimeController::GetPassiveMining(LOCATION_TYPE::JUNGLE), 10);
    EXPECT_EQ(GameTimeController::GetPassiveMining(LOCATION_TYPE::DESERT), 0);
    EXPECT_EQ(GameTimeController::GetPassiveMining(LOCATION_TYPE::VOLCANO), 0);
    GameTimeController::ClearTimePassiveMining(LOCATION_TYPE::JUNGLE);
    EXPECT_EQ(GameTimeController::GetPassiveMining(LOCATION_TYPE::JUNGLE), 0);
    EXPECT_EQ(GameTimeController::GetPassiveMining(LOCATION_TYPE::SWAMP), 10);
}

TEST_F(EnergyTest, TheEnergyMachineLendsAFullStorageAndTakesItBack) {
    RunFirstMachine();
    Begin(1000);
    const double before = EnergyUtils::GetEnergy();
    BonusesUtils::SetStartBonusTime(BONUSES::ENEGY_MACHINE);
    Messenger::Broadcast(MessengerKeys::ENERGY_MACHINE_CHANGED);
    RunFor(2.5f);
    EXPECT_EQ(EnergyUtils::GetEnergy(), EnergyUtils::GetMaxEnergy());
    EXPECT_TRUE(_hud->Find("infinity")->Active());

    // Outlasts the bonus in one jump; the second that follows gives the tick a chance to notice.
    PassTime(24 * 3600);
    RunFor(1);
    // Exactly the amount held before the loan comes back, with no consumption taken off for the
    // time between.
    EXPECT_EQ(EnergyUtils::GetEnergy(), before);
    EXPECT_EQ(EnergyUtils::GetEnergyBeforeEnergyMachine(), 0);
    EXPECT_FALSE(_hud->Find("infinity")->Active());
}

TEST_F(EnergyTest, TheWarningPulsesForFiveSecondsInEveryTen) {
    Begin(0);
    _hud->GetInChildren<EnergyTimer>()->AnimationLowEnergy();
    // The waits add up to 0.5, 7.5 and 10.5 seconds: inside the first pulse, in the pause after
    // it, and inside the next pulse.
    for (const auto& [wait, scale] : {std::pair{0.5f, 1.1f}, {7.f, 1.f}, {3.f, 1.1f}}) {
        RunFor(wait);
        EXPECT_NEAR(_hud->Find("icon")->Scale().x, scale, 0.01f);
    }
}

}  // namespace
}  // namespace ferrowind
