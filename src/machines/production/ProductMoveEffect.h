#pragma once

#include "engine/scene/Component.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

class Sequence;
class SpriteRenderer;

/// The flight of a taken product to the HUD. It credits nothing: it rolls the counter, announces the change, and
/// destroys its node.
class ProductMoveEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Call it once, on a fresh copy, and credit `countValue` to the wallet without a broadcast.
    void MoveProduct(PRODUCT_TYPE type, double countValue, Vec2 initialScale);

private:
    void OnCreate() override;

    Node& ShowCopyOf(const Node& icon);
    void FlySingle(Node& icon);
    /// Under the x2 multiplier the icon swells and bursts in two.
    void FlyDouble(Node& icon);
    void Burst(Node& icon);
    Sequence FlyHalf(Node& icon, float drift, float seconds);
    /// Makes this flight the one that tells the game.
    void ReportArrival(const Sequence& flight, float seconds);

    void UpdateProductCounter() const;
    void PulseCounter() const;
    void UpdateTasks() const;
    void Finish();

    Ref<SpriteRenderer> _iconProductMachine;
    Ref<Node> _explosion;
    /// Seconds of the longest flight.
    float _time = 1;
    double _currentValue = 0;
    PRODUCT_TYPE _productType{};
    Ref<Node> _counter;
};

}  // namespace ferrowind
