#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace ferrowind {

/// How a machine's view is animated.
NAMED_ENUM(ANIMATION_MACHINE_TYPE, NONE = 0, SKELETON_ANIMATION = 1, ANIMATOR_ANIMATION = 2)

/// Drains the colour from a machine that has run out of energy.
class UnsaturatedEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Everything at and below the skeleton's node goes grey.
    void Initialize(Node& skeleton) { _skeletonAnimation = skeleton; }
    void Initialize(std::vector<Ref<SpriteRenderer>> spriteRenderers) { _spriteRenderers = std::move(spriteRenderers); }

    void Activate(ANIMATION_MACHINE_TYPE type, bool isActive);

private:
    Ref<Node> _skeletonAnimation;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

}  // namespace ferrowind
