/*
 * Shows a machine's cycle as a radial fill and hands the product over when the fill is complete.
 * FillingProduct runs a tween that ends in Activate, which goes on through Take to the machine's
 * ProductTake. A pointer that enters the button calls Take as well, without waiting for the tween.
 * A second component gives its node a looping squash.
 */
#include "machines/production/TakeProductButton.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "machines/production/MiningMachine.h"
#include "state/setups/SceneIconsSetup.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {

const ComponentTypes<TakeProductButton, TakeButtonEffect, ProductPlace, TakeMoneyButton> kTypes;

void TakeProductButton::Describe(Fields& fields) {
    fields.Required("_productIcon", _productIcon);
    fields.Required("_productIconBackground", _productIconBackground);
    fields.Optional("_ring", _ring);
}

void TakeProductButton::Initialize(MiningMachine& mainMachineController) {
    _mainMachineController = mainMachineController;
    const Sprite icon = Setup<SceneIconsSetup>::Get().GetSceneIcon(GameUtils::CurrentLocation);
    _productIcon->SetSprite(icon);
    _productIconBackground->SetSprite(icon);
}

// The fill starts at the share already done: 3 seconds of 12 begin at 0.25 and reach 1 in the
// other 9. The ease is linear, so that a resumed fill stands where an unbroken one would. The full
// time must be above 0.
void TakeProductButton::FillingProduct(float elapsed, float fullTime) {
    _tweenFillingProduct.Kill();
    const float done = elapsed / fullTime;
    SetRadial(done);
    _tweenFillingProduct = Tweens::Float(this, done, 1, fullTime - elapsed, [this](float value) { SetRadial(value); });
    _tweenFillingProduct.SetEase(Ease::Linear).OnComplete([this] { Activate(); });
}

void TakeProductButton::SetRadial(float normalizedValue) {
    _productIcon->SetFillAmount(normalizedValue);
    if (_ring) _ring->SetFillAmount(normalizedValue);
}

void TakeProductButton::Activate() {
    SetRadial(1);
    Require<BoxCollider>().SetEnabled(true);
    // Take empties the fill and turns the collider off again, so neither setting above outlasts
    // this call.
    Take();
}

void TakeProductButton::Deactivate() {
    _tweenFillingProduct.Kill();
    SetRadial(0);
    Require<BoxCollider>().SetEnabled(false);
}

void TakeProductButton::Take() {
    // Emptied before the machine is told, as a filling that started during ProductTake would
    // otherwise be killed here.
    Deactivate();
    if (_mainMachineController) _mainMachineController->ProductTake();
}

void TakeProductButton::SetFullRadial() {
    Activate();
    SetRadial(1);
}

Vec2 TakeProductButton::GetProductIconScale() const {
    return _productIcon->GetNode().WorldScale();
}

void TakeButtonEffect::Describe(Fields& fields) {
    fields.Optional("_amplitude", _amplitude);
    fields.Optional("_duration", _duration);
    fields.Optional("_easeMove", _easeMove);
}

void TakeButtonEffect::OnCreate() {
    startPos = GetNode().LocalPosition();
    startScale = GetNode().Scale();
}

void TakeButtonEffect::OnEnable() {
    // Each pose is worked out from the stored start, so loops do not add up. With an amplitude of
    // 0.05 the node sinks, widens and flattens by at most 0.025.
    const auto squash = [this](float depth) {
        GetNode().SetLocalPosition(startPos - Vec2{0, depth});
        GetNode().SetScale(startScale + Vec2{depth, -depth});
    };
    _sequence = Sequence(this)
                    .Append(Tweens::Float(this, 0, _amplitude / 2, _duration, squash).SetEase(_easeMove))
                    .Append(Tweens::Float(this, _amplitude / 2, 0, _duration, squash).SetEase(_easeMove))
                    .SetLoops(kForever);
}

void TakeButtonEffect::OnDisable() {
    _sequence.Kill();
    // Puts the node back at rest, as the kill can stop it in the middle of a squash.
    GetNode().SetLocalPosition(startPos);
    GetNode().SetScale(startScale);
}

}  // namespace ferrowind
