/*
 * Owns the flows by value and hands them out through their common base, so they live as long as
 * the installer and need no freeing.
 */
#pragma once

#include <array>

#include "tutorials/flows/DesertFlows.h"
#include "tutorials/flows/StationFlows.h"
#include "tutorials/flows/TowerFlows.h"
#include "tutorials/flows/TutorMine.h"

namespace ferrowind {

/// A scene's own set of the nine flows, in the order of `TutorStep`.
struct TutorialInstaller {
    // The pointers lead into this object and must not outlive it. A new flow needs its place in
    // the order and a larger size: a tenth entry does not compile, while a missing one leaves a
    // null at the end.
    std::array<BaseTutorial*, 9> All() {
        return {&_tutorDesertCollectUranus,   &_tutorNuclearStation,          &_tutorDesertUpgradeMachine,
                &_tutorRefuelEnergy,          &_tutorUpgradeSecondaryMachine, &_tutorBuyFirstFloor,
                &_tutorUpgradeNuclearStation, &_tutorBuildSecondFloor,        &_tutorMine};
    }

    TutorDesertCollectUranus _tutorDesertCollectUranus;
    TutorNuclearStation _tutorNuclearStation;
    TutorDesertUpgradeMachine _tutorDesertUpgradeMachine;
    TutorRefuelEnergy _tutorRefuelEnergy;
    TutorUpgradeSecondaryMachine _tutorUpgradeSecondaryMachine;
    TutorBuyFirstFloor _tutorBuyFirstFloor;
    TutorUpgradeNuclearStation _tutorUpgradeNuclearStation;
    TutorBuildSecondFloor _tutorBuildSecondFloor;
    TutorMine _tutorMine;
};

}  // namespace ferrowind
