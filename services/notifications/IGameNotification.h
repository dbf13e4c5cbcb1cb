/*
 * Lets the controller fill in, queue and number a notification without knowing which platform will
 * deliver it.
 */
#pragma once

#include <optional>
#include <string>

#include "core/time/DateTime.h"

namespace ZK::Notification {

// One local notification as the operating system's service holds it.
class IGameNotification {
 public:
  virtual ~IGameNotification() = default;

  // None until an id is set or the platform assigns one on scheduling; the controller finds its
  // pending entries by it.
  virtual std::optional<int> Id() const = 0;
  virtual void SetId(std::optional<int> id) = 0;
  virtual std::string Title() const = 0;
  virtual void SetTitle(std::string title) = 0;
  virtual std::string Body() const = 0;
  virtual void SetBody(std::string body) = 0;
  virtual std::string Subtitle() const = 0;
  virtual void SetSubtitle(std::string subtitle) = 0;
  virtual std::string Group() const = 0;
  virtual void SetGroup(std::string group) = 0;
  // A badge set on one pending notification turns off the controller's automatic numbering for the
  // whole list.
  virtual std::optional<int> BadgeNumber() const = 0;
  virtual void SetBadgeNumber(std::optional<int> badge) = 0;
  // Local time.
  virtual std::optional<DateTime> DeliveryTime() const = 0;
  virtual void SetDeliveryTime(std::optional<DateTime> time) = 0;
  // The controller sends pending notifications while this is false, so it has to turn true once
  // the platform has taken one.
  virtual bool Scheduled() const = 0;
  virtual std::string SmallIcon() const = 0;
  virtual void SetSmallIcon(std::string icon) = 0;
  virtual std::string LargeIcon() const = 0;
  virtual void SetLargeIcon(std::string icon) = 0;
  virtual std::string AdditionalData() const = 0;
  virtual void SetAdditionalData(std::string data) = 0;
};

}  // namespace ZK::Notification
