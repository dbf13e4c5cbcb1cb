#pragma once

#include "core/events/Callback.h"
#include "core/events/ListenerList.h"
#include "core/lifecycle/CoreBehaviour.h"

namespace flipride {

// The game's core object, with an application-focus event.
class GameCoreBehaviour : public ZK::CoreBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    CoreBehaviour::Fields(v);
  }

  // Adding a handler calls it once with true first.
  struct FocusEvent {
    void AddListener(const ZK::Callback<bool>& handler);
    void RemoveListener(const ZK::Callback<bool>& handler);
    bool HasListeners() const { return !handlers_.empty(); }
    void Raise(bool focus) const { handlers_.Invoke(focus); }

   private:
    ZK::ListenerList<bool> handlers_;
  };
  static inline FocusEvent OnFocus;

 protected:
  void OnFocusChanged(bool focus) override;
};

}  // namespace flipride
