/*
 * Flies pooled icons to a target node and tells the caller when they arrive. AnimateObject renews
 * the pool and launches the icons; Launch prepares each one and hands it to an IconPath, whose end
 * returns it to the pool. Normally onComplete runs once, for the last icon, and waits in
 * _callBacks so that a landing and a closing dialog cannot both report it. With FlyInTurns it runs
 * for each landing instead. AnimateMapButton and CommonPulseAnimation only scale an existing node
 * and use no pool.
 */
#include "ui/flights/AnimationSource.h"

#include <algorithm>
#include <array>

#include "core/Context.h"
#include "core/bus/Messenger.h"
#include "core/delay/DelayedCallback.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "ui/dialogs/Dialog.h"
#include "ui/flights/IconPath.h"

namespace ferrowind {
namespace {

const ComponentTypes<AnimationSource> kTypes;

constexpr std::array kPopScales{1.3f, 0.8f, 1.1f, 1.0f};
constexpr float kPopStepSeconds = 0.1f;

constexpr float kUsualPulseDelay = 1.6f;
constexpr int kMostPulses = 6;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseStepSeconds = 0.05f;

// Of 5 icons only index 4 reports, but with FlyInTurns all five do.
bool ReportsArrival(const Flight& flight, int index, int count) {
    return flight.onComplete && (index == count - 1 || flight.animType == AnimationType::FlyInTurns);
}

}  // namespace

AnimationSource::~AnimationSource() {
    // Another source may have taken the slot since, and must not be cleared by this one.
    if (Context::AnimationSource == this) Context::AnimationSource = nullptr;
}

void AnimationSource::OnCreate() {
    Context::AnimationSource = this;
}

void AnimationSource::Start() {
    Messenger::AddListener(MessengerKeys::TRANSFER_OPENED, this, [this] { ClearPool(); });
    Messenger::AddListener(MessengerKeys::LOCATION_VISITS_COUNT_CHANGED, this, [this] { InitPool(); });
}

void AnimationSource::InitPool() {
    // The pool uses the money template for all rewards; MakeIcon then sets the sprite that is
    // wanted.
    _objectsPool.emplace(_templates->GetTemplate(REWARD_TYPE::MONEY));
}

void AnimationSource::ClearPool() {
    if (_objectsPool) _objectsPool->Clear();
}

void AnimationSource::AnimateObject(std::string_view targetTag, const Flight& flight) {
    AnimateObject(Scene::FindByTag(targetTag), flight);
}

void AnimationSource::AnimateObject(Node* target, const Flight& flight) {
    ClearPool();
    InitPool();
    _mainCanvas = Scene::FindByTag("CommonDialogPool");

    const bool canFly = target && _mainCanvas;
    // An amount of 50 with a limit of 10 launches 10 icons. For an amount of zero nothing flies
    // and onComplete does not run.
    const int count = std::min(Saturate<int>(flight.amount), _maxAmount);
    for (int index = 0; index < count; ++index) {
        // Without a target or canvas the arrivals are reported at once, so a caller that waits for
        // them can go on.
        if (canFly) {
            Launch(flight, *target, index, count);
        } else if (ReportsArrival(flight, index, count)) {
            flight.onComplete();
        }
    }
}

void AnimationSource::Launch(const Flight& flight, Node& target, int index, int count) {
    Dialog* dialog = flight.flyOutOfDialog ? nullptr : flight.dialogParent;
    Node& icon = MakeIcon(flight, dialog ? dialog->GetNode() : *_mainCanvas, target.Size() * flight.resizer);
    InitializeItemCallback(icon, flight, index, count);
    // The icon sits inside the dialog, so closing the dialog cuts the flight short and the
    // callback is run now. InvokeItemCallback removes the entry, so a later landing does not run
    // it again.
    if (dialog) dialog->AddHiddenHandler(&icon, [this, &icon](Node&) { InvokeItemCallback(icon); });

    // Each icon of a flight in turns reports its own landing, after it is put away.
    const Action landed = flight.animType == AnimationType::FlyInTurns ? flight.onComplete : nullptr;
    const auto land = [this, &icon, landed] {
        InvokeItemCallback(icon);
        _objectsPool->Free(icon);
        if (landed) landed();
    };
    IconPath(flight, icon, target, *_mainCanvas, index, count, land).Start();
}

void AnimationSource::InitializeItemCallback(Node& icon, const Flight& flight, int index, int count) {
    // Entries of destroyed icons go first. Then this icon's own entry goes, because the pool
    // reuses nodes and an old callback would otherwise fire on the new landing.
    std::erase_if(_callBacks, [](const auto& entry) { return !entry.first; });
    ForgetItemCallback(icon);
    if (flight.onComplete && index == count - 1 && flight.animType != AnimationType::FlyInTurns) {
        _callBacks.emplace_back(&icon, flight.onComplete);
    }
}

void AnimationSource::InvokeItemCallback(const Node& icon) {
    const auto entry = std::ranges::find(_callBacks, &icon, [](const auto& each) { return each.first.Get(); });
    if (entry == _callBacks.end()) return;
    // Taken out and erased before the call, since the callback may start another flight, which
    // changes _callBacks and would invalidate the iterator.
    const Action callback = std::move(entry->second);
    _callBacks.erase(entry);
    callback();
}

void AnimationSource::ForgetItemCallback(const Node& icon) {
    std::erase_if(_callBacks, [&icon](const auto& entry) { return entry.first.Get() == &icon; });
}

Node& AnimationSource::MakeIcon(const Flight& flight, Node& parent, Vec2 size) {
    Node& icon = *_objectsPool->Obtain();
    // A sprite given with the flight wins over the reward's own. If neither exists the image is
    // disabled.
    const Sprite sprite = flight.sprite ? flight.sprite : _templates->GetSprite(flight.objectName);
    auto& image = icon.Require<Image>();
    image.SetSprite(sprite);
    image.SetEnabled(static_cast<bool>(sprite));

    // The parent is set before position, size and scale, so that the change of parent cannot
    // disturb them. Scale 0 keeps the icon unseen at first.
    icon.SetParent(&parent, Keep::Local);
    icon.SetPosition(flight.startPos);
    icon.SetSize(size);
    icon.SetScale(0);
    return icon;
}

void AnimationSource::AnimateMapButton(Node& target, Action onComplete, float delay) {
    const Sequence pop(&target);
    // Each factor applies to the scale at the time of the call, not to the previous step: from 2
    // the button goes to 2.6, 1.6, 2.2 and back to 2, in 0.4 seconds.
    for (const float factor : kPopScales) pop.Append(Tweens::Scale(target, target.Scale() * factor, kPopStepSeconds));
    pop.SetDelay(delay);
    if (onComplete) pop.OnComplete(std::move(onComplete));
}

// A negative delay selects the usual 1.6 seconds, and 10 loops are cut to 6. A pulse goes up to
// 1.4 and down to 1, so the target ends at scale 1 whatever it had before.
void AnimationSource::CommonPulseAnimation(Node* target, int loops, float delay) {
    if (!target) return;
    Context::DelayedCallback->Invoke(target, delay < 0 ? kUsualPulseDelay : delay, [target, loops] {
        Sequence(target)
            .Append(Tweens::Scale(*target, kPulseScale, kPulseStepSeconds))
            .Append(Tweens::Scale(*target, 1, kPulseStepSeconds))
            .SetLoops(std::min(loops, kMostPulses));
    });
}

}  // namespace ferrowind
