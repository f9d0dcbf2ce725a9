#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"

namespace ferrowind {

using Action = std::function<void()>;

/// A list of listeners, called in the order they were added. Delivery is synchronous and re-entrant, and goes to the
/// listeners that were there when it began, less those whose owner has ended. An error in one ends the delivery.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Lifetime owner, Handler handler) {
        auto listeners = Without([](const Listener&) { return false; });
        listeners->push_back({owner, std::move(handler)});
        _listeners = std::move(listeners);
    }

    /// Removes every listener that was added with this owner.
    void Remove(Lifetime owner) {
        _listeners = Without([owner](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { _listeners.reset(); }

    void operator()(Args... args) const {
        const auto snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.Alive()) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Lifetime owner;
        Handler handler;
    };

    /// A copy of the list, less the ended listeners and the unwanted ones.
    template <class Predicate>
    std::shared_ptr<std::vector<Listener>> Without(Predicate unwanted) const {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (!_listeners) return kept;
        for (const Listener& listener : *_listeners) {
            if (listener.owner.Alive() && !unwanted(listener)) kept->push_back(listener);
        }
        return kept;
    }

    std::shared_ptr<const std::vector<Listener>> _listeners;
};

extern template class Event<>;

}  // namespace ferrowind
