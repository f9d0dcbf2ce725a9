#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "locations/mine/MineTypes.h"

namespace ferrowind {

class MineBoard;
class MineGameController;
class MineGameTool;
class SpriteRenderer;

/// Teaches the pick, the dynamite and the bomb in turn: a finger shows the drag, and only that tool can be dragged.
/// The window cannot be closed before the bomb's lesson. A lesson whose tool is out of stock is passed over.
class MineUseToolsTutor final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the lessons if the tutorial is waiting for them, and otherwise stops.
    void Begin();
    void OnToolUsed(MineGameToolType tool);
    /// Frees the tools, and keeps the hints away for the rest of the scene.
    void Stop();

private:
    void OnDisable() override { Stop(); }

    void MoveFingerPick();
    void MoveFingerDynamite();
    void MoveFingerBomb();
    /// False when the tool is out of stock. `target` is in the finger's parent.
    bool Teach(MineGameToolType tool, SpriteRenderer& finger, Vec2 target, std::string_view analyticsEvent);
    /// The finger leaves `target` for a slot nearby when the player has dug so that the tool is of no use there.
    void Demonstrate(MineGameToolType tool, SpriteRenderer& finger, Vec2 target);

    Ref<SpriteRenderer> fingerPick;
    Ref<SpriteRenderer> fingerDynamite;
    Ref<SpriteRenderer> fingerBomb;
    Sprite fingerUp;
    Sprite fingerDown;
    Ref<MineGameController> mineGameController;
    Ref<MineBoard> _board;
    std::vector<Ref<MineGameTool>> mineTools;

    Sequence _sequence;
};

}  // namespace ferrowind
