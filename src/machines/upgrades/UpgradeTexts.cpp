/*
 * Turns the state of a machine into the strings of the upgrade dialogs and keeps no state of its
 * own. For a secondary machine, `Volume`, `Speed` and `Consumption` work out the figure at the
 * present level and some levels on, and append the difference as a coloured gain. The main
 * machine's figures come from a `MainProgress`, which counts the steps paid towards the next
 * level; passing one snapshot to all of them keeps the texts consistent with each other.
 */
#include "machines/upgrades/UpgradeTexts.h"

#include <fmt/format.h>

#include "engine/base/Numbers.h"
#include "engine/content/Localization.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/upgrades/MachinePurchase.h"
#include "progression/rewards/RewardController.h"
#include "state/balance/GameBalance.h"
#include "state/character/CharacterUtils.h"
#include "state/text/TextUtils.h"

namespace ferrowind::UpgradeTexts {
namespace {

using MachinePurchase::kMainMachine;

/// From here on a figure is written in the short format.
constexpr double kShortFrom = 1000;
constexpr double kChancePerStep = 0.01;

std::string Whole(double number) {
    return TextUtils::FormatShort(RoundHalfEven(number));
}

/// In the form that `sizedLike` calls for.
std::string Figure(double number, int decimals, double sizedLike) {
    // For a gain, `sizedLike` is the present figure, so both halves of the text match: beside a
    // speed of 1200 a gain of 40.4 loses its decimal, though 40.4 alone would keep it.
    return sizedLike < kShortFrom ? TextUtils::FormatFixed(number, decimals) : Whole(number);
}

std::string WithUnit(std::string_view figure, std::string_view unitTerm) {
    return fmt::format("{} {}", figure, Localization::Translate(unitTerm));
}

std::string Gain(std::string_view color, std::string_view figure) {
    return fmt::format(" <color={}>+ {}</color>", color, figure);
}

std::string Watts(double consumption) {
    const bool isShort = consumption >= kShortFrom;
    return WithUnit(isShort ? TextUtils::FormatShort(consumption) : TextUtils::FormatFixed(consumption, 2), "WATT");
}

// At level 0 there is no present figure to add to, and at full upgrade no further level to gain.
bool ShowsGain(const Machine& machine) {
    return machine.GetLVL() != 0 && !MachinePurchase::IsFullyUpgraded(machine);
}

double VolumeAfter(const SecondaryMachine& machine, int levels) {
    return MachineUtils::GetMachineFilling(machine.GetMachineType(), machine.GetLVL() + levels,
                                           machine.GetInitialFillingVolume());
}

// The filling speed divides the volume, so it acts as a time and must not be zero. It is the same
// before and after: 120 units over 8 give 15, and 160 give 20, a gain of 5.
double SpeedAfter(const SecondaryMachine& machine, int levels) {
    return VolumeAfter(machine, levels) / static_cast<double>(machine.GetFillingSpeed());
}

double ConsumptionAfter(const Machine& machine, int levels) {
    return MachineUtils::GetMachineEnergyConsumption(machine.GetMachineType(), machine.GetLVL() + levels);
}

double StartVolume(int level) {
    return static_cast<double>(GameBalance::GetStartMiningMainMachine(level));
}

double AutoCollect(int level) {
    return static_cast<double>(GameBalance::GetAutoCollectMiningMainMachine(level));
}

// A step adds 1 unit, except the one that completes the level, which jumps to the next level's
// start volume. From 10 to 20 with 4 of 5 steps paid, the last step adds 20 - 10 - 4 = 6. The zero
// at the top also hides the changes in `MainCycle` and `MainChance`.
double MainVolumeGain(MainProgress progress) {
    if (progress.IsAtTop()) return 0;
    if (!progress.NextStepCompletesLevel()) return 1;
    return StartVolume(progress.NextLevel()) - StartVolume(progress.level) - progress.step;
}

std::string MainChange(bool isShown, char sign, std::string_view figure) {
    return isShown ? fmt::format("<color=green> {} {}</color>", sign, figure) : "";
}

}  // namespace

std::string Level(int level) {
    return WithUnit(std::to_string(level), "LVL");
}

std::string Volume(const SecondaryMachine& machine, int appendLevels) {
    const double now = VolumeAfter(machine, 0);
    const double then = VolumeAfter(machine, appendLevels);
    if (!ShowsGain(machine)) return WithUnit(Whole(then), "UNIT");
    return WithUnit(Whole(now), "UNIT") + Gain("green", Whole(then - now));
}

std::string Speed(const SecondaryMachine& machine, int appendLevels) {
    const double now = SpeedAfter(machine, 0);
    const double then = SpeedAfter(machine, appendLevels);
    if (!ShowsGain(machine)) return WithUnit(Figure(then, 1, then), "UNIT_PER_SECOND");
    return WithUnit(Figure(now, 1, now), "UNIT_PER_SECOND") + Gain("green", Figure(then - now, 1, now));
}

std::string Consumption(const SecondaryMachine& machine, int appendLevels) {
    const double now = ConsumptionAfter(machine, 0);
    const double then = ConsumptionAfter(machine, appendLevels);
    if (!ShowsGain(machine)) return Watts(then);
    return Watts(now) + (then > now ? Gain("yellow", Figure(then - now, 2, now)) : "");
}

std::string FinalVolume(const SecondaryMachine& machine) {
    return Whole(VolumeAfter(machine, 0));
}

std::string FinalSpeed(const SecondaryMachine& machine) {
    return Whole(SpeedAfter(machine, 0));
}

std::string FinalConsumption(const SecondaryMachine& machine) {
    return Whole(ConsumptionAfter(machine, 0));
}

// `Saturate` holds a step count too large for `int` at the limit instead of letting it wrap. The
// result is a snapshot and does not follow later purchases.
MainProgress MainProgress::Now() {
    return {MachineUtils::GetMachineLVL(kMainMachine), Saturate<int>(MachineUtils::GetSubLevelMainMachine()),
            RewardController::GetFirstRewardUpgrade().GetRewardLVL()};
}

bool MainProgress::IsAtTop() const {
    return level >= MachinePurchase::kMaxMainLevel;
}

std::string MainVolume(MainProgress progress) {
    // Steps are added before the bonuses multiply: a start volume of 10 with 4 steps, a mining
    // bonus of 0.5 and a costume factor of 1 gives 14 * 1.5 = 21.
    const double volume = (StartVolume(progress.level) + progress.step) *
                          (1 + GameBalance::GetBonusCoefficientMining()) *
                          GameBalance::GetBonusCostumeCoefficientMining(CharacterUtils::GetCurrentCostume());
    const double gain = MainVolumeGain(progress);
    return TextUtils::FormatFixed(RoundHalfEven(volume), 0) +
           MainChange(gain > 0, '+', TextUtils::FormatFixed(gain, 0));
}

std::string MainCycle(MainProgress progress) {
    const double seconds = MachineUtils::GetFillingSpeed(kMainMachine, progress.level);
    const double saved = seconds - MachineUtils::GetFillingSpeed(kMainMachine, progress.NextLevel());
    // An ordinary step gains exactly 1, so asking for more keeps the saved time hidden until the
    // step that completes the level.
    return TextUtils::FormatFixed(seconds, 1) +
           MainChange(saved > 0 && MainVolumeGain(progress) > 1, '-', TextUtils::FormatFixed(saved, 1));
}

std::string MainChance(MainProgress progress) {
    const double chance =
        GameBalance::GetChanceFindProductDMainMachine(progress.level) + kChancePerStep * progress.step;
    if (chance <= 0) return {};
    // The last step leads to the next level's own chance: with 0.20 at the start, 4 steps paid and
    // 0.30 to come, it adds 0.30 - 0.24 = 0.06.
    const double gain = progress.NextStepCompletesLevel()
                            ? GameBalance::GetChanceFindProductDMainMachine(progress.NextLevel()) - chance
                            : kChancePerStep;
    return TextUtils::FormatFixed(chance, 2) +
           MainChange(MainVolumeGain(progress) > 0, '+', TextUtils::FormatFixed(gain, 2));
}

// Steps within a level leave this amount alone; only a new level can change it.
std::string MainAutoCollect(MainProgress progress) {
    const double amount = AutoCollect(progress.level);
    const double gain = progress.NextStepCompletesLevel() ? AutoCollect(progress.NextLevel()) - amount : 0;
    return TextUtils::FormatShort(amount) + MainChange(gain > 0, '+', TextUtils::FormatShort(gain));
}

// At the top this repeats the present level's start volume, because `NextLevel` stops there.
std::string NextMainVolume(MainProgress progress) {
    return WithUnit(TextUtils::FormatShort(StartVolume(progress.NextLevel())), "UNIT");
}

std::string NextMainCycle(MainProgress progress) {
    const double seconds = MachineUtils::GetFillingSpeed(kMainMachine, progress.NextLevel());
    return WithUnit(TextUtils::FormatFixed(seconds, 1), "UNIT_PER_SECOND");
}

std::string NextMainChance(MainProgress progress) {
    return TextUtils::FormatShort(GameBalance::GetChanceFindProductDMainMachine(progress.NextLevel())) + " %";
}

std::string NextMainAutoCollect(MainProgress progress) {
    return TextUtils::FormatShort(AutoCollect(progress.NextLevel()));
}

}  // namespace ferrowind::UpgradeTexts
