/*
 * Keeps the running tweens and moves them on once a frame. `Update` advances each top-level tween,
 * `Seek` turns its time into a loop and a fraction, and `Show` eases that fraction and either
 * writes the value or, for a sequence, passes the time on to its members. A member is driven by
 * its sequence alone, through `parent`. Ending only sets a flag; `ReleaseEnded` removes the tween
 * after the pass, so callbacks may kill tweens or make new ones at any point.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Time.h"

namespace ferrowind {
namespace {

/// Lets sixty frames of a sixtieth add up to a second.
constexpr double kTimeTolerance = 1e-5;

// Shares ownership, so a tween plays on when no handle is left. Members of a sequence stay in here
// until the next `ReleaseEnded`.
std::vector<std::shared_ptr<TweenState>> running;

}  // namespace

struct TweenState {
    struct Member {
        // Includes the member's own delay, which `Insert` adds.
        float at;
        std::shared_ptr<TweenState> tween;
    };

    Lifetime target;
    Lifetime owner;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    Action onStart;
    Action onUpdate;
    Action onLoop;
    Action onComplete;

    // Reads the start value and returns the writer. Empty for a sequence, which leaves `write`
    // empty too and sends `Show` to the members.
    std::function<Tweens::Writer(bool)> begin;
    Tweens::Writer write;

    /// In order of their start.
    std::vector<Member> members;
    // Where `Join` puts its member.
    float lastAppendAt = 0;
    /// The sequence that plays this tween.
    const TweenState* parent = nullptr;

    std::int64_t birthFrame = Time::Frame();
    double elapsed = 0;
    int loopsDone = 0;
    // Not reset by `Rewind`, so later loops reuse the start value read in the first.
    bool started = false;
    /// For a member: at or past its end, or before its start.
    bool finished = false;
    // Set while a member has not been shown since its last rewind; such a member has nothing to
    // put back.
    bool waiting = true;
    bool killed = false;

    bool Alive() const { return !killed && target.Alive() && owner.Alive() && (!parent || parent->Alive()); }

    // All loops together, without the delay. Infinity keeps `Seek` from ever finding an endless
    // tween over.
    double Length() const {
        return loops == kForever ? std::numeric_limits<double>::infinity() : double{duration} * loops;
    }

    void Call(const Action& action) const {
        // A copy, since the callback may replace itself.
        if (action && Alive()) Action{action}();
    }

    /// Shows the moment `time`, counted from the end of the delay.
    void Seek(double time) {
        // The flag is set before `Begin` runs, so a callback that leads back here does not start
        // it twice.
        if (!std::exchange(started, true)) Begin();
        const bool over = time + kTimeTolerance >= Length();
        // With a duration of 0.5 and 3 loops, time 1.2 falls into loop 2, at 0.2 / 0.5 = 0.4 of
        // it. At 1.5 it is over and stays in loop 2, shown at 1.
        const int loopNow = over ? loops - 1 : duration > 0 ? Saturate<int>(time / duration) : 0;
        // Comes before `loopsDone` changes, since showing the end of the old loop depends on that
        // loop's direction. A frame that skips several loops closes only one.
        if (loopNow > loopsDone) CloseLoop(loopNow);
        loopsDone = loopNow;
        const double intoLoop = time - double{duration} * loopNow;
        Show(over || duration <= 0 ? 1 : Clamp01(static_cast<float>(intoLoop / duration)));
        Call(onUpdate);
        // Set after `onUpdate` and before the last two callbacks, in which the tween no longer
        // counts as active.
        finished = over;
        if (!over) return;
        Call(onLoop);
        Call(onComplete);
    }

    void Begin() {
        // Runs before the start value is read, so the callback can still change that value, or
        // kill the tween.
        Call(onStart);
        if (begin && Alive()) write = begin(relative);
    }

    void CloseLoop(int nextLoop) {
        Show(1);
        Call(onLoop);
        // A yoyo that moves on by an odd number of loops turns round where it stands. By an even
        // number it plays in the same direction again, so the members are rewound first.
        if (loop == Loop::Restart || (nextLoop - loopsDone) % 2 == 0) Rewind();
    }

    void Show(float fraction) {
        if (!Alive()) return;
        if (loop == Loop::Yoyo && loopsDone % 2 == 1) fraction = 1 - fraction;
        const float progress = curve.points.empty() ? Evaluate(ease, fraction) : curve.Evaluate(fraction);
        if (write) return write(progress);
        // For a sequence the eased progress is a place on its timeline: 0.5 of a 4 second sequence
        // shows its members at second 2.
        ShowMembers(double{progress} * duration);
    }

    void ShowMembers(double time) {
        // Backwards, so that where two members change the same value, the start value of the
        // earlier one is written last and remains.
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            if (time + kTimeTolerance < member->at) member->tween->Rewind();
        }
        for (std::size_t index = 0; index < members.size() && time + kTimeTolerance >= members[index].at; ++index) {
            TweenState& member = *members[index].tween;
            const double into = time - members[index].at;
            // A member past its end is not written again, which leaves the value to others and
            // does not repeat its callbacks. When time runs back into its length it plays again.
            if (!member.Alive() || (member.finished && into + kTimeTolerance >= member.Length())) continue;
            member.waiting = false;
            // The tolerance can let a member in slightly before its start.
            member.Seek(std::max(into, 0.0));
        }
    }

    /// Puts back the start values, ready to play again.
    void Rewind() {
        for (auto member = members.rbegin(); member != members.rend(); ++member) member->tween->Rewind();
        // A top-level tween needs no write here, as `Seek` shows the new loop right after.
        if (!parent || std::exchange(waiting, true)) return;
        if (write && Alive()) write(0);
        finished = false;
        loopsDone = 0;
    }

    void Advance(double seconds) {
        elapsed += seconds;
        if (elapsed + kTimeTolerance < delay) return;
        Seek(std::max(elapsed - delay, 0.0));
        // Only top-level tweens come through here from `Update`, so a finished member is not
        // killed and can play again in the next loop.
        killed |= finished;
    }

    /// Ends it, and lets go of whatever its callbacks hold.
    void Release() {
        killed = true;
        // A callback may hold a handle to its own tween; clearing the callbacks breaks that circle
        // of shared pointers.
        for (const Member& member : std::exchange(members, {})) member.tween->Release();
        // A handle may outlive the sequence, and this pointer does not own it.
        parent = nullptr;
        begin = {};
        write = {};
        onStart = onUpdate = onLoop = onComplete = {};
    }
};

namespace {

// Every setting passes through here, which is why an empty or killed handle ignores them.
template <class T, class Value>
Tween With(const std::shared_ptr<TweenState>& state, T TweenState::*setting, Value&& value) {
    if (state && !state->killed) (*state).*setting = std::forward<Value>(value);
    return Tween(state);
}

std::shared_ptr<TweenState> StartState(Lifetime target) {
    auto state = running.emplace_back(std::make_shared<TweenState>());
    state->target = target;
    return state;
}

void ReleaseEnded() {
    std::vector<std::shared_ptr<TweenState>> ended;
    std::erase_if(running, [&ended](const auto& tween) {
        // Its sequence holds it now, so it is dropped without being released.
        if (tween->parent) return true;
        if (tween->Alive()) return false;
        ended.push_back(tween);
        return true;
    });
    // Outside the loop above, because destroying what callbacks captured can run code that changes
    // `running`.
    for (const auto& tween : ended) tween->Release();
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(_state, &TweenState::ease, ease);
}

Tween Tween::SetEase(Curve curve) const {
    return With(_state, &TweenState::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(_state, &TweenState::delay, std::max(seconds, 0.0f));
}

Tween Tween::SetLoops(int count, Loop loop) const {
    With(_state, &TweenState::loop, loop);
    // A negative count means endless, and 0 counts as 1.
    return With(_state, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::SetRelative() const {
    return With(_state, &TweenState::relative, true);
}

Tween Tween::SetUnscaled() const {
    return With(_state, &TweenState::unscaled, true);
}

Tween Tween::SetOwner(Lifetime owner) const {
    return With(_state, &TweenState::owner, owner);
}

Tween Tween::OnStart(Action action) const {
    return With(_state, &TweenState::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return With(_state, &TweenState::onUpdate, std::move(action));
}

Tween Tween::OnLoop(Action action) const {
    return With(_state, &TweenState::onLoop, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(_state, &TweenState::onComplete, std::move(action));
}

bool Tween::Active() const {
    return _state && _state->Alive() && !_state->finished;
}

void Tween::SetPaused(bool paused) const {
    With(_state, &TweenState::paused, paused);
}

void Tween::Kill() const {
    With(_state, &TweenState::killed, true);
}

void Tween::Complete() const {
    if (!Active() || _state->loops == kForever) return;
    // A callback may overwrite the handle this was called on; the copy keeps the state alive until
    // `Advance` returns.
    const auto state = _state;
    // Added to the time already elapsed, so it reaches the end from anywhere.
    state->Advance(state->delay + state->Length());
}

Sequence::Sequence(Lifetime owner) : Tween(StartState(owner)) {
    _state->ease = Ease::Linear;
}

Sequence Sequence::Append(const Tween& member) const {
    if (!_state) return *this;
    // After a 1 second member, `Append` of 0.5 seconds starts at 1; a `Join` of 2 seconds then
    // also starts at 1 and moves the end to 3.
    _state->lastAppendAt = _state->duration;
    return Join(member);
}

Sequence Sequence::Join(const Tween& member) const {
    return _state ? Insert(_state->lastAppendAt, member) : *this;
}

Sequence Sequence::Insert(float at, const Tween& member) const {
    // Otherwise the member would go on to play by itself.
    if (!Active()) member.Kill();
    if (!member.Active()) return *this;
    TweenState& added = *member._state;
    if (added.loops == kForever) throw std::logic_error("An endless tween cannot be part of a sequence");
    added.parent = _state.get();
    at += added.delay;
    auto& members = _state->members;
    // After members with the same start, so that the one added later also writes later.
    members.insert(std::ranges::upper_bound(members, at, {}, &TweenState::Member::at), {at, member._state});
    // Measured once, so a later change to the member's duration or loops does not move the end.
    // Inserted at 1 with a delay of 0.5 and two loops of 1 second, it ends at 3.5.
    _state->duration = std::max(_state->duration, at + static_cast<float>(added.Length()));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!_state) return *this;
    // A `Join` after the interval starts together with it.
    _state->lastAppendAt = _state->duration;
    _state->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    // An empty sequence has no length, so it completes as soon as its turn comes.
    return Append(Sequence(kUnowned).OnComplete(std::move(action)));
}

Sequence Sequence::InsertCallback(float at, Action action) const {
    return Insert(at, Sequence(kUnowned).OnComplete(std::move(action)));
}

Tween Tweens::Make(Lifetime target, float duration, std::function<Writer(bool)> begin) {
    const auto state = StartState(target);
    state->duration = duration > 0 ? duration : 0;
    state->begin = std::move(begin);
    return Tween(state);
}

void Tweens::Kill(Lifetime target) {
    // Only marks them, so it can be called from a callback while `Update` walks the list.
    for (const auto& tween : running) tween->killed |= tween->target == target && !tween->parent;
}

void Tweens::KillAll() {
    for (const auto& tween : running) tween->killed = true;
}

bool Tweens::IsTweening(Lifetime target) {
    return std::ranges::any_of(running, [target](const auto& tween) {
        return tween->target == target && !tween->parent && tween->Alive() && !tween->finished;
    });
}

void Tweens::Update() {
    const std::int64_t frame = Time::Frame();
    // The count is taken once, so tweens made by callbacks wait for the next frame. They may also
    // make the vector reallocate, hence an index and not an iterator.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        TweenState& tween = *running[index];
        const float seconds = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (seconds <= 0 || tween.parent || tween.paused || tween.birthFrame == frame || !tween.Alive()) continue;
        try {
            tween.Advance(seconds);
        } catch (const std::exception& error) {
            // A tween whose callback throws ends alone; the others still advance.
            tween.killed = true;
            Log::Error("{}", error.what());
        }
    }
    ReleaseEnded();
}

}  // namespace ferrowind
