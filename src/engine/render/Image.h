#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

NAMED_ENUM(Fill, none, horizontal, vertical, radial)
NAMED_ENUM(FillOrigin, usual, left, right, bottom, top)

/// Fills its node's rectangle with a sprite, in nine slices if the sprite has borders, or with a flat colour.
/// A node that has no size takes the sprite's.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    /// Gives the node the size at which the sprite was drawn.
    void SetNativeSize();
    void SetKeepAspect(bool keep) { _keepAspect = keep; }

    /// The usual origin is the left, the bottom, or for a radial fill the top.
    void SetFill(Fill fill, FillOrigin origin = FillOrigin::usual);
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    void OnCreate() override;
    void SizeIfEmpty();
    Rect Frame(const Rect& nodeRect) const;
    /// The fractions of the frame that a straight fill covers.
    Rect FilledPart() const;

    Sprite _sprite;
    bool _keepAspect = false;
    bool _additive = false;
    float _borderScale = 1;
    Fill _fill = Fill::none;
    FillOrigin _fillOrigin = FillOrigin::usual;
    float _fillAmount = 1;
    bool _clockwise = true;
};

namespace Tweens {

/// Fills or empties the image from its fill amount now.
Tween Fill(Image& image, float to, float duration);

}  // namespace Tweens
}  // namespace ferrowind
