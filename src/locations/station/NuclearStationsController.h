#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// Makes the reactor hall and the black market of the station scene open their dialogs.
class NuclearStationsController final : public Component {
public:
    enum class SELECTED_BUTTON { NUCLEAR_STATION = 0, BLACK_MARKET = 1, CLOSE_ALL = 5 };

    void Describe(Fields& fields) override;

    /// Puts the overlay of the building whose dialog is open behind the other one.
    void OpenOrCloseNuclearDialog(SELECTED_BUTTON type);

private:
    void Start() override;
    void OnDisable() override;
    void Select(SELECTED_BUTTON building);

    Ref<Node> _nuclearStation;
    Ref<Node> _blackMarket;
    Ref<Node> _tranparentNuclearStation;
    Ref<Node> _tranparentBlackMarket;
};

}  // namespace ferrowind
