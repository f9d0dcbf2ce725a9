#include "state/tick/GameTimeController.h"

#include <map>

#include "core/bus/Messenger.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/boosts/BonusesUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<GameTimeController> kTypes;

constexpr float kTickSeconds = 1;
constexpr LOCATION_TYPE kBaseLocations[] = {LOCATION_TYPE::DESERT, LOCATION_TYPE::JUNGLE, LOCATION_TYPE::SWAMP,
                                            LOCATION_TYPE::WINTER};

/// The state of a run, each member as a run begins it; `ResetRun` puts back a new one.
struct Run {
    std::map<LOCATION_TYPE, std::int64_t> passiveMiningSeconds;
    /// The tick announces the extra machine's end once in a run; later ends are left to the machine itself.
    bool isExtraMachine = true;
};

Run _run;

bool HasTimeLeft(BONUSES bonus) {
    return BonusesUtils::GetBonusSecondsLeft(bonus) > 0;
}

void CheckPassiveMining(LOCATION_TYPE current) {
    if (EnergyUtils::GetEnergyState() != ENERGY_STATE::HI_ENERGY) return;
    for (const LOCATION_TYPE location : kBaseLocations) {
        if (location != current) ++_run.passiveMiningSeconds[location];
    }
}

void EnergySecondsDecreases() {
    if (HasTimeLeft(BONUSES::ENEGY_MACHINE) || BonusesUtils::IsBonusActive(BONUSES::ENEGY_MACHINE)) return;
    EnergyUtils::DecreaseEnergy(MachineUtils::GetEnergyConsumption());
}

void BonusesSecondsTimeCheck() {
    if (_run.isExtraMachine && !HasTimeLeft(BONUSES::EXTRA_MACHINE_IN_CONTROLLER)) {
        _run.isExtraMachine = false;
        Messenger::Broadcast(MessengerKeys::EXTRA_MACHINE_CHANGED);
    }
    if (!HasTimeLeft(BONUSES::ENEGY_MACHINE) && BonusesUtils::GetBonusTicks(BONUSES::ENEGY_MACHINE) != 0) {
        Messenger::Broadcast(MessengerKeys::ENERGY_MACHINE_CHANGED);
    }
}

void Tick() {
    CheckPassiveMining(GameUtils::CurrentLocation);
    EnergySecondsDecreases();
    BonusesSecondsTimeCheck();
}

/// Lends a full storage while the energy machine runs, and gives the old amount back when it stops.
void EnergyMachineCheck() {
    const double kept = EnergyUtils::GetEnergyBeforeEnergyMachine();
    if (kept == 0 && HasTimeLeft(BONUSES::ENEGY_MACHINE)) {
        EnergyUtils::SetEnergyBeforeEnergyMachine(EnergyUtils::GetEnergy());
    }
    if (BonusesUtils::IsBonusActive(BONUSES::ENEGY_MACHINE)) {
        EnergyUtils::SetEnergy(EnergyUtils::GetMaxEnergy());
        EnergyUtils::CheckChangeEnergyState();
    } else if (kept != 0) {
        EnergyUtils::SetEnergy(kept);
        EnergyUtils::SetEnergyBeforeEnergyMachine(0);
    }
}

}  // namespace

std::int64_t GameTimeController::GetPassiveMining(LOCATION_TYPE location) {
    return _run.passiveMiningSeconds[location];
}

void GameTimeController::ClearTimePassiveMining(LOCATION_TYPE location) {
    _run.passiveMiningSeconds.erase(location);
}

void GameTimeController::ResetRun() {
    _run = {};
}

void GameTimeController::OnEnable() {
    Messenger::AddListener(MessengerKeys::ENERGY_MACHINE_CHANGED, WhileEnabled(), EnergyMachineCheck);
}

void GameTimeController::Start() {
    Every(kTickSeconds, kTickSeconds, Tick);
    Tick();
}

}  // namespace ferrowind
