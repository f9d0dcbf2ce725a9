#pragma once

#include <cstdint>

#include "engine/async/Routine.h"
#include "engine/async/Timers.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"

namespace ferrowind {

class Painter;

/// A piece of behaviour on a node.
///
/// `OnCreate` and then `OnEnable` run inside the call that first makes the node active. `Start` runs once, after that
/// call's caller has returned and before the first update or drawing. An error that escapes a hook is logged.
class Component : public Object {
public:
    /// Names the members that content files may set.
    virtual void Describe(Fields& /*fields*/) {}

    Node& GetNode() const { return *_node; }

    /// A component of the same node.
    template <class T>
    T* Get() const {
        return _node->Get<T>();
    }

    template <class T>
    T& Require() const {
        return _node->Require<T>();
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an active node.
    bool Running() const { return _running; }

    /// Ends when the component is next disabled: the owner for listeners added in `OnEnable`.
    Lifetime WhileEnabled() const { return _running ? _whileEnabled.Token() : Lifetime(nullptr); }

    /// Takes this component alone off its node, at the end of the frame.
    void RemoveFromNode();

    /// Runs the routine up to its first wait. It ends when the node is deactivated or `token` is cancelled, and does
    /// not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine, CancellationToken token = {});
    void StopAllRoutines() { _routines.Renew(); }

    /// Timers run on game time, and go on while the node is inactive.
    RoutineHandle After(float seconds, Action action) const;
    RoutineHandle Every(float firstAfter, float interval, Action action) const;
    void CancelTimers() { _timers.Renew(); }

    /// Called for running components as the frame is drawn, parents first. All of a node's components prepare before
    /// any of them draws; `EndDraw` follows the node's children.
    virtual void PrepareDraw(Painter& /*painter*/) {}
    virtual void Draw(Painter& /*painter*/) {}
    virtual void EndDraw(Painter& /*painter*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that goes down in the same frame can still be reached.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Comes before anything is disabled or destroyed.
    virtual void OnQuit() {}
    /// True for the one that must hear of a pause or a quit after all others, which may still write to it.
    virtual bool GoesLast() const { return false; }

private:
    friend class Node;
    friend class Scene;

    // A component that does not override one of these is not asked again.
    virtual void FixedUpdate() { _wantsFixedUpdate = false; }
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    /// Runs the hooks that bring the component in line with its own switch and its node's.
    void Sync();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
    bool _destroyed = false;
    bool _wantsFixedUpdate = true;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    LifetimeSource _whileEnabled;
    LifetimeSource _routines;
    LifetimeSource _timers;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

void RegisterComponentType(const std::type_info& type, ComponentFactory factory);

/// Null for a name that was never registered.
std::unique_ptr<Component> MakeComponent(std::string_view typeName);

/// Lets content files use these components under their class names. One stands in each component's `.cpp` file:
///
///     const ComponentTypes<ExitDialog> kTypes;
template <class... Types>
struct ComponentTypes {
    ComponentTypes() {
        (RegisterComponentType(typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }),
         ...);
    }
};

}  // namespace ferrowind
