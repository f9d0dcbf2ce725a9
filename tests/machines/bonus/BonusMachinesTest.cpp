/*
 * Builds one bonus machine at a time from its template and checks what it pays or shows as time
 * passes. The bonus is started through BottomInfoPanel, BonusesUtils or a directly written save
 * value, and the wallet and the machine's nodes are then compared with the expected cycle.
 */
#include "core/bus/Messenger.h"
#include "engine/render/SpriteRenderer.h"
#include "machines/bonus/DiamondMachine.h"
#include "machines/bonus/EnergyMachine.h"
#include "progression/bonuses/BottomInfoPanel.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/wallet/GameUtils.h"
#include "support/BusLog.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using BonusMachinesTest = GameTest;

TEST_F(BonusMachinesTest, TheExtraMachinePaysOnceACycleHoweverOftenItIsAnnounced) {
    const double before = GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A);
    // Turns the gain since the start into a number of payments by dividing it by the size of one
    // payment, so the checks don't depend on the balance figures.
    const auto payments = [before] {
        const auto each = static_cast<double>(GameBalance::GetExtraMachineExtraction());
        return (GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A) - before) / each;
    };
    Make(R"(<node template="bonuses/extra_machine"/>)");
    Step();
    BottomInfoPanel::ExtraMachineActivate();
    // Announces the machine again by hand; a listener that started a new cycle for every message
    // would pay double below.
    Messenger::Broadcast(MessengerKeys::EXTRA_MACHINE_CHANGED);
    RunFor(2);
    EXPECT_EQ(payments(), 0);
    RunFor(1.7f);
    EXPECT_EQ(payments(), 2);

    // Created after the activation, so it hears only what is sent from here on. The long wait adds
    // a single payment and a single message, not one for each cycle missed.
    const BusLog bus{MessengerKeys::EXTRA_MACHINE_CHANGED};
    PassTime(600);
    RunFor(5);
    EXPECT_EQ(payments(), 3);
    EXPECT_EQ(bus.Heard().size(), 1u);
}

TEST_F(BonusMachinesTest, TheEnergyMachineStandsReadyAndSendsAWaveEveryTwoSeconds) {
    BonusesUtils::SetStartBonusTime(BONUSES::ENEGY_MACHINE);
    const Node& machine = Make(R"(<node template="bonuses/energy_machine"/>)");
    const auto flying = [&machine] {
        // A wave at rest sits at the local origin, so only waves that have left it are counted.
        return std::ranges::count_if(machine.GetAllInChildren<ElectroWave>(),
                                     [](const ElectroWave* wave) { return wave->GetNode().LocalPosition() != Vec2{}; });
    };
    Step();
    EXPECT_EQ(machine.Find("graphic")->Position(), Vec2{});
    RunFor(1.8f);
    EXPECT_EQ(flying(), 0);
    // In total 4.4 s have passed, which holds the waves of seconds 2 and 4.
    RunFor(2.6f);
    EXPECT_EQ(flying(), 2);
}

TEST_F(BonusMachinesTest, TheDiamondBarFollowsTheClockAndNeverRunsBackward) {
    const Node& machine = Make(R"(<node template="bonuses/diamond_machine"/>)");
    // The widths grow in steps of 0.109: one step for a start 500 s in the future, 9 at 600 s, 16
    // at 1190 s, then the full 1.75 at 1200 s. The tolerance of 1e-4 still tells 1.744 from 1.75.
    const std::pair<int, float> kWidths[] = {{-500, 0.109f}, {600, 0.981f}, {1190, 1.744f}, {1200, 1.75f}};
    for (const auto& [secondsAgo, width] : kWidths) {
        Save().SetLong("START_MINING_ITERATIONS_DIAMOND_MACHINE", Clock::UtcNow() - secondsAgo * kTicksPerSecond);
        RunFor(1.1f);
        EXPECT_NEAR(machine.Find("tiles")->Require<SpriteRenderer>().Size().x, width, 1e-4) << secondsAgo;
    }
    // Only the last row reaches 1200 s, so a single diamond is ready after all four.
    EXPECT_EQ(BonusesUtils::GetBonusesDiamond(), 1);
}

TEST_F(BonusMachinesTest, ADiamondTakenAfterTheBonusLeavesTheMachineIdle) {
    const std::int64_t before = GameUtils::GetDiamond();
    BottomInfoPanel::DiamondMachineActivate();
    PassTime(30'000);
    // The machine is made after the time has passed, so it has to work out the finished diamond
    // from the saved state.
    auto& machine = Make<DiamondMachine>(R"(<node template="bonuses/diamond_machine"/>)");
    Step();
    machine.TakeProduct();
    // The second take finds nothing left, and the balance below rises by one only.
    machine.TakeProduct();
    EXPECT_EQ(GameUtils::GetDiamond(), before + 1);
    EXPECT_EQ(BonusesUtils::GetStartMiningIterationsDiamondMachine(), 0);
}

}  // namespace
}  // namespace ferrowind
