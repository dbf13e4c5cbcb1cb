#pragma once

#include <cstddef>

#include "core/events/Callback.h"
#include "core/events/ListenerList.h"

namespace ZK {

// The game's event: ordered listeners with set semantics, raised
// synchronously on the list read at the start of the raise. A listener added
// or removed during a raise takes effect from the next one. A throwing
// listener stops the raise and the exception reaches the raiser. Raising
// allocates nothing. Main thread only.
//
// A component adds its listeners when it starts and removes them when it
// stops, with the same callback value:
//   runState->runStarted.AddListener({this, &Hud::OnRunStarted});
//   runState->runStarted.RemoveListener({this, &Hud::OnRunStarted});
class EventActionBase {
 public:
  using Notify = Callback<>;

  EventActionBase(const EventActionBase&) = delete;
  EventActionBase& operator=(const EventActionBase&) = delete;

  void AddListener(const Notify& callback) { notify.Add(callback); }
  void RemoveListener(const Notify& callback) { notify.Remove(callback); }

  // Parameterless listeners only.
  std::size_t ListenerCount() const noexcept { return notify.size(); }

 protected:
  EventActionBase() = default;
  ~EventActionBase() = default;
  EventActionBase(EventActionBase&&) noexcept = default;
  EventActionBase& operator=(EventActionBase&&) noexcept = default;

  ListenerList<> notify;
};

// An event without payload.
class EventAction : public EventActionBase {
 public:
  EventAction() = default;
  EventAction(EventAction&&) noexcept = default;
  EventAction& operator=(EventAction&&) noexcept = default;

  void Raise() const { notify.Invoke(); }
  bool HasListeners() const noexcept { return !notify.empty(); }
};

// An event with one value (the typed form of EventAction). It keeps the
// parameterless list as well: those listeners run first, then the data list
// is read and each data listener gets its own copy of the value.
template <class T>
class EventActionOf : public EventActionBase {
 public:
  using NotifyWithData = Callback<T>;
  using EventActionBase::AddListener;
  using EventActionBase::RemoveListener;

  EventActionOf() = default;
  EventActionOf(EventActionOf&&) noexcept = default;
  EventActionOf& operator=(EventActionOf&&) noexcept = default;

  void AddListener(const NotifyWithData& callback) { notifyWithData.Add(callback); }
  void RemoveListener(const NotifyWithData& callback) { notifyWithData.Remove(callback); }

  void Raise(const T& value) const {
    notify.Invoke();
    notifyWithData.Invoke(value);
  }

  bool HasListeners() const noexcept { return !notify.empty() || !notifyWithData.empty(); }
  std::size_t DataListenerCount() const noexcept { return notifyWithData.size(); }

 protected:
  ListenerList<T> notifyWithData;
};

}  // namespace ZK
