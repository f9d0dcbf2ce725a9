#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// The tower's camera: it follows the finger up and down, and glides on after a flick.
class MoveCamera final : public Component {
public:
    /// For dialogs, while they are open. Does nothing outside the tower.
    static void AllowDragging(bool allowed);
    /// Whether the present press has moved the view, so that its release is no tap.
    static bool IsDragging();

    void Describe(Fields& fields) override;
    void SetMoveCamera(bool move) { isMove = move; }

private:
    void Start() override;
    void Update() override;

    void Follow(float delta);
    void Glide();

    /// At 1 the world keeps under the finger.
    float _speed = 1;
    float _minPositionY = 0;
    float _maxPositionY = 0;
    Ref<Node> _targetPoint;

    bool isMove = true;
    /// The last step of the drag.
    float positionY = 0;
    /// How far the finger has gone in this press.
    float _travel = 0;
};

}  // namespace ferrowind
