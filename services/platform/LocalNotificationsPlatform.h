#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlatformRecorder.h"
#include "services/notifications/IGameNotificationsPlatform.h"

namespace flipride {

// A notification channel as the system keeps it.
struct LocalNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 4;
  bool highPriority = false;
  bool showsBadge = true;
  bool showLights = false;
  bool vibrates = true;
  std::vector<long long> vibrationPattern;
  int lockScreenVisibility = 1;
};

// One notification of the local platform; its group is the channel it is
// delivered on.
class LocalGameNotification : public ZK::Notification::IGameNotification {
 public:
  std::optional<int> Id() const override { return id_; }
  void SetId(std::optional<int> id) override { id_ = id; }
  std::string Title() const override { return title_; }
  void SetTitle(std::string title) override { title_ = std::move(title); }
  std::string Body() const override { return body_; }
  void SetBody(std::string body) override { body_ = std::move(body); }
  std::string Subtitle() const override { return subtitle_; }
  void SetSubtitle(std::string subtitle) override { subtitle_ = std::move(subtitle); }
  std::string Group() const override { return group_; }
  void SetGroup(std::string group) override { group_ = std::move(group); }
  std::optional<int> BadgeNumber() const override { return badge_; }
  void SetBadgeNumber(std::optional<int> badge) override { badge_ = badge; }
  std::optional<ZK::DateTime> DeliveryTime() const override { return deliveryTime_; }
  void SetDeliveryTime(std::optional<ZK::DateTime> time) override { deliveryTime_ = time; }
  bool Scheduled() const override { return scheduled_; }
  void SetScheduled(bool scheduled) { scheduled_ = scheduled; }
  std::string SmallIcon() const override { return smallIcon_; }
  void SetSmallIcon(std::string icon) override { smallIcon_ = std::move(icon); }
  std::string LargeIcon() const override { return largeIcon_; }
  void SetLargeIcon(std::string icon) override { largeIcon_ = std::move(icon); }
  std::string AdditionalData() const override { return data_; }
  void SetAdditionalData(std::string data) override { data_ = std::move(data); }

 private:
  std::optional<int> id_;
  std::string title_, body_, subtitle_, group_, smallIcon_, largeIcon_, data_;
  std::optional<int> badge_;
  std::optional<ZK::DateTime> deliveryTime_;
  bool scheduled_ = false;
};

// The system's local notifications, kept by the game itself: channels,
// scheduled and displayed notifications live in "platform/notifications.json"
// in the data folder (so a later start still finds them) and every request
// is recorded in "platform/notifications.jsonl". Time is local time from the
// clock, which tests replace. Update(), once a frame, displays each
// scheduled notification whose time has come; in the foreground it is also
// received. What fell due while the game was closed the system has shown
// meanwhile: Load() displays it, not received. Permission is what the
// configuration says; the notification that opened the app comes from a
// start option.
class LocalNotificationsPlatform : public ZK::Notification::IGameNotificationsPlatform {
 public:
  using Clock = std::function<ZK::DateTime()>;
  using NotificationPtr = std::shared_ptr<ZK::Notification::IGameNotification>;
  static constexpr const char* STORE_FILE = "notifications.json";
  static constexpr const char* CATEGORY = "Notification";

  // An empty clock reads the device clock (DeviceClock) in local time.
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  ZK::DateTime Now() const;
  void SetPermissionGranted(bool granted) { permission_ = granted; }
  void SetOpeningNotificationId(std::optional<int> id) { openingId_ = id; }
  // Reads the store of the data folder and displays what fell due while the
  // game was closed; an unreadable store is set aside as
  // "notifications.json.bad" with an error line, and the platform starts empty.
  void Load();

  void RegisterChannel(const LocalNotificationChannel& channel);
  const std::vector<LocalNotificationChannel>& Channels() const { return channels_; }
  // The channel of a notification without a group; the first one registered.
  const std::string& DefaultChannelId() const { return defaultChannelId_; }

  void Update();
  bool inForeground() const { return inForeground_; }
  const std::vector<std::shared_ptr<LocalGameNotification>>& ScheduledNotifications() const { return scheduled_; }
  const std::vector<std::shared_ptr<LocalGameNotification>>& DisplayedNotifications() const { return displayed_; }

  ZK::EventActionOf<NotificationPtr>& NotificationReceived() override { return received_; }
  NotificationPtr CreateNotification() override;
  void ScheduleNotification(const NotificationPtr& notification) override;
  void CancelNotification(int id) override;
  void DismissNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void DismissAllDisplayedNotifications() override;
  void OnForeground() override;
  void OnBackground() override;
  bool HaveNotificationPermission() override { return permission_; }
  engine::Routine RequestNativePermission() override;
  NotificationPtr GetAppOpeningNotification() override;

  engine::PlatformRecorder& recorder() { return recorder_; }
  // Empty, in the foreground, permission granted, no opening notification,
  // the system clock; the store file is left alone.
  void Reset();

 private:
  std::string StorePath() const;
  void Save();
  engine::PlatformRecorder::Line Describe(const LocalGameNotification& n) const;
  // Moves every scheduled notification whose time has come to the displayed
  // ones, with a log line and a record each (shown in the foreground or
  // not), and saves the store; answers those it displayed.
  std::vector<std::shared_ptr<LocalGameNotification>> DisplayDue(bool inForeground);

  Clock clock_;
  bool permission_ = true;
  bool inForeground_ = true;
  std::optional<int> openingId_;
  // Once found, the opening notification stays what the system tells, even
  // after it is dismissed from the displayed ones.
  NotificationPtr opening_;
  std::vector<LocalNotificationChannel> channels_;
  std::string defaultChannelId_;
  std::vector<std::shared_ptr<LocalGameNotification>> scheduled_;
  std::vector<std::shared_ptr<LocalGameNotification>> displayed_;
  int nextId_ = 1;
  ZK::EventActionOf<NotificationPtr> received_;
  engine::PlatformRecorder recorder_{"notifications"};
};

}  // namespace flipride
