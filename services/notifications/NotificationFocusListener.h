#pragma once

#include "engine/object/Component.h"

namespace ZK::Notification {

// On the core's persistent object: passes the application's focus changes
// to the core's notification controller.
class NotificationFocusListener : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}

  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace ZK::Notification
