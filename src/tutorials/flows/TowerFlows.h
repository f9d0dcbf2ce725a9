#pragma once

#include "tutorials/runtime/BaseTutorial.h"

namespace ferrowind {

/// A flow that sees a floor of the tower built.
class FloorTutorial : public BaseTutorial {
public:
    /// The ground floor is 0.
    static bool IsFloorOpen(int floor);

protected:
    /// Waits for the build to end, unless it has, and shows the glass until it is broken.
    Routine AwaitFloorOpened(TutorSpot glass, std::string_view builtEvent = {});
};

/// Buying the first floor and breaking its glass. In the desert it only shows the way.
class TutorBuyFirstFloor final : public FloorTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine ShowToMapButton();
    Routine ShowDialogBankir();
    Routine BuyFloor();
    Routine EndFloor();
    void HideDirectBuyButtons() const;
};

/// The second floor in its first state, and the laboratory that it opens in the others.
class TutorBuildSecondFloor final : public FloorTutorial {
    std::optional<Routine> GetStateTask(int state) override;
    Routine ShowAssistance1();
    Routine ShowAssistance2();
    Routine ShowPointerOpenLaboratory();
    Routine ShowOrvid();
    Routine ShowOrvidFindNewData();
};

}  // namespace ferrowind
