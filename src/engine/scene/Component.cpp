/*
 * Keeps a component's hooks in step with two switches, its own and its node's, and maps type names
 * to factories. `SetEnabled`, attaching and node activation lead to `Sync`, which compares the
 * wanted state with the current one and runs only the hooks for the difference. Starts and
 * removals are queued with `Scene`.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

// Built on first use, since registrations run from constructors of constants in other files, whose
// order is not fixed.
StringMap<ComponentFactory>& Factories() {
    static StringMap<ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) Sync();
}

void Component::RemoveFromNode() {
    Scene::Condemn(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, CancellationToken token) {
    if (!_node->Active()) return {};
    return Routines::Start(_routines.Token(), std::move(routine), token);
}

RoutineHandle Component::After(float seconds, Action action) const {
    return Timers::After(_timers.Token(), seconds, std::move(action));
}

RoutineHandle Component::Every(float firstAfter, float interval, Action action) const {
    return Timers::Every(_timers.Token(), firstAfter, interval, std::move(action));
}

void Component::Sync() {
    if (!_node->Active()) StopAllRoutines();
    if (_node->Active() && !_created && !_destroyed) {
        // Set before the hook, because `OnCreate` may call `SetEnabled` and so re-enter `Sync`.
        _created = true;
        Log::Guard([this] { OnCreate(); });
    }

    const bool shouldRun = _enabled && !_destroyed && _node->Active();
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (shouldRun) {
        // Repeated at each enabling until `Start` has run, so one switched off before its start
        // gets another chance.
        if (!_started) Scene::QueueStart(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        _whileEnabled.Renew();
        Log::Guard([this] { OnDisable(); });
    }
}

void RegisterComponentType(const std::type_info& type, ComponentFactory factory) {
    if (!Factories().emplace(TypeName(type), factory).second) {
        throw std::logic_error("Two components are called " + TypeName(type));
    }
}

std::unique_ptr<Component> MakeComponent(std::string_view typeName) {
    const auto found = Factories().find(typeName);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace ferrowind
