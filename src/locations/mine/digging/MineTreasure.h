#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "locations/mine/digging/GroundType.h"

namespace ferrowind {

class Label;
class PendingCredit;
class SpriteRenderer;

/// A prize on its way from a broken slot to the prize cart, where it is credited.
class MineTreasure final : public Component {
public:
    static constexpr std::string_view kCartTag = "mineMini";

    void Describe(Fields& fields) override;

    /// From here on the prize is owed to the player.
    void Setup(GroundType ground);
    /// Does nothing for a prize that is already flying, so passing the cart's mouth cannot start a second flight.
    void MovePrize();
    /// Lowers it to just under its parent.
    void DropDown();

private:
    void OnCreate() override;

    void SetupScale();
    void UpdateToTargetBehavior(Node& cart);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Label> _value;
    /// In pixels; a larger picture is scaled down.
    Vec2 _maxSpriteSize{80, 80};
    Template _landingEffect;

    Ref<PendingCredit> _credit;
    bool _isFlying = false;
};

}  // namespace ferrowind
