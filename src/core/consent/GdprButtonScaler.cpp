/*
 * Answers pointer presses with a short scale bounce and a fade of the button's canvas group. Press
 * and release share one routine and differ only in the alpha and scale they settle on.
 */
#include "engine/input/PointerHandler.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {

/// Dims and bounces a button of the consent view while it is pressed.
class GdprButtonScaler final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields.Required("_buttonCanvasGroup", _buttonCanvasGroup); }

private:
    static constexpr float kPressedAlpha = 0.75f;
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kBounceScale = 0.95f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kSnapSeconds = 0.05f;
    static constexpr float kBounceSeconds = 0.1f;

    void OnPointerDown(const PointerEvent&) override { Settle(kPressedAlpha, kPressedScale); }
    void OnPointerUp(const PointerEvent&) override { Settle(1, 1); }

    // A press scales to 0.9 in 0.05 s, to 0.95 in 0.1 s and back to 0.9 in 0.1 s, 0.25 s in all,
    // which is as long as the fade inserted at 0.
    void Settle(float alpha, float scale) {
        // A quick release would otherwise leave the press animation running against the new one.
        Tweens::Kill(this);
        Sequence(this)
            .Append(Tweens::Scale(GetNode(), scale, kSnapSeconds))
            .Append(Tweens::Scale(GetNode(), kBounceScale, kBounceSeconds))
            .Append(Tweens::Scale(GetNode(), scale, kBounceSeconds))
            .Insert(0, Tweens::Fade(*_buttonCanvasGroup, alpha, kFadeSeconds));
    }

    Ref<CanvasGroup> _buttonCanvasGroup;
};

namespace {
const ComponentTypes<GdprButtonScaler> kTypes;
}  // namespace

}  // namespace ferrowind
