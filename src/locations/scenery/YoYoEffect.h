#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace ferrowind {

/// While enabled, bobs its node up and down, and can swell and fade it in the same rhythm.
class YoYoEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From now on a click on the node's button, if it has one, ends the effect.
    void DisableByClick();

private:
    void OnEnable() override;
    void OnDisable() override { GetNode().SetScale(1); }
    void Play();

    float _amplitude = 0.05f;
    float _delay = 0;
    float _duration = 3;
    /// Of the whole, and only with `_withAlpha`.
    Ease _ease = Ease::Linear;
    Ease _easeMove = Ease::InOutSine;
    float _endAlpha = 0;
    float _maxScale = 1;
    bool _reversed = false;
    bool _withAlpha = false;
    bool _withScale = false;
};

}  // namespace ferrowind
