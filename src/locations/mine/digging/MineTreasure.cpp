/*
 * Carries a mined prize from its slot to the cart and lands its credit there. Setup picks the
 * picture, rolls the amount and attaches a PendingCredit with two ways to pay the same prize, with
 * and without a dialog. Entering the trigger tagged as the cart's mouth, or a direct call, starts
 * MovePrize, whose flight ends in UpdateToTargetBehavior. Setup must run before the flight ends,
 * since the landing uses the credit it stores.
 */
#include "locations/mine/digging/MineTreasure.h"

#include <algorithm>
#include <cmath>

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/laboratory/HologramAddController.h"
#include "locations/mine/PendingCredit.h"
#include "locations/mine/digging/MineRules.h"
#include "state/chests/ChestUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/flights/AnimationSource.h"

namespace ferrowind {
namespace {

const ComponentTypes<MineTreasure> kTypes;

constexpr std::string_view kCartMouthTag = "mineGame";
constexpr float kClinkVolume = 0.4f;
constexpr float kLegSeconds = 0.5f;
constexpr float kMidwayScale = 2;
constexpr float kLandingScale = kMidwayScale * 0.4f;
constexpr float kCartScale = 0.85f;
constexpr float kDroppedY = -0.25f;
constexpr float kDropSeconds = 0.3f;

// Chests and drawings ignore `amount`: a chest ground adds one chest, a drawing one random part. A
// ground that is no prize pays nothing. Only the drawing looks at `withDialog`, and only its
// dialog looks for a controller in the scene.
void AppendMinedPrize(GroundType prize, float amount, bool withDialog) {
    switch (prize) {
        case GroundType::PRODUCT_A: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, amount, false);
        case GroundType::PRODUCT_B: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_B, amount, false);
        case GroundType::PRODUCT_C: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_C, amount, false);
        case GroundType::PRODUCT_D: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_D, amount, false);
        case GroundType::NORMAL_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::NORMAL, 1);
        case GroundType::UNIQUE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::UNIQUE, 1);
        case GroundType::RARE_CHEST: return ChestUtils::AppendChests(CHEST_TYPE::RARE, 1);
        case GroundType::DRAWING:
            if (!withDialog) return HologramAddController::AddRandomPartWithoutDialog();
            return Ref(Scene::Find<HologramAddController>())->AddRandomPart();
        default: return;
    }
}

}  // namespace

void MineTreasure::Describe(Fields& fields) {
    fields.Required("_spriteRenderer", _spriteRenderer);
    fields.Required("_value", _value);
    fields.Optional("_maxSpriteSize", _maxSpriteSize);
    fields.Required("_landingEffect", _landingEffect);
}

void MineTreasure::OnCreate() {
    Require<TriggerSensor>().OnEnter.Add(this, [this](const BoxCollider& trigger) {
        if (trigger.GetNode().Tag() != kCartMouthTag) return;
        if (Context::SoundPlayer) Context::SoundPlayer->PlaySound("click", MasterMixerGroup::SFXCONST, kClinkVolume);
        MovePrize();
    });
}

void MineTreasure::Setup(GroundType ground) {
    // The cast relies on a prize having the same number in GroundType and REWARD_TYPE; renumbering
    // one enum alone would show the wrong picture.
    _spriteRenderer->SetSprite(ferrowind::Setup<AnimatingTemplates>()->GetSprite(static_cast<REWARD_TYPE>(ground)));
    SetupScale();
    const float amount = MineRules::RollPrizeAmount(ground);
    // The label drops the fraction while the credit keeps it: a roll of 2.7 is shown as 2 and
    // credited as 2.7. A roll of 1 or less shows no text.
    _value->SetText(amount > 1 ? "X" + TextUtils::FormatShort(std::trunc(amount)) : "");
    _credit = GetNode().Add<PendingCredit>([=] { AppendMinedPrize(ground, amount, /*withDialog=*/true); },
                                           [=] { AppendMinedPrize(ground, amount, /*withDialog=*/false); });
}

void MineTreasure::SetupScale() {
    if (!_spriteRenderer->GetSprite()) return;
    // The smaller ratio is used on both axes to keep the proportions, and the cap of 1 prevents
    // enlarging. With room for 80 by 80, a 160 by 100 picture gives 0.5 and 0.8, and is scaled to
    // 0.5.
    const Vec2 room = _maxSpriteSize / _spriteRenderer->GetSprite().Size();
    _spriteRenderer->GetNode().SetScale(std::min({room.x, room.y, 1.0f}));
}

void MineTreasure::MovePrize() {
    Node* cart = Scene::FindByTag(kCartTag);
    // The cart is tested first, so a call made while there is none leaves the flag unset and a
    // later call can still start the flight.
    if (!cart || std::exchange(_isFlying, true)) return;
    Node& prize = GetNode();
    // Each Join runs together with the Append before it: the prize grows to 2 on the way to the
    // midpoint, then shrinks to 0.8 on the way to the cart. The cart's position is read once, so
    // the flight does not follow a cart that moves.
    Sequence(this)
        .Append(Tweens::Scale(prize, kMidwayScale, kLegSeconds))
        .Join(Tweens::Move(prize, (prize.Position() + cart->Position()) / 2.0f, kLegSeconds))
        .Append(Tweens::Scale(prize, kLandingScale, kLegSeconds))
        .Join(Tweens::Move(prize, cart->Position(), kLegSeconds))
        .OnComplete([this, cart = Ref(cart)] { UpdateToTargetBehavior(*cart); });
}

void MineTreasure::DropDown() {
    Tweens::LocalMoveY(GetNode(), kDroppedY, kDropSeconds);
}

void MineTreasure::UpdateToTargetBehavior(Node& cart) {
    GetNode().Destroy();
    // Running tweens are killed and the scale is reset first, so when prizes land close together
    // each animation starts from 0.85, not from a half-finished scale.
    Tweens::Kill(&cart);
    cart.SetScale(kCartScale);
    AnimationSource::AnimateMapButton(cart);
    // An inactive cart gets no effect, but the credit below lands either way.
    if (cart.Active()) Instantiate(_landingEffect, cart.Parent(), cart.Position());
    _credit->Land();
}

}  // namespace ferrowind
