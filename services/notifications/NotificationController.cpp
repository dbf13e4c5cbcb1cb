/*
 * Stands between the game and the platform's notification service and keeps the list of pending
 * notifications. When the app loses focus it asks its listeners for new notifications; in Queue
 * mode it then drops those due too soon, numbers the badges and hands the rest to the platform.
 * When focus returns it reports the expired ones, empties the list and announces that scheduling
 * may begin again. Initialize must come before creating, scheduling, cancelling or dismissing,
 * which otherwise throw. The permission flag is what it saves and loads.
 */
#include "services/notifications/NotificationController.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/lifecycle/BaseMarmoService.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/log/DevLog.h"
#include "core/save/JsonRecord.h"
#include "core/time/DeviceClock.h"
#include "services/platform/LocalNotificationsPlatform.h"
#include "services/platform/PlatformServices.h"

namespace ZK::Notification {

namespace {

using Json = nlohmann::json;

// Shared by GetSaveData and LoadSaveDataWrapper; under another name, existing records would load
// with notifications off.
constexpr const char* kPermissionMember = "haveNotificationPermission";

// A notification without a delivery time is never due, so neither DropTooSoon nor ExpirePast
// removes it. The limit itself is not before the limit.
bool IsDueBefore(const IGameNotification& n, const DateTime& limit) {
  return n.DeliveryTime() && *n.DeliveryTime() < limit;
}

// Earliest first; those without a delivery time after those with one.
bool EarlierDelivery(const PendingNotification& a, const PendingNotification& b) {
  const auto ta = a.Notification->DeliveryTime();
  const auto tb = b.Notification->DeliveryTime();
  // Two without a time count as equal, which the sort requires of its comparison; being stable, it
  // leaves them in their order.
  if (!ta || !tb) return ta.has_value() && !tb.has_value();
  return *ta < *tb;
}

}  // namespace

NotificationController::NotificationController(NotificationSettings* settings) : settings_(settings) {}

// The platform is shared and may outlive the controller, so it must not keep a callback into it.
NotificationController::~NotificationController() {
  if (platform_ && listening_) {
    platform_->NotificationReceived().RemoveListener(
        Callback<std::shared_ptr<IGameNotification>>{this, &NotificationController::OnNotificationReceived});
  }
}

// Delivery times, the too-soon limit and the expiry check all use this local clock; mixing in UTC
// would shift them by the time zone's offset.
DateTime NotificationController::LocalNow() { return DeviceClock::UtcNow().ToLocalTime(); }

// Settings are optional: without them the default mode applies, and likewise automatic badges and
// a two-second minimum.
OperatingMode NotificationController::Mode() const { return settings_ ? settings_->mode : OperatingMode::Default; }

bool NotificationController::AutoBadging() const { return settings_ ? settings_->autoBadging : true; }

void NotificationController::Initialize() {
  auto platform = flipride::PlatformServices::Current().notifications();
  Initialize(platform, settings_ ? &settings_->androidChannels : nullptr);
}

// Throws when called twice without Disable in between. Without channels or a platform the
// controller counts as initialized, but it neither listens for arrivals nor runs the first
// OnForegrounding.
void NotificationController::Initialize(std::shared_ptr<IGameNotificationsPlatform> platform,
                                        const std::vector<engine::Ref<GameNotificationChannel>>* channels) {
  if (isInitialized_) throw std::logic_error("NotificationsManager already initialized.");
  isInitialized_ = true;
  detail::RegisterWithRunningCore(*this, nullptr);
  platform_ = std::move(platform);
  HandleAndroidChannels(channels);
  if (!channels || !platform_) return;
  hasPendingList_ = true;
  pending_.clear();
  platform_->NotificationReceived().AddListener(
      Callback<std::shared_ptr<IGameNotification>>{this, &NotificationController::OnNotificationReceived});
  listening_ = true;
  OnForegrounding();
}

void NotificationController::HandleAndroidChannels(const std::vector<engine::Ref<GameNotificationChannel>>* channels) {
  if (!channels) {
    DevLog::LogError(CATEGORY, "There is no Channels");
    return;
  }
  // Only this platform type takes channels. With another one, or none, the loop merely reports
  // null entries.
  auto* local = dynamic_cast<flipride::LocalNotificationsPlatform*>(platform_.get());
  for (const auto& ref : *channels) {
    const GameNotificationChannel* channel = ref.Get();
    if (!channel) {
      DevLog::LogError(CATEGORY, "NULL notification channel.");
      continue;
    }
    if (!local) continue;
    flipride::LocalNotificationChannel c;
    c.id = channel->Id;
    c.name = channel->Name;
    c.description = channel->Description;
    c.importance = static_cast<int>(channel->Style);
    c.highPriority = channel->HighPriority;
    c.showsBadge = channel->ShowsBadge;
    c.showLights = channel->ShowLights;
    c.vibrates = channel->Vibrates;
    c.vibrationPattern.assign(channel->VibrationPattern.begin(), channel->VibrationPattern.end());
    c.lockScreenVisibility = static_cast<int>(channel->Privacy);
    local->RegisterChannel(c);
  }
}

// Allows a later Initialize. The listener has to go before the platform pointer is released, since
// it cannot be reached afterwards.
void NotificationController::Disable() {
  inForeground_ = false;
  isInitialized_ = false;
  if (!platform_) return;
  if (listening_) {
    platform_->NotificationReceived().RemoveListener(
        Callback<std::shared_ptr<IGameNotification>>{this, &NotificationController::OnNotificationReceived});
    listening_ = false;
  }
  platform_.reset();
}

// Passing this check does not mean that there is a platform: Initialize accepts a null one, which
// is why the callers test platform_ as well.
void NotificationController::RequireInitialized() const {
  if (!isInitialized_) throw std::logic_error("Must call Initialize() first.");
}

std::shared_ptr<IGameNotification> NotificationController::CreateNotification() {
  RequireInitialized();
  return platform_ ? platform_->CreateNotification() : nullptr;
}

int NotificationController::NewNotificationId() const {
  const std::string stamp = LocalNow().ToString("yyMMddHHmmssffffff");
  // The mask clears the sign bit, so the hash gives an id that is not negative.
  int id = static_cast<int>(std::hash<std::string>{}(stamp)&0x7fffffff);
  // Two notifications made within the same microsecond share the stamp;
  // each still needs an id of its own.
  auto used = [this](int candidate) {
    return std::any_of(pending_.begin(), pending_.end(),
                       [candidate](const PendingNotification& p) { return p.Notification->Id() == candidate; });
  };
  while (used(id)) id = (id + 1) & 0x7fffffff;
  return id;
}

// In Queue mode a notification with a delivery time is only stored here and reaches the platform
// in SortNotification, when the app goes to the background. All others are sent at once. The
// result is empty when there is no notification, permission or platform.
std::optional<PendingNotification> NotificationController::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
  RequireInitialized();
  if (!notification || !IsAllowedToSendNotification() || !platform_) return std::nullopt;
  if (!HasMode(Mode(), OperatingMode::Queue) || !notification->DeliveryTime()) {
    platform_->ScheduleNotification(notification);
  } else if (!notification->Id()) {
    // A queued notification needs its id now, so that it can be cancelled before the platform has
    // seen it.
    notification->SetId(NewNotificationId());
  }
  PendingNotification pending(notification);
  pending_.push_back(pending);
  return pending;
}

DateTime NotificationController::Delivery(const NotificationData& data) const {
  const DateTime now = LocalNow();
  // At 14:20 a duration of 90 minutes gives 15:50 today, while a fixed time of 9:00 gives 9:00
  // tomorrow.
  if (data.useDuration) return now + data.DeliveryDuration.Span();
  const DateTime today = now.Date();
  DateTime at = today + TimeSpan(data.DateTimeDelivery.hours, data.DateTimeDelivery.minute, 0);
  // Only the hour is compared: 10:30 for 10:45 goes to the next day.
  if (now.Hour() >= data.DateTimeDelivery.hours) at = at.AddDays(1);
  return at;
}

std::optional<PendingNotification> NotificationController::ScheduleNotification(const NotificationData& data) {
  std::shared_ptr<IGameNotification> n = CreateNotification();
  if (!n) return std::nullopt;
  n->SetTitle(data.Title);
  n->SetBody(data.Body);
  n->SetSubtitle(data.Subtitle);
  n->SetGroup(data.Group);
  n->SetSmallIcon(data.SmallIcon);
  n->SetLargeIcon(data.LargeIcon);
  n->SetAdditionalData(data.AdditionalData);
  // Otherwise id and badge stay as CreateNotification left them. A badge number of -1 stands for
  // no badge, which leaves room for automatic numbering.
  if (data.advanceSettings) {
    n->SetId(data.Id);
    n->SetBadgeNumber(data.BadgeNumber == -1 ? std::nullopt : std::optional<int>(data.BadgeNumber));
  }
  n->SetDeliveryTime(Delivery(data));
  return ScheduleNotification(n);
}

void NotificationController::CancelNotification(int id) {
  RequireInitialized();
  if (!platform_) return;
  platform_->CancelNotification(id);
  const auto it = std::find_if(pending_.begin(), pending_.end(),
                               [id](const PendingNotification& p) { return p.Notification->Id() == id; });
  // The entry must leave the list too, or a queued notification would still be sent at the next
  // move to the background.
  if (it != pending_.end()) pending_.erase(it);
}

void NotificationController::CancelAllNotifications() {
  RequireInitialized();
  if (!platform_) return;
  platform_->CancelAllScheduledNotifications();
  pending_.clear();
}

void NotificationController::DismissNotification(int id) {
  RequireInitialized();
  if (platform_) platform_->DismissNotification(id);
}

void NotificationController::DismissAllNotifications() {
  RequireInitialized();
  if (platform_) platform_->DismissAllDisplayedNotifications();
}

// Does not throw before Initialize: without a platform the answer is simply null.
std::shared_ptr<IGameNotification> NotificationController::GetAppOpeningNotification() {
  return platform_ ? platform_->GetAppOpeningNotification() : nullptr;
}

// Agreeing sets the flag and starts the system's own request, whose answer comes later; until the
// platform reports permission, IsAllowedToSendNotification stays false. Declining withdraws both
// scheduled and displayed notifications from the platform.
void NotificationController::SetNotificationPermission(bool userAgreed) {
  allowNotification_ = userAgreed;
  if (!platform_) return;
  if (userAgreed) {
    if (CoreBehaviour* host = CoreBehaviour::Instance()) host->StartRoutine(platform_->RequestNativePermission());
    return;
  }
  platform_->CancelAllScheduledNotifications();
  platform_->DismissAllDisplayedNotifications();
}

bool NotificationController::IsAllowedToSendNotification() const {
  return allowNotification_ && platform_ && platform_->HaveNotificationPermission();
}

void NotificationController::OnApplicationFocusChanged(bool hasFocus) {
  if (!isInitialized_ || !platform_) return;
  if (hasFocus) {
    // Has to run before OnForegrounding, which empties the list and would leave nothing to report
    // as expired.
    if (HasMode(Mode(), OperatingMode::Queue)) ExpirePast();
    inForeground_ = true;
    OnForegrounding();
    return;
  }
  OnBackgrounding();
}

void NotificationController::OnBackgrounding() {
  inForeground_ = false;
  platform_->OnBackground();
  // Listeners add their notifications during this call, so it must precede the pruning and sorting
  // below, which work on the complete list.
  NotificationScheduleRequest.Raise();
  if (HasMode(Mode(), OperatingMode::Queue)) {
    DropTooSoon();
    SortNotification();
  }
  readyForScheduling_ = false;
}

// With the two-second minimum at 12:00:00, a notification due at 12:00:01 is dropped and one due
// at 12:00:02 is kept. Those the platform already has are left alone. Going backwards keeps the
// remaining indexes valid after an erase.
void NotificationController::DropTooSoon() {
  const TimeSpan minimum = settings_ ? settings_->minimumNotificationTime.Span() : TimeSpan::FromSeconds(2);
  const DateTime limit = LocalNow() + minimum;
  for (std::size_t i = pending_.size(); i-- > 0;) {
    const IGameNotification& n = *pending_[i].Notification;
    if (!n.Scheduled() && IsDueBefore(n, limit)) pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Badges are numbered only if no pending notification brings its own. Two unsent ones due at 10:00
// and 18:00 get 1 and 2, whatever order they were added in, because the list is sorted by delivery
// time first.
void NotificationController::SortNotification() {
  const bool anyBadge = std::any_of(pending_.begin(), pending_.end(), [](const PendingNotification& p) {
    return p.Notification->BadgeNumber().has_value();
  });
  const bool numbered = !anyBadge && AutoBadging();
  if (numbered) {
    std::stable_sort(pending_.begin(), pending_.end(), EarlierDelivery);
    int badge = 1;
    for (const auto& p : pending_) {
      if (p.Notification->DeliveryTime() && !p.Notification->Scheduled()) p.Notification->SetBadgeNumber(badge++);
    }
  }
  for (std::size_t i = pending_.size(); i-- > 0;) {
    // Skipping those already scheduled keeps them from being sent twice, for instance when the app
    // loses focus again with the same list.
    if (!pending_[i].Notification->Scheduled()) platform_->ScheduleNotification(pending_[i].Notification);
  }
  if (!numbered) return;
  // The platform has taken the numbers.
  for (const auto& p : pending_) {
    // A number left behind would look like an explicit badge to the next run and turn the
    // numbering off.
    if (p.Notification->DeliveryTime()) p.Notification->SetBadgeNumber(std::nullopt);
  }
}

void NotificationController::ExpirePast() {
  const DateTime now = LocalNow();
  for (std::size_t i = pending_.size(); i-- > 0;) {
    if (!IsDueBefore(*pending_[i].Notification, now)) continue;
    // Copied because the erase destroys the list's element, and removed before the event so that
    // listeners find the list without it.
    const PendingNotification expired = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    LocalNotificationExpired.Raise(expired);
  }
}

// Needs a platform; the callers check for one. Clearing the list only ends the tracking here: what
// the platform has scheduled stays there unless the mode includes ClearOnForegrounding, which also
// keeps old plans from piling up beside the next ones.
void NotificationController::OnForegrounding() {
  pending_.clear();
  platform_->OnForeground();
  if (HasMode(Mode(), OperatingMode::ClearOnForegrounding)) platform_->CancelAllScheduledNotifications();
  readyForScheduling_ = true;
  ReadyForNotificationScheduling.Raise();
}

// Reports an arrival only in the foreground and only if its id is still pending; anything else is
// ignored. The entry is copied before the erase, which invalidates the iterator.
void NotificationController::OnNotificationReceived(const std::shared_ptr<IGameNotification>& notification) {
  if (!inForeground_ || !notification) return;
  const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingNotification& p) {
    return p.Notification->Id() == notification->Id();
  });
  if (it == pending_.end()) return;
  const PendingNotification delivered = *it;
  pending_.erase(it);
  LocalNotificationDelivered.Raise(delivered);
}

// Saves the combined answer, the player's flag together with the platform's permission, rather
// than the flag alone.
std::optional<std::string> NotificationController::GetSaveData() {
  return Json{{kPermissionMember, IsAllowedToSendNotification()}}.dump();
}

void NotificationController::LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  lastLoadError_.reset();
  if (!loaded || loaded->HasNoData()) {
    CreateNewSaveData();
    return;
  }
  SaveSystem::SaveReadError error;
  if (const auto record = SaveSystem::JsonRecord::Read(*loaded->data, {kPermissionMember}, error)) {
    const auto permission = record->find(kPermissionMember);
    // A record without the member is valid and means no permission. A member of another type falls
    // through to the error path, which also turns notifications off and keeps the error in
    // lastLoadError_.
    if (permission == record->end() || permission->is_boolean()) {
      allowNotification_ = permission != record->end() && permission->get<bool>();
      return;
    }
    error = SaveSystem::SaveReadError{SaveSystem::SaveLayer::JSON, std::string(kPermissionMember) + " is not a bool"};
  }
  DevLog::LogError(CATEGORY, "The record '{0}' cannot be read ({1}); notifications stay off", SaveDataKey(),
                   error.Text());
  allowNotification_ = false;
  lastLoadError_ = error;
}

void NotificationController::ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  LoadSaveDataWrapper(loaded);
  // Starts over with an empty list after a reload, but only if Initialize had channels and a
  // platform and Disable has not released it since.
  if (platform_ && hasPendingList_) OnForegrounding();
}

}  // namespace ZK::Notification
