#include "progression/bonuses/BottomInfoPanel.h"

#include "core/bus/Messenger.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<BottomInfoPanel> kTypes;

}  // namespace

void BottomInfoPanel::Describe(Fields& fields) {
    fields.Required("_multiplierMainController", _multiplierMainController);
    fields.Required("_dropdownMultiplier", _dropdownMultiplier);
}

void BottomInfoPanel::OnEnable() {
    Messenger::AddListener(MessengerKeys::EXTENSION_UTILS_CHANGED, WhileEnabled(), [this] { CheckExtensionUtils(); });
}

void BottomInfoPanel::Start() {
    CheckExtensionUtils();
}

void BottomInfoPanel::CheckExtensionUtils() {
    using enum LOCATION_TYPE;
    switch (GameUtils::CurrentLocation) {
        case DESERT:
        case JUNGLE:
        case SWAMP:
        case WINTER:
            _dropdownMultiplier->SetActive(MultipliersUtils::GetFirstActivateX2Mining());
            return _multiplierMainController->SetActive(TutorialUtils::GetStepTutor() > TutorStep::RefuleEnergy);
        case MAP:
        case MINE:
        case NUCLEAR:
        case TOWNCITY:
        case LABORATORY: _dropdownMultiplier->SetActive(false); return _multiplierMainController->SetActive(false);
        default: return;
    }
}

}  // namespace ferrowind
