#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// The right half of the HUD's bottom bar.
class BottomInfoPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the multiplier controls that the player has earned, in the locations that have them.
    void CheckExtensionUtils();

private:
    void OnEnable() override;
    void Start() override;

    Ref<Node> _multiplierMainController;
    Ref<Node> _dropdownMultiplier;
};

}  // namespace ferrowind
