#pragma once

#include <map>
#include <typeindex>

#include "engine/base/Event.h"

namespace ferrowind {

/// Carries typed signals, which hold no data, from the game to whoever listens. A signal is served before `Fire`
/// returns, and one that nobody hears is forgotten.
class SignalBus {
public:
    template <class Signal>
    void Fire() {
        Channel<Signal>()();
    }

    template <class Signal>
    void Subscribe(Lifetime owner, Action handler) {
        Channel<Signal>().Add(owner, std::move(handler));
    }

    template <class Signal>
    void TryUnsubscribe(Lifetime owner) {
        Channel<Signal>().Remove(owner);
    }

    template <class Signal>
    Event<>& Channel() {
        return _channels[typeid(Signal)];
    }

private:
    std::map<std::type_index, Event<>> _channels;
};

}  // namespace ferrowind
