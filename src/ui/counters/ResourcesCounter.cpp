#include "engine/render/Image.h"
#include "state/setups/RobotsSetup.h"
#include "state/setups/SceneIconsSetup.h"
#include "state/tower/TowerUtils.h"
#include "ui/counters/ValueControllers.h"

namespace ferrowind {

/// Gives the HUD's product counter the icon of its location, and its first text.
class ResourcesCounter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_currentLocation", _currentLocation);
        fields.Required("_iconProductLocation", _iconProductLocation);
        fields.Required("_productValueController", _productValueController);
    }

private:
    void Start() override {
        if (const Sprite icon = LocationIcon()) _iconProductLocation->SetSprite(icon);
        _productValueController->RefreshText();
    }

    /// One template serves every location, so each one takes its icon from the table.
    Sprite LocationIcon() const {
        if (_currentLocation != LOCATION_TYPE::TOWNCITY) return _sceneIconsSetup->GetSceneIcon(_currentLocation);
        return _robotsSetup->GetSpriteRobot(SIDE::FRONT, TowerUtils::GetRobotsType());
    }

    LOCATION_TYPE _currentLocation{};
    Setup<SceneIconsSetup> _sceneIconsSetup;
    Setup<RobotsSetup> _robotsSetup;
    Ref<Image> _iconProductLocation;
    Ref<ProductValueController> _productValueController;
};

const ComponentTypes<ResourcesCounter> kTypes;

}  // namespace ferrowind
