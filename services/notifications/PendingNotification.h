#pragma once

#include <memory>
#include <stdexcept>

#include "services/notifications/IGameNotification.h"

namespace ZK::Notification {

// A notification the controller was asked to schedule during this absence.
class PendingNotification {
 public:
  explicit PendingNotification(std::shared_ptr<IGameNotification> notification)
      : Notification(std::move(notification)) {
    if (!Notification) throw std::invalid_argument("notification");
  }

  std::shared_ptr<IGameNotification> Notification;
};

}  // namespace ZK::Notification
