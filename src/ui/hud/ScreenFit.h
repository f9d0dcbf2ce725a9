#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

/// Gives the canvas of its node more height on a screen that is taller than 9:16. The canvas draws in screen pixels,
/// so its node keeps a scale of 1.
class CanvasResizer final : public Component {
public:
    static constexpr float BaseCanvasWidth = 720;
    static constexpr float BaseCanvasHeight = 1280;
    static constexpr float BaseScreenRatio = BaseCanvasHeight / BaseCanvasWidth;

    static Vec2 ReferenceSize(Vec2 screen);

private:
    void OnCreate() override;
    void Fit();
};

/// Centres its node and moves it down, out from under a notch.
class SafeAreaTopResizer final : public Component {
public:
    /// Upward, so never above 0.
    static float Shift(std::string_view deviceModel, float topInset);

private:
    void Start() override;
};

/// Shrinks two rows alike whenever they would meet. They are siblings, and each has its pivot at its outer end.
class FacingRows final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<Node> _left;
    Ref<Node> _right;
};

/// Moves the place where the bonus offers stop up beside the right row whenever the gap between the two rows holds
/// an offer, shrunk a little if need be, so that it hides the sky rather than the top row of machines; otherwise
/// leaves it under the right row. The offers are alike in size.
class OfferBerth final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Node> _berth;
    Ref<Node> _left;
    Ref<Node> _right;
    std::vector<Ref<Node>> _offers;
    Vec2 _underRow;
};

}  // namespace ferrowind
