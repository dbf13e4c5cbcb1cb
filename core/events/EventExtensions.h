#pragma once

#include "core/events/Callback.h"
#include "engine/object/Signal.h"

namespace ZK::EventExtensions {

// Identity-based listening on the editor-wired events (engine signals), for
// code that may run its set-up more than once. A listener is told apart by
// its callback value (see Callback), so only the very same value removes it.

// Takes out every connection of `listener`; an unknown or empty callback
// changes nothing.
template <class... Args>
void RemoveListener(engine::Signal<Args...>& event, const Callback<Args...>& listener) {
  if (!listener) return;
  event.DisconnectIf([&](const typename engine::Signal<Args...>::Listener& held) {
    const auto* callback = held.template target<Callback<Args...>>();
    return callback != nullptr && *callback == listener;
  });
}

// Removes `listener`, then connects it at the end: a listener added this way
// is held once however often it is added. An empty callback changes nothing.
template <class... Args>
void AddLazyListener(engine::Signal<Args...>& event, const Callback<Args...>& listener) {
  if (!listener) return;
  RemoveListener(event, listener);
  event.Connect(listener);
}

}  // namespace ZK::EventExtensions
