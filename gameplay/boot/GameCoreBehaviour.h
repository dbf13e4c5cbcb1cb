#pragma once

#include "core/collections/SettingsContainer.h"
#include "core/events/Callback.h"
#include "core/events/ListenerList.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "engine/object/Ref.h"

namespace flipride {

// The game's core object, with an application-focus event.
class GameCoreBehaviour : public ZK::CoreBehaviour {
 public:
  // The settings that saves read while the core loads them, before any
  // scene's settings container exists. Never the scenes' Instance.
  engine::Ref<ZK::SettingsContainer> gameSettings;

  template <class V>
  void Fields(V& v) {
    CoreBehaviour::Fields(v);
    v("gameSettings", gameSettings);
  }

  // The running game core's settings; null without one.
  static ZK::SettingsContainer* GameSettings();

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
