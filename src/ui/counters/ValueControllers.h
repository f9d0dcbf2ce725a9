#pragma once

#include "engine/scene/Component.h"
#include "state/wallet/WalletTypes.h"

namespace ferrowind {

class Label;

/// A balance of the wallet on the HUD, in the label of its own node. It jumps when the wallet announces a change, and
/// rolls when a flight brings a reward that was credited silently.
class ValueController : public Component {
public:
    static constexpr float kRollSeconds = 0.25f;

protected:
    void OnCreate() override;

    /// Sets a roll going. Rolls share their two values, so a newer one, or a jump, takes over from one that waits.
    void Roll(double currentValue, double futureValue, float duration, bool plus);
    void Jump(double value);
    void Show(double value);
    virtual void OnRollEnded() {}

private:
    Routine RollBy(double step, float wait, bool plus);

    Ref<Label> _textValue;
    double _currentValue = 0;
    double _futureValue = 0;
};

/// Tagged "moneyCounter".
class MoneyValueController final : public ValueController {
public:
    /// Chinks, and announces `MONEY_CHANGED` when the roll is over.
    void OnAnimationAppendMoney(double currentValue, double futureValue, float duration = kRollSeconds,
                                bool animated = true);
    void RefreshMoneyWithoutAnimation();

private:
    void OnEnable() override;
    void Start() override;
    void OnRollEnded() override;
};

/// Tagged "diamondCounter".
class DiamondValueController final : public ValueController {
public:
    void OnAnimationAppendDiamond(double currentValue, double futureValue, float duration = kRollSeconds,
                                  bool animated = true);
    void RefreshDiamondWithoutAnimation();

private:
    void OnEnable() override;
    void Start() override;
};

/// Tagged "productCounter". Once a second it also credits what the machines of the other locations have made.
class ProductValueController final : public ValueController {
public:
    /// That of the location on screen; `NONE` where there is none.
    static PRODUCT_TYPE ShownProduct();

    void OnAnimationAppendProduct(double currentValue, double futureValue, float duration = kRollSeconds,
                                  bool animated = true, bool plus = true);
    void RefreshText();

private:
    void OnEnable() override;
    void Start() override;
    void UpdateTextAutomaticCollectProduct();
};

}  // namespace ferrowind
