#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

NAMED_ENUM(ANIMATION_PREMIUM_SHOP, FLY_MONEY = 1, GOLD_DRONE = 2, VIP_MAN = 3)

/// Keeps a picture of the shop moving: a banknote flutters down, the drone hovers, the VIP badge rocks.
class PremiumDialogAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void FlyMoney();
    Tween Swing(float offset, float degrees, float seconds) const;

    ANIMATION_PREMIUM_SHOP _animationPremiumShop = ANIMATION_PREMIUM_SHOP::FLY_MONEY;
    Ease _flyMoney = Ease::InOutSine;
    /// Of a whole fall, or of one way of the other motions.
    float _time = 1;
    Ref<Node> _moveObject;
    float leftRightFly = 60;

    /// Local, so that it holds while the list scrolls.
    Vec2 _startPositionMoney{};
};

/// Drags its node up and down with the finger, between the world heights 0 and `_maxPositionY`.
class SwipeWindow final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    void Drag(float fingerMovement);
    void Release();
    /// Whether the node is out of bounds and the last movement points back in.
    bool IsReturning() const;
    void ReturnToBounds(float seconds, Ease ease);

    float _maxPositionY = 0;
    float _speed = 1;

    /// The node's last step.
    float positionY = 0;
    /// The finger's last movement.
    float delta = 0;
};

}  // namespace ferrowind
