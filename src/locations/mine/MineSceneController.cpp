/*
 * Writes the counts of picks, bombs and dynamite into their labels. Start fills them once, and
 * after that MINE_CHANGE_COUNT_TOOLS refreshes all three together, since the message does not say
 * which tool changed.
 */
#include "locations/mine/MineSceneController.h"

#include "core/bus/Messenger.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineSceneController, ActivateMineGame> kTypes;

void ShowStock(Label& label, MineGameToolType tool) {
    label.SetText(std::to_string(MineUtils::GetCountTools(tool)));
}

}  // namespace

void MineSceneController::Describe(Fields& fields) {
    fields.Required("_textCountPick", _textCountPick);
    fields.Required("_textCountBomb", _textCountBomb);
    fields.Required("_textCountDynamite", _textCountDynamite);
}

void MineSceneController::OnEnable() {
    // The listener lasts only while the component is enabled, so it cannot touch the labels
    // afterwards.
    Messenger::AddListener(MessengerKeys::MINE_CHANGE_COUNT_TOOLS, WhileEnabled(), [this] { UpdateTextCountTools(); });
}

void MineSceneController::UpdateTextCountTools() {
    ShowStock(*_textCountPick, MineGameToolType::PICK);
    ShowStock(*_textCountBomb, MineGameToolType::BOMB);
    ShowStock(*_textCountDynamite, MineGameToolType::DYNAMITE);
}

}  // namespace ferrowind
