#include "services/notifications/NotificationFocusListener.h"

#include "core/lifecycle/Core.h"
#include "services/notifications/NotificationController.h"

namespace ZK::Notification {

void NotificationFocusListener::OnApplicationFocus(bool hasFocus) {
  if (!Core::Instance() || !Core::Instance()->IsInitialized()) return;
  if (auto* controller = Core::GetService<NotificationController>()) controller->OnApplicationFocusChanged(hasFocus);
}

}  // namespace ZK::Notification
