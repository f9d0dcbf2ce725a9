/*
 * Flies copies of a product icon to the HUD counter and tells the game when they arrive.
 * MoveProduct chooses a single arc or, under the x2 multiplier, a hop that bursts into two icons.
 * On either path one flight goes through ReportArrival, which rolls and pulses the counter and
 * then calls Finish. Finish destroys the node and broadcasts the change, so a new path has to end
 * there too.
 */
#include "machines/production/ProductMoveEffect.h"

#include "core/bus/Messenger.h"
#include "engine/content/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "machines/production/CounterFlight.h"
#include "progression/tasks/TasksUtils.h"
#include "state/boosts/MultipliersUtils.h"
#include "state/setups/SceneIconsSetup.h"
#include "state/wallet/GameUtils.h"
#include "ui/counters/ValueControllers.h"
#include "ui/widgets/IconEffects.h"

namespace ferrowind {
namespace {

const ComponentTypes<ProductMoveEffect> kTypes;

// A product without a row here still gets the general PRODUCT_CHANGED broadcast, but no task
// update.
constexpr std::pair<PRODUCT_TYPE, TASK_TYPE> kCollectionTasks[] = {
    {PRODUCT_TYPE::PRODUCT_A, TASK_TYPE::GET_PRODUCT_A},
    {PRODUCT_TYPE::PRODUCT_B, TASK_TYPE::GET_PRODUCT_B},
    {PRODUCT_TYPE::PRODUCT_C, TASK_TYPE::GET_PRODUCT_C},
    {PRODUCT_TYPE::PRODUCT_D, TASK_TYPE::GET_PRODUCT_D},
};

/// Seconds before the arrival.
constexpr float kRollLead = 0.085f;
// Smaller than the roll's lead, so the pulse follows the roll by 0.035 s.
constexpr float kPulseLead = 0.05f;

constexpr float kHopSeconds = 0.1f;
constexpr float kSwellBeforeBurst = 1.5f;
/// How far to the right of the counter each half of a burst drifts.
constexpr float kNearDrift = -0.7f;
constexpr float kFarDrift = 3;

}  // namespace

void ProductMoveEffect::Describe(Fields& fields) {
    fields.Required("_iconProductMachine", _iconProductMachine);
    fields.Required("_explosion", _explosion);
    fields.Optional("_time", _time);
}

void ProductMoveEffect::OnCreate() {
    _counter = CounterFlight::FindCounter();
    // This icon stays hidden and serves as the pattern; the flights move copies of it.
    _iconProductMachine->GetNode().SetActive(false);
}

void ProductMoveEffect::MoveProduct(PRODUCT_TYPE type, double countValue, Vec2 initialScale) {
    // Both values are stored before the early return, since Finish needs the product type there
    // too.
    _currentValue = countValue;
    _productType = type;
    if (!_counter) {
        // Put off rather than called directly, because FlyAndCredit credits the wallet only after
        // this method returns, and the broadcast in Finish should find the new balance.
        After(0, [this] { Finish(); });
        return;
    }
    // The sprite and scale are set before the copy is made, so that the copy starts with them.
    _iconProductMachine->SetSprite(Setup<SceneIconsSetup>::Get().GetProductIcon(type));
    _iconProductMachine->GetNode().SetScale(initialScale);
    _explosion->SetScale(initialScale);
    Node& icon = ShowCopyOf(_iconProductMachine->GetNode());
    if (MultipliersUtils::IsMultiplierActive(MULTIPLIERS_TYPE::MULTIPLIER_X2)) return FlyDouble(icon);
    FlySingle(icon);
}

Node& ProductMoveEffect::ShowCopyOf(const Node& icon) {
    Node& copy = Instantiate(icon, &GetNode());
    // Both callers hide the source before it is copied, so the copy is switched on explicitly.
    copy.SetActive(true);
    return copy;
}

void ProductMoveEffect::FlySingle(Node& icon) {
    const float seconds = CounterFlight::Seconds(icon, *_counter, _time);
    // The flight and its report get the same duration, because the callbacks are placed by
    // counting back from it.
    ReportArrival(CounterFlight::Arc(icon, *_counter, seconds), seconds);
}

void ProductMoveEffect::FlyDouble(Node& icon) {
    // The sequence lasts as long as its longer tween: with `_time` 1 the hop is over at 0.1 s and
    // the burst comes at 0.5 s.
    Sequence(&icon)
        .Insert(0, Tweens::Move(icon, {0, 1}, kHopSeconds).SetRelative())
        .Insert(0, Tweens::Scale(icon, icon.Scale() * kSwellBeforeBurst, _time / 2))
        .SetEase(Ease::InSine)
        .OnComplete([this, &icon] { Burst(icon); });
}

void ProductMoveEffect::Burst(Node& icon) {
    // The counter is tested again because it may have gone during the swell. Finish still
    // announces the product.
    if (!_counter) return Finish();
    icon.SetActive(false);
    _explosion->SetPosition(icon.Position());
    _explosion->SetActive(true);
    const float seconds = CounterFlight::Seconds(icon, *_counter, _time);
    // Only this half reports. If both did, Finish would run twice and the broadcasts would be
    // doubled.
    ReportArrival(FlyHalf(ShowCopyOf(icon), kNearDrift, seconds), seconds);
    FlyHalf(ShowCopyOf(icon), kFarDrift, seconds);
}

Sequence ProductMoveEffect::FlyHalf(Node& icon, float drift, float seconds) {
    const Vec2 goal = _counter->Position();
    Sequence flight(&icon);
    // The last x move starts at half of `seconds` and takes three quarters of it, so the sequence
    // is 1.25 times as long: for 0.8 s it ends at 1 s, while y reaches the goal at 0.8 s on the
    // sequence's clock.
    flight.Insert(0, Tweens::MoveY(icon, goal.y, seconds))
        .Insert(0, Tweens::MoveX(icon, CounterFlight::Beside(*_counter, drift), seconds / 4))
        .Insert(0, Tweens::Scale(icon, CounterFlight::ArrivalScale(*_counter), seconds / 2))
        .Insert(0, Tweens::Rotate(icon, 0, seconds))
        .Insert(seconds / 2, Tweens::MoveX(icon, goal.x, seconds * 3 / 4))
        .SetEase(Ease::InOutQuad);
    return flight;
}

void ProductMoveEffect::ReportArrival(const Sequence& flight, float seconds) {
    // For 1 s the roll is placed at 0.915 and the pulse at 0.95, both before the completion that
    // destroys this node. `seconds` has to be longer than the roll's lead.
    flight.InsertCallback(seconds - kRollLead, [this] { UpdateProductCounter(); })
        .InsertCallback(seconds - kPulseLead, [this] { PulseCounter(); })
        .OnComplete([this] { Finish(); });
}

void ProductMoveEffect::UpdateProductCounter() const {
    auto* counter = Scene::Find<ProductValueController>();
    if (!counter) return;
    // The wallet was credited at the take, so the balance already includes this product: with 120
    // in the wallet and 20 in flight, the counter rolls from 100 to 120.
    const double balance = std::trunc(GameUtils::GetProduct(_productType));
    // The player may have sold the product while it flew.
    counter->OnAnimationAppendProduct(std::max(balance - _currentValue, 0.0), balance);
}

void ProductMoveEffect::PulseCounter() const {
    // A counter that has gone, or has no ScaleIconEffect, is passed over.
    if (auto* pulse = _counter ? _counter->Get<ScaleIconEffect>() : nullptr) pulse->Animate(1);
}

void ProductMoveEffect::UpdateTasks() const {
    for (const auto& [product, task] : kCollectionTasks) {
        if (product == _productType) TasksUtils::BroadcastUpdate(task);
    }
    Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
}

void ProductMoveEffect::Finish() {
    // UpdateTasks still reads `_productType` after this call, so the order relies on the component
    // outliving Destroy until Finish returns.
    GetNode().Destroy();
    UpdateTasks();
}

}  // namespace ferrowind
