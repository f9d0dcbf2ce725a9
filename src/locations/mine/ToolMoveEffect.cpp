/*
 * Flies a tool's icon to the node tagged `ToolsEndPoint` and adds the batch to the stock.
 * `MoveProduct` attaches the `PendingCredit` before the flight starts, so an interrupted flight
 * still pays; `Land` settles it and removes the icon.
 */
#include "locations/mine/ToolMoveEffect.h"

#include "core/bus/Messenger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "locations/mine/MineUtils.h"
#include "locations/mine/PendingCredit.h"
#include "locations/mine/ToolPlant.h"
#include "progression/tasks/TasksUtils.h"
#include "state/balance/GameBalance.h"
#include "ui/flights/SwervingFlight.h"
#include "ui/widgets/IconEffects.h"

namespace ferrowind {
namespace {

const ComponentTypes<ToolMoveEffect> kTypes;

constexpr auto kEndPointTag = "ToolsEndPoint";
constexpr float kSecondsInWindow = 1;

void CreditBatch(MineGameToolType tool) {
    const std::int64_t count = GameBalance::GetMaxMineTools(tool);
    // The stock changes before the broadcast, so that listeners read the new count.
    MineUtils::AppendUsedTools(tool, count);
    Messenger::Broadcast(MessengerKeys::MINE_CHANGE_COUNT_TOOLS);

    const TASK_TYPE task = ToolPlant::Making(tool).makeTask;
    TasksUtils::AppendProgress(task, static_cast<double>(count));
    TasksUtils::BroadcastUpdate(task);
}

}  // namespace

void ToolMoveEffect::Describe(Fields& fields) {
    fields.Required("_spriteTool", _spriteTool);
    fields.Required("_outsideOrder", _outsideOrder);
}

void ToolMoveEffect::Start() {
    // The icon keeps its first sorting order for one second, and is then drawn in the outside
    // order.
    After(kSecondsInWindow, [this] { _spriteTool->SetOrder(_outsideOrder); });
}

void ToolMoveEffect::MoveProduct(float time, MineGameToolType tool) {
    // Captures the tool alone and not this component, since the payment may run while the node is
    // being destroyed.
    _credit = GetNode().Add<PendingCredit>([tool] { CreditBatch(tool); });
    _spriteTool->SetSprite(_mineToolsSetup->GetToolSprite(tool));
    const Vec2 target = Ref(Scene::FindByTag(kEndPointTag))->Position();
    SwervingFlight(GetNode(), target, time).OnComplete([this] { Land(); });
}

void ToolMoveEffect::Land() {
    // Pays before `Destroy`, so the credit's own `OnDestroy` finds it paid already.
    _credit->Land();
    ScaleIconEffect::PulseTagged(kEndPointTag);
    GetNode().Destroy();
}

}  // namespace ferrowind
