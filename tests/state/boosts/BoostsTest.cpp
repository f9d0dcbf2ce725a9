/*
 * Checks how long bonuses and multipliers run, what costumes change about that, and how their
 * stocks are counted. The tests store a start time, move the clock with PassTime and ask what is
 * left. Restart or InitializeGame in between shows that the answer comes from the save and not
 * just from memory.
 */
#include "state/boosts/BonusesUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/character/CharacterUtils.h"
#include "support/GameTest.h"

namespace ferrowind {
namespace {

using BoostsTest = GameTest;
using enum MULTIPLIERS_TYPE;

constexpr BONUSES kBonus = BONUSES::ENEGY_MACHINE;

// The costume has to be opened first, because a closed one is refused and the old costume would
// stay on.
void Wear(COSTUME_TYPE costume) {
    CharacterUtils::OpenCostume(costume);
    CharacterUtils::SetCurrentCostume(costume);
}

TEST_F(BoostsTest, ABonusRunsOnWhileTheGameIsClosed) {
    // A bonus that isn't running reads as minus its full length, so a negative value means idle
    // and not overdue. Once started it is active at 299 seconds and over at exactly 300.
    EXPECT_EQ(BonusesUtils::GetBonusSecondsLeft(kBonus), -300);
    BonusesUtils::SetStartBonusTime(kBonus);
    PassTime(299);
    Restart();
    EXPECT_TRUE(BonusesUtils::IsBonusActive(kBonus));
    EXPECT_FALSE(BonusesUtils::IsBonusActive(BONUSES::MONEY_BONUS));
    PassTime(1);
    EXPECT_FALSE(BonusesUtils::IsBonusActive(kBonus));
}

TEST_F(BoostsTest, AnOfferReturnsAfterMoreThanTwoMinutes) {
    BonusesUtils::SetCoolDownViewTimer(kBonus, Clock::UtcNow());
    PassTime(120);
    // The wait must be exceeded, not just reached: 120 seconds are not enough and 121 are. An
    // offer that was never viewed is available at once.
    EXPECT_FALSE(BonusesUtils::GetCoolDownViewTimer(kBonus));
    EXPECT_TRUE(BonusesUtils::GetCoolDownViewTimer(BONUSES::MONEY_BONUS));
    PassTime(1);
    EXPECT_TRUE(BonusesUtils::GetCoolDownViewTimer(kBonus));
}

TEST_F(BoostsTest, SettingTheClockBackEndsWhatRuns) {
    BonusesUtils::SetStartBonusTime(kBonus);
    MultipliersUtils::SetTimeActivateMultiplier(MULTIPLIER_X4, Clock::UtcNow());
    // Moves the clock and then runs both checks.
    const auto checkAfter = [](double seconds) {
        PassTime(seconds);
        BonusesUtils::CheckBonusTime();
        MultipliersUtils::CheckTimeMultiplier();
    };
    checkAfter(10);
    EXPECT_EQ(BonusesUtils::GetBonusSecondsLeft(kBonus), 290);
    EXPECT_EQ(MultipliersUtils::IsActiveMultiplierType(), MULTIPLIER_X4);
    // Ten seconds forward and twenty back put the clock ten seconds before the start. The bonus
    // then goes back to its idle value of -300 instead of gaining time.
    checkAfter(-20);
    EXPECT_EQ(BonusesUtils::GetBonusSecondsLeft(kBonus), -300);
    EXPECT_FALSE(MultipliersUtils::IsNullTimeStart(MULTIPLIER_X4));
}

TEST_F(BoostsTest, TheFirstDoubleRunIsShortWhateverTheCostume) {
    Wear(COSTUME_TYPE::GOLD);
    MultipliersUtils::SetTimeActivateMultiplier(MULTIPLIER_X2, Clock::UtcNow());
    PassTime(119);
    EXPECT_TRUE(MultipliersUtils::IsMultiplierActiveAtLeastOne());
    PassTime(1);
    EXPECT_FALSE(MultipliersUtils::IsMultiplierActiveAtLeastOne());
    // Until this flag is set, the double multiplier lasts 120 seconds even in the gold costume.
    // The flag outlives the restart, after which the length is 2400.
    MultipliersUtils::SetFirstActivateX2Mining();
    Restart();
    EXPECT_EQ(MultipliersUtils::GetTimeWorkMultiplier(MULTIPLIER_X2), 2400);
}

TEST_F(BoostsTest, ACostumeLengthensBonusesButHurriesTheDiamondMachine) {
    Wear(COSTUME_TYPE::YELLOW);
    BonusesUtils::SetStartBonusTime(BONUSES::MONEY_BONUS);
    BonusesUtils::SetStartBonusTime(BONUSES::DIAMOND_MACHINE);
    // No time has passed since the start, so the seconds left are the full lengths under the
    // costume.
    EXPECT_EQ(BonusesUtils::GetMoneyBonusSecondsLeft(), 390);
    EXPECT_EQ(BonusesUtils::GetDiamondMachineSecondsLeft(), 16'615);
    EXPECT_EQ(MultipliersUtils::GetTimeWorkMultiplier(MULTIPLIER_X6), 234);
}

TEST_F(BoostsTest, StocksAddUpAndAreNotDoubledByALoad) {
    // The setters add to the stock: two rounds of 2 make 4. If loading added the saved amount to
    // the one in memory, the first round alone would already end at 4.
    for (int i = 0; i < 2; ++i) {
        MultipliersUtils::SetAmountMultiplier(MULTIPLIER_X10, 2);
        BonusesUtils::SetBonusesDiamond(5);
        PlayerState::InitializeGame();
    }
    EXPECT_EQ(MultipliersUtils::GetAmountMultiplier(MULTIPLIER_X10), 4);
    EXPECT_EQ(Save().GetLong("AMOUNT_MULTIPLIER_10"), 4);
    EXPECT_EQ(BonusesUtils::GetBonusesDiamond(), 10);
}

TEST_F(BoostsTest, NoneNeverRunsAndHasNoStock) {
    BonusesUtils::SetStartBonusTime(BONUSES::NONE);
    MultipliersUtils::SetTimeActivateMultiplier(NONE, Clock::UtcNow());
    MultipliersUtils::SetAmountMultiplier(NONE, 1);
    // The bare NONE is the multiplier's, so the bonus one must be written in full.
    EXPECT_EQ(BonusesUtils::GetStartActivateBonus(BONUSES::NONE), 0);
    EXPECT_FALSE(MultipliersUtils::IsMultiplierActive(NONE));
    EXPECT_FALSE(MultipliersUtils::IsAmountMultipliersGreaterZero(NONE));
}

}  // namespace
}  // namespace ferrowind
