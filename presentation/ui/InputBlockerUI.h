#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class EventSystem;
}

namespace flipride {

// Anything that wants the UI's input off while it runs (an animation, a
// claim, a transition); the object itself is its registration.
class IUIInputBlocker {
 public:
  virtual ~IUIInputBlocker() = default;
};

// Switches the app's event system off while at least one blocker is
// registered and on again when the last one leaves. Registrations are a
// set (registering twice counts once) that outlives scenes until the next
// InputBlockerUI is created, which forgets them (leaving the event system
// as it is). Without an InputBlockerUI or an event system, calls are
// ignored.
class InputBlockerUI : public engine::Component {
 public:
  static constexpr const char* kLogCategory = "EventSystem";

  template <class V>
  void Fields(V&) {}

  void Awake() override;

  static bool IsValid();
  static engine::EventSystem* EventSystem();
  static void AddBlocker(IUIInputBlocker* blocker);
  static void RemoveBlocker(IUIInputBlocker* blocker);
  static const std::vector<IUIInputBlocker*>& blockers() { return blockers_; }

 private:
  static inline engine::Ref<InputBlockerUI> instance_;
  static inline std::vector<IUIInputBlocker*> blockers_;
};

struct InputBlockerUIExtensions {
  static void DisableInput(IUIInputBlocker* blocker) { InputBlockerUI::AddBlocker(blocker); }
  static void EnableInput(IUIInputBlocker* blocker) { InputBlockerUI::RemoveBlocker(blocker); }
};

}  // namespace flipride
