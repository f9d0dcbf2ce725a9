#include "core/bus/Messenger.h"

#include <map>

namespace ferrowind::Messenger {
namespace {

struct Channel {
    Event<> plain;
    Event<Bundle> withBundle;
};

Channel& ChannelOf(MessengerKeys key) {
    static std::map<MessengerKeys, Channel> channels;
    return channels[key];
}

}  // namespace

void AddListener(MessengerKeys eventType, Lifetime owner, BroadcastHandler callback) {
    ChannelOf(eventType).plain.Add(owner, std::move(callback));
}

void AddListener(MessengerKeys eventType, Lifetime owner, BroadcastBundleHandler callback) {
    ChannelOf(eventType).withBundle.Add(owner, std::move(callback));
}

void RemoveListener(MessengerKeys eventType, Lifetime owner) {
    Channel& channel = ChannelOf(eventType);
    channel.plain.Remove(owner);
    channel.withBundle.Remove(owner);
}

void Broadcast(MessengerKeys eventType, const Bundle& bundle) {
    const Channel& channel = ChannelOf(eventType);
    channel.plain();
    channel.withBundle(bundle);
}

}  // namespace ferrowind::Messenger
