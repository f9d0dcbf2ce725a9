#include "core/bus/Messenger.h"

#include <map>

namespace ferrowind::Messenger {
namespace {

/// Made on first use, so that listening works from anywhere, and kept until the process ends. A lookup by value makes
/// two names of one value one channel.
struct Handlers {
    std::map<MessengerKeys, Event<>> BROADCAST_HANDLERS;
    std::map<MessengerKeys, Event<Bundle>> BROADCAST_BUNDLE_HANDLERS;
};

Handlers& Bus() {
    static Handlers handlers;
    return handlers;
}

template <class Chains, class... Args>
void Deliver(const Chains& handlers, MessengerKeys eventType, const Args&... args) {
    const auto entry = handlers.find(eventType);
    if (entry != handlers.end()) entry->second(args...);
}

template <class Chains>
void RemoveFrom(Chains& handlers, MessengerKeys eventType, Lifetime owner) {
    const auto entry = handlers.find(eventType);
    if (entry != handlers.end()) entry->second.Remove(owner);
}

}  // namespace

void AddListener(MessengerKeys eventType, Lifetime owner, BroadcastHandler callback) {
    Bus().BROADCAST_HANDLERS[eventType].Add(owner, std::move(callback));
}

void AddListener(MessengerKeys eventType, Lifetime owner, BroadcastBundleHandler callback) {
    Bus().BROADCAST_BUNDLE_HANDLERS[eventType].Add(owner, std::move(callback));
}

void RemoveListener(MessengerKeys eventType, Lifetime owner) {
    RemoveFrom(Bus().BROADCAST_HANDLERS, eventType, owner);
    RemoveFrom(Bus().BROADCAST_BUNDLE_HANDLERS, eventType, owner);
}

void Broadcast(MessengerKeys eventType, const Bundle& bundle) {
    Deliver(Bus().BROADCAST_HANDLERS, eventType);
    Deliver(Bus().BROADCAST_BUNDLE_HANDLERS, eventType, bundle);
}

}  // namespace ferrowind::Messenger
