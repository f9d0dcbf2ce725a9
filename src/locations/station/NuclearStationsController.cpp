/*
 * Opens the station's two dialogs from their buildings and reorders the buildings' transparent
 * nodes to match. A click shows the dialog first and then moves the nodes. The dialog side calls
 * back with CLOSE_ALL to undo this, as the market does when it is disabled.
 */
#include "locations/station/NuclearStationsController.h"

#include "core/analytics/AnalyticsVocabulary.h"
#include "core/audio/PlaySound.h"
#include "engine/ui/Button.h"
#include "state/gates/GameExtensionsUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<NuclearStationsController> kTypes;

}  // namespace

void NuclearStationsController::Describe(Fields& fields) {
    fields.Required("_nuclearStation", _nuclearStation);
    fields.Required("_blackMarket", _blackMarket);
    fields.Required("_tranparentNuclearStation", _tranparentNuclearStation);
    fields.Required("_tranparentBlackMarket", _tranparentBlackMarket);
}

void NuclearStationsController::Start() {
    // Decided once, at the start, so a tutorial step reached later does not reveal the station
    // until the scene starts again. The market has no such condition.
    _nuclearStation->SetActive(TutorialUtils::GetStepTutor() >= TutorStep::RefuleEnergy);
    _nuclearStation->Require<Button>().OnClick.Add(this, [this] { Select(SELECTED_BUTTON::NUCLEAR_STATION); });
    _blackMarket->Require<Button>().OnClick.Add(this, [this] { Select(SELECTED_BUTTON::BLACK_MARKET); });
}

void NuclearStationsController::OnDisable() {
    // Asking is what opens the town on the map.
    GameExtensionsUtils::GetExtensionState(EXTENSION_TYPE::BTN_TOWNCITY_STATE);
}

void NuclearStationsController::Select(SELECTED_BUTTON building) {
    PlaySound::CommonClick();
    // Used without a test, so the scene must contain the dialogs container.
    const auto hub = FerrowindDialogsContainer::InScene();
    if (building == SELECTED_BUTTON::NUCLEAR_STATION) {
        hub->ShowNuclearStationDialog(Places::Nuclear);
    } else {
        hub->ShowBlackMarketDialog(Places::Nuclear);
    }
    OpenOrCloseNuclearDialog(building);
}

void NuclearStationsController::OpenOrCloseNuclearDialog(SELECTED_BUTTON type) {
    switch (type) {
        case SELECTED_BUTTON::NUCLEAR_STATION:
            // The building not chosen goes last among its siblings and the chosen one first.
            _tranparentBlackMarket->SetAsLastSibling();
            _tranparentNuclearStation->SetSiblingIndex(0);
            break;
        case SELECTED_BUTTON::BLACK_MARKET:
            _tranparentNuclearStation->SetAsLastSibling();
            _tranparentBlackMarket->SetSiblingIndex(0);
            break;
        case SELECTED_BUTTON::CLOSE_ALL:
            // Both are sent to the front of the order, so the one moved second, the station, ends
            // up first.
            _tranparentBlackMarket->SetSiblingIndex(0);
            _tranparentNuclearStation->SetSiblingIndex(0);
            break;
    }
}

}  // namespace ferrowind
