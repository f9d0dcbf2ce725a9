#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class MiningMachine;
class SpriteRenderer;

/// The ring beside a machine's bar. It fills over a cycle and then takes the product by itself.
class TakeProductButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Also shows the product of the location on screen. A button without a machine only fills and empties.
    void Initialize(MiningMachine& mainMachineController);

    /// Replaces a running cycle. Both are seconds.
    void FillingProduct(float elapsed, float fullTime);
    bool IsFilling() const { return _tweenFillingProduct.Active(); }
    /// From 0, an empty ring, to 1.
    void SetRadial(float normalizedValue);

    /// The product is ready, and so is taken at once.
    void Activate();
    void Deactivate();
    void Take();
    /// Takes, and leaves the ring full.
    void SetFullRadial();

    /// In the world: the size at which a flight begins.
    Vec2 GetProductIconScale() const;

private:
    void OnDisable() override { _tweenFillingProduct.Kill(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { Take(); }

    Ref<SpriteRenderer> _productIcon;
    Ref<SpriteRenderer> _productIconBackground;
    /// Fills together with the icon.
    Ref<SpriteRenderer> _ring;
    Ref<MiningMachine> _mainMachineController;
    Tween _tweenFillingProduct;
};

/// Keeps a take button breathing.
class TakeButtonEffect final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float _amplitude = 0.05f;
    float _duration = 2;
    Ease _easeMove = Ease::InOutSine;
    Vec2 startPos{};
    Vec2 startScale{};
    Tween _sequence;
};

/// Marks where a machine's product lies, for the trail collector to find.
class ProductPlace final : public Component {
public:
    static constexpr int kLayer = 7;

private:
    void OnEnable() override { GetNode().SetLayer(kLayer); }
};

/// Vanishes when a finger reaches it. No scene places it, so only tests run it: the game's take button is
/// `TakeProductButton`.
class TakeMoneyButton final : public Component, public PointerHandler {
private:
    void OnPointerEnter(const PointerEvent& /*event*/) override { GetNode().SetActive(false); }
    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnPointerUp(const PointerEvent& /*event*/) override {}
};

}  // namespace ferrowind
