#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "state/boosts/BoostTypes.h"

namespace ferrowind {

class BonusButtonActivate;

/// The right half of the HUD's bottom bar. It also sends in the offers of bonuses, and starts those that are earned.
class BottomInfoPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the multiplier controls that the player has earned, in the locations that have them.
    void CheckExtensionUtils();

    /// Plays the bonus's video and then starts it, unless it runs already.
    static void ActivateBonus(BONUSES bonusType);

    // These start a bonus now, with no video.
    static void ExtraMachineActivate();
    static void EnergyMachineActivate();
    static void DiamondMachineActivate();
    /// Pays the amount that the last offer showed.
    static void MoneyBonusActivate();
    /// There is no such bonus, so it does nothing.
    static void AutoCollectActivate() {}

private:
    void OnEnable() override;
    void Start() override;

    Routine SpawnRandomBonus();
    void OfferOne() const;

    /// The mine has the offers without these two.
    Ref<Node> _multiplierMainController;
    Ref<Node> _dropdownMultiplier;
    std::vector<Ref<BonusButtonActivate>> _buttonsBonus;
};

}  // namespace ferrowind
