#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// Fits the camera's view to the shape of the screen, and again after every resize. It reads the current location, so
/// the HUD must come before it in the scene.
class CamResizer final : public Component {
public:
    /// Half the width of the view, as a share of `baseWidth`. `aspect` is the screen's height over its width.
    static float WidthFactor(float aspect, bool inDesert);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Fit();

    float baseWidth = 0;
};

}  // namespace ferrowind
