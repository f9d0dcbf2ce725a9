#pragma once

#include "tutorials/runtime/BaseTutorial.h"

namespace ferrowind {

/// The first sale on the black market.
class TutorNuclearStation final : public BaseTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine ShowOrvid();
    Routine PointAtMarketSoon();

    Ref<Pointer> _marketArrow;
};

/// The first visit to the reactor, which ends with a full store as a gift.
class TutorRefuelEnergy final : public BaseTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine TalkWithOrvid();
    Routine ShowOffEnergyBar();
};

/// The station's first building.
class TutorUpgradeNuclearStation final : public BaseTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine ShowOrvid();
    Routine WaitUpgradeNuclearStation();
};

}  // namespace ferrowind
