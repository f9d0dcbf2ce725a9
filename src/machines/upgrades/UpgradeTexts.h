#pragma once

#include <string>

namespace ferrowind {

class SecondaryMachine;

/// The figures of the upgrade dialogs as the player reads them, translated and with their colour tags.
namespace UpgradeTexts {

/// "12 lvl".
std::string Level(int level);

/// A secondary machine's figure with what `appendLevels` more levels add. One that is not bought yet, or is fully
/// upgraded, shows only the figure after them.
std::string Volume(const SecondaryMachine& machine, int appendLevels);
std::string Speed(const SecondaryMachine& machine, int appendLevels);
std::string Consumption(const SecondaryMachine& machine, int appendLevels);

/// The figures of a fully upgraded machine, without units.
std::string FinalVolume(const SecondaryMachine& machine);
std::string FinalSpeed(const SecondaryMachine& machine);
std::string FinalConsumption(const SecondaryMachine& machine);

/// How far the main machine has come.
struct MainProgress {
    int level = 1;
    /// Paid so far, of the `steps` that the next level takes.
    int step = 0;
    int steps = 1;

    static MainProgress Now();

    bool IsAtTop() const;
    bool NextStepCompletesLevel() const { return step + 1 >= steps; }
    int NextLevel() const { return IsAtTop() ? level : level + 1; }
};

/// The main machine's figure with what its next step changes.
std::string MainVolume(MainProgress progress);
std::string MainCycle(MainProgress progress);
std::string MainChance(MainProgress progress);
std::string MainAutoCollect(MainProgress progress);

/// The main machine's figure at the start of its next level.
std::string NextMainVolume(MainProgress progress);
std::string NextMainCycle(MainProgress progress);
std::string NextMainChance(MainProgress progress);
std::string NextMainAutoCollect(MainProgress progress);

}  // namespace UpgradeTexts
}  // namespace ferrowind
