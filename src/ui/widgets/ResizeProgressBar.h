#pragma once

#include "engine/render/Image.h"

namespace ferrowind {

/// The edge that stays, or a way of filling the image.
NAMED_ENUM(BarDirection, Left, Right, Top, Bot, Radial, RadialDegrees)

/// Shows a progress by resizing or filling an image whose pivot is its centre.
class ResizeProgressBar final : public Component {
public:
    using Direction = BarDirection;

    void Describe(Fields& fields) override;

    void SetProgress(float progress);

private:
    void OnCreate() override;
    /// `edge` is the unit vector toward the edge that stays.
    void Resize(Vec2 edge, float progress);

    Direction _direction = Direction::Left;
    Ref<Image> _progressImage;
    /// Despite the name, the percentage of the image that a full bar fills.
    float _maxDegrees = 100;
    Vec2 _initPosition{};
    Vec2 _initSize{};
};

}  // namespace ferrowind
