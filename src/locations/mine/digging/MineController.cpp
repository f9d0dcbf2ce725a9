/*
 * Keeps the labels under the digging tools in step with the stock that MineUtils reports. The
 * messages in kStockKeys serve purely as a signal: whichever arrives, the pick, bomb and dynamite
 * counters all read their stock anew. Start fills the labels for the first time and wires the plus
 * buttons to the upgrade dialog and the optional button to the mini-game node.
 */
#include "locations/mine/digging/MineController.h"

#include "core/bus/Messenger.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineUtils.h"
#include "state/text/TextUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/widgets/PressButtons.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineController> kTypes;

constexpr MessengerKeys kStockKeys[] = {
    MessengerKeys::PICKS_COUNT_CHANGED,
    MessengerKeys::DYNAMITES_SMALL_COUNT_CHANGED,
    MessengerKeys::DYNAMITES_BIG_COUNT_CHANGED,
    MessengerKeys::MINE_CHANGE_COUNT_TOOLS,
    MessengerKeys::DIALOG_MINE_OPEN,
};

}  // namespace

void MineController::Counter::Describe(Fields& fields) {
    fields.Required("tool", tool);
    fields.Required("count", count);
    fields.Required("plus", plus);
}

void MineController::Counter::Update() const {
    const std::int64_t stock = MineUtils::GetCountTools(tool);
    // Zero and negative stock both read "x0", so a minus sign cannot reach the label.
    count->SetText(stock > 0 ? "x" + TextUtils::FormatShort(static_cast<double>(stock)) : "x0");
    if (stock > 0) plus->GetNode().SetActive(false);
}

void MineController::Describe(Fields& fields) {
    fields.Required("_counters", _counters);
    fields.Optional("_miniGame", _miniGame);
    fields.Optional("miniGameScaleButton", miniGameScaleButton);
}

void MineController::OnEnable() {
    for (const MessengerKeys key : kStockKeys) {
        Messenger::AddListener(key, WhileEnabled(), [this] { UpdateCounters(); });
    }
}

void MineController::Start() {
    UpdateCounters();
    for (const Counter& counter : _counters) {
        counter.plus->OnClick.Add(this, [] { FerrowindDialogsContainer::InScene()->ShowMineUpgradeDialog(); });
    }
    if (miniGameScaleButton) miniGameScaleButton->OnClick.Add(this, [this] { _miniGame->SetActive(true); });
}

void MineController::UpdateCounter(MineGameToolType tool) const {
    for (const Counter& counter : _counters) {
        // The search does not stop at the first match: two counters set to the same tool are both
        // refreshed, and a tool without a counter changes nothing.
        if (counter.tool == tool) counter.Update();
    }
}

void MineController::UpdateCounters() const {
    UpdatePickCounter();
    UpdateBombCounter();
    UpdateDynamiteCounter();
}

}  // namespace ferrowind
