#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "locations/mine/MineTypes.h"

namespace ferrowind {

class MineGameController;
class SpriteRenderer;

/// A tool in the tray of the digging game, to be dragged onto the board. One that is out of stock takes no presses.
class MineGameTool final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    MineGameToolType ToolType() const { return _toolType; }

    /// The hints switch off the tools that they are not teaching.
    void SetActivate(bool isActivate);
    /// Takes up only a tool that the window has.
    void UpdateState();
    void SetLight(bool isLit) const { _light->SetActive(isLit); }

private:
    void OnEnable() override;
    void OnDisable() override { PutBack(); }
    /// Finds the window, once.
    void InitTool();
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void PutBack();

    MineGameToolType _toolType = MineGameToolType::NONE;
    Ref<MineGameController> _mineGameController;
    /// Stays in the tray.
    Ref<SpriteRenderer> _icon;
    /// Follows the finger; shown only during a drag.
    Ref<Node> _held;
    Ref<Node> _light;
    bool _isActivate = true;
    bool _initialized = false;
};

}  // namespace ferrowind
