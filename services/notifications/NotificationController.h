#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "core/lifecycle/IMarmoService.h"
#include "core/save/ISaveDataHandler.h"
#include "core/time/DateTime.h"
#include "engine/object/Ref.h"
#include "services/notifications/IGameNotificationsPlatform.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationSettings.h"
#include "services/notifications/PendingNotification.h"

namespace ZK::Notification {

// Saved as JSON: {"haveNotificationPermission":true}.
struct NotificationSave {
  bool haveNotificationPermission = false;
};

// The local-notification service. It keeps what it was asked to schedule
// while the app goes to the background: on leaving the foreground it asks
// the game to schedule (NotificationScheduleRequest), drops queued ones due
// too soon, numbers the badges in delivery order and hands the queue to
// the platform; on returning it forgets the list and, with
// ClearOnForegrounding, cancels what is still scheduled, so each absence
// gets a fresh set. Its save (key "Notification") holds whether the player
// allows notifications and is written with every save. Main thread only.
class NotificationController : public IMarmoService, public SaveSystem::ISaveDataHandler {
 public:
  static constexpr const char* CATEGORY = "Notification";
  // Not used: the state lives in the core's save.
  static constexpr const char* DefaultFilename = "notifications.bin";
  static constexpr const char* Name = "Notification";
  using Clock = std::function<DateTime()>;

  explicit NotificationController(NotificationSettings* settings = nullptr);
  ~NotificationController() override;

  EventAction ReadyForNotificationScheduling;
  EventActionOf<PendingNotification> LocalNotificationDelivered;
  EventActionOf<PendingNotification> LocalNotificationExpired;
  EventAction NotificationScheduleRequest;

  // Local time as notifications use it: the device clock (which tests and
  // the game's scripted clock replace) in the local zone.
  static DateTime LocalNow();

  // Over the process's notification stand-in and the configured channels.
  void Initialize() override;
  void Initialize(std::shared_ptr<IGameNotificationsPlatform> platform,
                  const std::vector<engine::Ref<GameNotificationChannel>>* channels);
  void Disable() override;
  bool IsInitialized() const override { return isInitialized_; }

  std::shared_ptr<IGameNotification> CreateNotification();
  std::optional<PendingNotification> ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);
  std::optional<PendingNotification> ScheduleNotification(const NotificationData& data);
  void CancelNotification(int id);
  void CancelAllNotifications();
  void DismissNotification(int id);
  void DismissAllNotifications();
  std::shared_ptr<IGameNotification> GetAppOpeningNotification();
  void SetNotificationPermission(bool userAgreed);
  bool IsAllowedToSendNotification() const;
  void OnApplicationFocusChanged(bool hasFocus);

  OperatingMode Mode() const;
  bool AutoBadging() const;
  bool ReadyForScheduling() const { return readyForScheduling_; }
  bool inForeground() const { return inForeground_; }
  const std::vector<PendingNotification>& PendingNotifications() const { return pending_; }
  IGameNotificationsPlatform* Platform() const { return platform_.get(); }

  std::string SaveDataKey() const override { return Name; }
  std::int32_t SaveDataVersion() const override { return 1; }
  // Always: the record is written with every save.
  bool IsDirtySaveData() const override { return true; }
  void SetIsDirtySaveData(bool) override {}
  void CreateNewSaveData() override { allowNotification_ = false; }
  std::optional<std::string> GetSaveData() override;
  void LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;
  void ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;
  std::optional<SaveSystem::SaveReadError> LastLoadError() const override { return lastLoadError_; }

 private:
  std::optional<SaveSystem::SaveReadError> lastLoadError_;
  void RequireInitialized() const;
  void HandleAndroidChannels(const std::vector<engine::Ref<GameNotificationChannel>>* channels);
  void OnForegrounding();
  void OnBackgrounding();
  void DropTooSoon();
  void SortNotification();
  void ExpirePast();
  void OnNotificationReceived(const std::shared_ptr<IGameNotification>& notification);
  int NewNotificationId() const;
  DateTime Delivery(const NotificationData& data) const;

  engine::Ref<NotificationSettings> settings_;
  std::shared_ptr<IGameNotificationsPlatform> platform_;
  std::vector<PendingNotification> pending_;
  bool hasPendingList_ = false;
  bool isInitialized_ = false;
  bool allowNotification_ = false;
  bool readyForScheduling_ = false;
  bool inForeground_ = true;
  bool listening_ = false;
};

}  // namespace ZK::Notification
