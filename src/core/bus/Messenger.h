#pragma once

#include "core/bus/Bundle.h"
#include "core/bus/MessengerKeys.h"
#include "engine/base/Event.h"

/// The game's notification bus. It says that something changed, and the listener re-reads the store that owns it.
/// A handler lasts as long as its owner, so a component that listens with `this` or `WhileEnabled()` never has to
/// remove it. Main thread only.
namespace ferrowind::Messenger {

using BroadcastHandler = Action;
using BroadcastBundleHandler = std::function<void(Bundle)>;

/// What the bundle handlers get when the sender attaches nothing. Each gets a copy without values of its own, so what
/// one of them sets is not seen by the next.
inline const Bundle EMPTY_BUNDLE;

void AddListener(MessengerKeys eventType, Lifetime owner, BroadcastHandler callback);
void AddListener(MessengerKeys eventType, Lifetime owner, BroadcastBundleHandler callback);

/// Removes the owner's handlers of both kinds, if it has any. Handlers cannot be compared with each other, so the
/// owner is what names them: one call drops every handler that it added under the key.
void RemoveListener(MessengerKeys eventType, Lifetime owner);

/// Runs the key's plain handlers and then its bundle handlers, each kind in the order added. An error in a handler
/// ends the broadcast and reaches the caller.
void Broadcast(MessengerKeys eventType, const Bundle& bundle = EMPTY_BUNDLE);

}  // namespace ferrowind::Messenger
