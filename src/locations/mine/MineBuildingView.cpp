/*
 * Switches between the built and the empty look of a mine building by its level. It checks on
 * being enabled and again on SCENE_UPGRADE, so an upgrade shows while the scene is open.
 */
#include "locations/mine/MineBuildingView.h"

#include "core/bus/Messenger.h"
#include "locations/mine/MineUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineBuildingView> kTypes;

}  // namespace

void MineBuildingView::Describe(Fields& fields) {
    fields.Required("_mineBuildingType", _mineBuildingType);
    fields.Required("_buildingObject", _buildingObject);
    fields.Required("_creatorObject", _creatorObject);
    fields.Required("_hiddenObject", _hiddenObject);
}

void MineBuildingView::OnEnable() {
    Messenger::AddListener(MessengerKeys::SCENE_UPGRADE, WhileEnabled(), [this] { UpdateBuildingView(); });
    UpdateBuildingView();
}

void MineBuildingView::UpdateBuildingView() {
    // Level 0 means not built; any higher level looks the same here.
    const bool isBuilt = MineUtils::GetLvlBuildings(_mineBuildingType) > 0;
    _buildingObject->SetActive(isBuilt);
    _creatorObject->SetActive(isBuilt);
    _hiddenObject->SetActive(!isBuilt);
}

}  // namespace ferrowind
