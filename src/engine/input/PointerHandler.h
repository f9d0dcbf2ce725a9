#pragma once

#include "engine/base/Geometry.h"

namespace ferrowind {

/// Positions and distances are in the world.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// Since the last event.
    Vec2 delta{};
    /// Of the wheel; positive toward the start of a list.
    float notches = 0;
    /// On a release: the finger is still down, but a drag further up, such as a list's, has taken the press away.
    /// Whatever acts on a release should only restore its look.
    bool cancelled = false;
};

/// Makes a component hear the pointer: within its node's rectangle under a canvas, and through a `BoxCollider` in the
/// world. An event goes to the nearest node, from the one that was hit upward, on which a running component overrides
/// its hook. A component that stops running in the middle of a press hears no more of it.
///
///     class Lever final : public Component, public PointerHandler {
///         void OnPointerClick(const PointerEvent&) override { Pull(); }
///     };
class PointerHandler {
public:
    using Hook = void (PointerHandler::*)(const PointerEvent&);

    virtual void OnPointerDown(const PointerEvent&) { PassOn(); }
    /// Goes to what took the press, wherever the finger is by then.
    virtual void OnPointerUp(const PointerEvent&) { PassOn(); }
    /// Follows a release over the node that was pressed, unless the press became a drag.
    virtual void OnPointerClick(const PointerEvent&) { PassOn(); }
    /// The finger has landed on or slid onto the node. Every node above the hit one hears this too.
    virtual void OnPointerEnter(const PointerEvent&) { PassOn(); }
    virtual void OnPointerExit(const PointerEvent&) { PassOn(); }
    virtual void OnBeginDrag(const PointerEvent&) { PassOn(); }
    virtual void OnDrag(const PointerEvent&) { PassOn(); }
    virtual void OnEndDrag(const PointerEvent&) { PassOn(); }
    virtual void OnScroll(const PointerEvent&) { PassOn(); }

    /// While false the handler counts as absent.
    virtual bool TakesPresses() const { return true; }
    /// Widens the node's rectangle on every side, in canvas pixels.
    virtual float HitPadding() const { return 0; }
    /// Cuts a hole in the node's rectangle, for all its handlers. The point is in the node's own space.
    virtual bool LetsThrough(Vec2 /*point*/) const { return false; }

    /// Runs a hook, and tells whether it took the event.
    bool Offer(Hook hook, const PointerEvent& event) {
        _passedOn = false;
        (this->*hook)(event);
        return !_passedOn;
    }

protected:
    ~PointerHandler() = default;

    /// From inside a hook: leaves this event to the nodes further up.
    void PassOn() { _passedOn = true; }

private:
    bool _passedOn = false;
};

}  // namespace ferrowind
