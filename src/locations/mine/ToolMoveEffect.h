#pragma once

#include "engine/scene/Component.h"
#include "locations/mine/MineToolsSetup.h"

namespace ferrowind {

class PendingCredit;
class SpriteRenderer;

/// Carries a batch from its plant to the stock. The batch is credited exactly once: on landing, or when the scene or
/// the game ends first. Its size is the plant's at that moment.
class ToolMoveEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Swells for 0.7 of `time`, and then flies for `time`.
    void MoveProduct(float time, MineGameToolType tool);

private:
    void Start() override;

    void Land();

    Setup<MineToolsSetup> _mineToolsSetup;
    Ref<SpriteRenderer> _spriteTool;
    /// Its sorting order once it has left the plant's window.
    int _outsideOrder = 0;

    Ref<PendingCredit> _credit;
};

}  // namespace ferrowind
