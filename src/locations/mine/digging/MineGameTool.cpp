/*
 * Turns a drag from the tray into calls on the window: the type at the beginning, the position
 * while it moves and the drop at the end. Whether the held node is active is the record of a drag
 * in progress, so the later steps ignore a drag that was refused or cut off. The look and the
 * collider follow the window's stock.
 */
#include "locations/mine/digging/MineGameTool.h"

#include <utility>

#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "locations/mine/digging/MineGameController.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineGameTool> kTypes;

constexpr float kUnusableAlpha = 0.5f;

}  // namespace

void MineGameTool::Describe(Fields& fields) {
    fields.Required("ToolType", _toolType);
    fields.Required("_icon", _icon);
    fields.Required("_held", _held);
    fields.Required("_light", _light);
    fields.Optional("IsActivate", _isActivate);
}

void MineGameTool::OnEnable() {
    InitTool();
    _mineGameController->OnToolsCountChanged.Add(WhileEnabled(), [this] { UpdateState(); });
    UpdateState();
}

void MineGameTool::InitTool() {
    // UpdateState comes through here on each refresh, so the exchange lets the setup run once.
    // Repeating PutBack would hide the held tool if the stock changed during a drag.
    if (std::exchange(_initialized, true)) return;
    _mineGameController = Ref(GetNode().GetInParents<MineGameController>());
    PutBack();
}

void MineGameTool::SetActivate(bool isActivate) {
    _isActivate = isActivate;
    UpdateState();
}

void MineGameTool::UpdateState() {
    InitTool();
    const bool isInStock = _mineGameController->CountOf(_toolType) > 0;
    // The collider follows the stock alone. A tool that the hints have switched off still takes
    // the press, and OnBeginDrag refuses it.
    Require<BoxCollider>().SetEnabled(isInStock);
    const bool isUsable = isInStock && _isActivate;
    _icon->SetGreyscale(isUsable ? 0 : 1);
    _icon->SetAlpha(isUsable ? 1 : kUnusableAlpha);
}

void MineGameTool::OnBeginDrag(const PointerEvent&) {
    if (!_isActivate) return;
    _held->SetActive(true);
    _light->SetActive(true);
    _mineGameController->SetCurrentToolType(_toolType);
}

void MineGameTool::OnDrag(const PointerEvent& event) {
    if (!_held->ActiveSelf()) return;
    _held->SetPosition(event.position);
    _mineGameController->SetCurrentToolPosition(event.position);
}

void MineGameTool::OnEndDrag(const PointerEvent& event) {
    if (!_held->ActiveSelf()) return;
    _held->SetActive(false);
    _mineGameController->OnDropItem(event.position);
    // Puts out the lights of all the tools in the tray, this one included, whether or not the drop
    // was accepted.
    _mineGameController->OffLightButonsMineGame();
}

void MineGameTool::PutBack() {
    _held->SetActive(false);
    _light->SetActive(false);
}

}  // namespace ferrowind
