#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "state/boosts/BoostTypes.h"

namespace ferrowind {

class Button;
class Image;
class Label;

/// Offers a bonus for a video. An offer slides in from beyond the edge for a few seconds; the kind
/// `EXTRA_MACHINE_IN_SCENE` instead stays over its machine, and has a `CountdownTimer` for its cool-down.
class BonusButtonActivate final : public Component {
public:
    /// Whether the bonus runs or is still cooling down.
    static bool IsActivateBonus(BONUSES bonus);
    /// Has the button over the extra machine, if the scene has one, look at its cool-down again.
    static void RefreshSceneButton();

    void Describe(Fields& fields) override;

    BONUSES GetBonusType() const { return _bonusType; }
    void MoveInSceneButton();
    void ActivateBonus();

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { _slide.Kill(); }

    bool StaysInScene() const { return _bonusType == BONUSES::EXTRA_MACHINE_IN_SCENE; }
    void DrawMoneyBonus();
    void MoveBackButton();
    void Rest();
    void CheckTypeAndStateButton();
    void CheckCoolDown();
    void UpdateViewButton();

    BONUSES _bonusType = BONUSES::NONE;
    /// Shown only by the scene's button. An offer is tapped through the `Button` of its own node.
    Ref<Button> _buttonActivate;
    Ref<Image> _fillImage;
    Ref<Node> _iconBonus;
    Ref<Image> _icoAds;
    Sprite _spriteAds;
    Sprite _spriteTicket;
    Ref<Label> _nameBonus;

    /// Anchored, so that it follows a resize.
    Vec2 _startPosition{};
    Tween _slide;
    Tween _stay;
};

}  // namespace ferrowind
