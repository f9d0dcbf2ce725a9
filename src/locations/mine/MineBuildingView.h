#pragma once

#include "engine/scene/Component.h"
#include "locations/mine/MineTypes.h"

namespace ferrowind {

/// Shows a tool plant once it is built, and its empty plot until then.
class MineBuildingView final : public Component {
public:
    void Describe(Fields& fields) override;

    MINE_BUILDING_TYPE GetBuildingType() const { return _mineBuildingType; }
    void UpdateBuildingView();

private:
    void OnEnable() override;

    MINE_BUILDING_TYPE _mineBuildingType{};
    Ref<Node> _buildingObject;
    Ref<Node> _creatorObject;
    Ref<Node> _hiddenObject;
};

}  // namespace ferrowind
