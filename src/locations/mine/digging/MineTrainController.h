#pragma once

#include <array>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

/// The cart in the mine's yard. A tap sends it down the shaft, which opens the digging game.
class MineTrainController final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Out of the shaft.
    void GoTrailToMineFirstPosition();
    /// Into it.
    void GoTrailToMineSecondPosition();

private:
    void Start() override { GoTrailToMineFirstPosition(); }
    void Update() override;
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Node> _mineGame;
    /// The stop outside, and the one inside.
    std::array<Ref<Node>, 2> _minePosition;
    /// The buffer that holds the cart, and its lever.
    std::array<Ref<Node>, 2> _trainComponent;
    std::vector<Ref<Node>> _wheels;

    Sequence _ride;
    bool _isGoingIn = false;
};

}  // namespace ferrowind
