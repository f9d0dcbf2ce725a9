#pragma once

#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/tween/Ease.h"

namespace ferrowind {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Refers to a running tween. Dropping it changes nothing, and an empty or ended one ignores every call.
///
/// Tweens advance in the order they were made, first in the next frame. One ends silently with its target.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad by default; linear for a sequence, where it bends the time of the whole.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Before the first loop only.
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all; each leg of a yoyo counts.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Runs whatever the time scale.
    Tween SetUnscaled() const;
    /// Also ends with this. Needed when a callback uses something other than the target.
    Tween SetOwner(Lifetime owner) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    /// Neither completed nor killed.
    bool Active() const;
    void SetPaused(bool paused) const;
    /// It stays where it is and never completes.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween ignores it.
    void Complete() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

/// Plays other tweens on one timeline. A member reads its start value when its turn comes and stops writing when it is
/// over. Give a member its settings before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// `owner` also counts as its target for `Tweens::Kill`.
    explicit Sequence(Lifetime owner);

    /// After everything so far.
    Sequence Append(const Tween& member) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& member) const;
    Sequence Insert(float at, const Tween& member) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float at, Action action) const;
};

namespace Tweens {

/// Writes the tweened value for an eased progress, which runs from 0 to 1.
using Writer = std::function<void(float progress)>;

/// The tween that all others are made of. `begin` runs when it is about to write for the first time, and is told
/// whether the tween is relative.
Tween Make(Lifetime target, float duration, std::function<Writer(bool relative)> begin);

/// Kills every tween of the target. One inside a sequence is left to its sequence.
void Kill(Lifetime target);
void KillAll();
bool IsTweening(Lifetime target);

/// For the frame loop.
void Update();

}  // namespace Tweens
}  // namespace ferrowind
