#pragma once

#include <memory>

#include "core/events/EventAction.h"
#include "engine/routine/Routine.h"
#include "services/notifications/IGameNotification.h"

namespace ZK::Notification {

// The operating system's local-notification service.
class IGameNotificationsPlatform {
 public:
  virtual ~IGameNotificationsPlatform() = default;

  // A notification arrived while the app is in the foreground.
  virtual EventActionOf<std::shared_ptr<IGameNotification>>& NotificationReceived() = 0;
  virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
  // Sends it with its Id, or, without one, under a new id that becomes its Id.
  virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
  // Removes a scheduled notification, respectively a displayed one.
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
  virtual bool HaveNotificationPermission() = 0;
  // Asks the player; runs until the answer is in.
  virtual engine::Routine RequestNativePermission() = 0;
  // The notification whose tap opened the app; null when none did.
  virtual std::shared_ptr<IGameNotification> GetAppOpeningNotification() = 0;
};

}  // namespace ZK::Notification
