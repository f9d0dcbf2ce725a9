/*
 * Switches a machine's sprites between grey and full colour, where the animation type chooses
 * between the listed renderers and those under the skeleton node.
 */
#include "ui/counters/UnsaturatedEffect.h"

namespace ferrowind {

const ComponentTypes<UnsaturatedEffect> kTypes;

void UnsaturatedEffect::Describe(Fields& fields) {
    fields.Optional("_skeletonAnimation", _skeletonAnimation);
    fields.Optional("_spriteRenderers", _spriteRenderers);
}

void UnsaturatedEffect::Activate(ANIMATION_MACHINE_TYPE type, bool isActive) {
    const auto drain = [isActive](const auto& renderers) {
        for (SpriteRenderer* renderer : renderers) {
            if (renderer) renderer->SetGreyscale(isActive ? 1 : 0);
        }
    };
    if (type == ANIMATION_MACHINE_TYPE::ANIMATOR_ANIMATION) drain(_spriteRenderers);
    if (type == ANIMATION_MACHINE_TYPE::SKELETON_ANIMATION && _skeletonAnimation) {
        // Searched on each call, so sprites added under the skeleton since the last one are
        // included.
        drain(_skeletonAnimation->GetAllInChildren<SpriteRenderer>(true));
    }
}

}  // namespace ferrowind
