// The notification controller over the local stand-in: the queue of an
// absence, the automatic badges, template delivery times, the return to
// the foreground, ids and the always-written save record.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "services/notifications/NotificationController.h"
#include "services/platform/LocalNotificationsPlatform.h"
#include "services/promotions/PromotionsTestSupport.h"

namespace promotest {
namespace {

using ZK::TimeSpan;
using ZK::Notification::NotificationController;
using ZK::Notification::NotificationData;
using ZK::Notification::NotificationSettings;
using ZK::Notification::OperatingMode;

// Drives the notification controller directly against a local platform, without a core. Start
// builds the controller in the wanted mode, and the tests then schedule notifications, switch the
// application focus and look at what the platform holds. In the queue modes a notification waits
// in the controller until focus is lost, while Default passes it on at once. Because the device
// clock stands still, delivery limits and id stamps can be checked exactly. The same controller is
// also asked for its save record and given broken ones to load.
class NotificationControllerTest : public PromotionsTest {
 protected:
  // Must run before Due or a focus change, since it creates the controller. The mode is set before
  // construction, and permission is granted last because scheduling is refused without it.
  NotificationController& Start(OperatingMode mode) {
    settings_.mode = mode;
    channel_.Id = "reminders";
    settings_.androidChannels = {engine::Ref<ZK::Notification::GameNotificationChannel>(&channel_)};
    controller_ = std::make_unique<NotificationController>(&settings_);
    controller_->Initialize(platform_, &settings_.androidChannels);
    controller_->SetNotificationPermission(true);
    return *controller_;
  }
  // A notification due after `delay` from now.
  std::shared_ptr<ZK::Notification::IGameNotification> Due(TimeSpan delay, const std::string& data = "") {
    auto n = controller_->CreateNotification();
    // LocalNow reads the same halted clock as the controller, so the delay does not shrink between
    // creating and sending.
    n->SetDeliveryTime(NotificationController::LocalNow() + delay);
    n->SetAdditionalData(data);
    return n;
  }
  // Finds the first scheduled notification with this label, so labels within a test need to
  // differ. The result is a borrowed pointer, or null when the platform has no match.
  const flipride::LocalGameNotification* Scheduled(const std::string& data) const {
    for (const auto& n : platform_->ScheduledNotifications()) {
      if (n->AdditionalData() == data) return n.get();
    }
    return nullptr;
  }

  std::shared_ptr<flipride::LocalNotificationsPlatform> platform_ =
      std::make_shared<flipride::LocalNotificationsPlatform>();
  NotificationSettings settings_;
  ZK::Notification::GameNotificationChannel channel_;
  // Declared after the settings and the channel, so it is destroyed before the objects whose
  // addresses it received.
  std::unique_ptr<NotificationController> controller_;
};

TEST_F(NotificationControllerTest, InQueueModeANotificationDueTooSoonIsDroppedWhenLeaving) {
  NotificationController& c = Start(OperatingMode::Queue);
  // The limit is two seconds and inclusive: 1.9 is dropped, 2 is kept, and a time already past is
  // dropped like the others. The seconds double as the label for finding each one again.
  const struct {
    double seconds;
    bool kept;
  } cases[] = {{-5, false}, {1, false}, {1.9, false}, {2, true}, {3, true}};
  for (const auto& k : cases) c.ScheduleNotification(Due(TimeSpan::FromSeconds(k.seconds), std::to_string(k.seconds)));
  EXPECT_TRUE(platform_->ScheduledNotifications().empty()) << "queued until the app leaves";
  c.OnApplicationFocusChanged(false);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.seconds);
    EXPECT_EQ(Scheduled(std::to_string(k.seconds)) != nullptr, k.kept);
  }
  // Once the app has left, the controller no longer reports itself ready for new notifications.
  EXPECT_FALSE(c.ReadyForScheduling());
}

TEST_F(NotificationControllerTest, AutomaticBadgesFollowTheDeliveryOrderUnlessOneCarriesABadge) {
  NotificationController& c = Start(OperatingMode::Queue);
  // Added out of order on purpose: the badges follow delivery time, so 30 minutes gets 1, two
  // hours gets 2 and one day gets 3.
  c.ScheduleNotification(Due(TimeSpan::FromHours(2), "2h"));
  c.ScheduleNotification(Due(TimeSpan::FromMinutes(30), "30min"));
  c.ScheduleNotification(Due(TimeSpan::FromDays(1), "1day"));
  c.OnApplicationFocusChanged(false);
  EXPECT_EQ(Scheduled("2h")->BadgeNumber(), std::optional<int>(2));
  EXPECT_EQ(Scheduled("30min")->BadgeNumber(), std::optional<int>(1));
  EXPECT_EQ(Scheduled("1day")->BadgeNumber(), std::optional<int>(3));

  // Returning empties the pending list, so the second round is numbered on its own. New labels
  // keep Scheduled from matching an entry of the first round.
  c.OnApplicationFocusChanged(true);
  EXPECT_TRUE(c.PendingNotifications().empty());
  c.ScheduleNotification(Due(TimeSpan::FromHours(2), "again 2h"));
  auto carrying = Due(TimeSpan::FromMinutes(30), "again 30min");
  // An explicit 0 is still a badge. One such notification turns the automatic numbering off for
  // the whole queue, so the two-hour one stays without a number.
  carrying->SetBadgeNumber(0);
  c.ScheduleNotification(carrying);
  c.OnApplicationFocusChanged(false);
  EXPECT_EQ(Scheduled("again 2h")->BadgeNumber(), std::nullopt);
  EXPECT_EQ(Scheduled("again 30min")->BadgeNumber(), std::optional<int>(0));
}

TEST_F(NotificationControllerTest, ATemplateAtATimeOfDayComparesOnlyTheHour) {
  NotificationController& c = Start(OperatingMode::Default);
  clock_.SetLocal(2027, 3, 1, 10, 30);
  NotificationData data;
  data.AdditionalData = "daily";
  // It is 10:30, and 10:45 has the same hour, so the delivery moves to the next day although it is
  // only 15 minutes ahead.
  data.DateTimeDelivery = {10, 45};
  const auto late = c.ScheduleNotification(data);
  ASSERT_TRUE(late);
  EXPECT_EQ(*late->Notification->DeliveryTime(), ZK::DateTime(2027, 3, 2, 10, 45, 0, ZK::DateTimeKind::Local));

  // Hour 11 is above the current hour 10, so this one stays on the same day.
  data.DateTimeDelivery = {11, 15};
  const auto sameDay = c.ScheduleNotification(data);
  EXPECT_EQ(*sameDay->Notification->DeliveryTime(), ZK::DateTime(2027, 3, 1, 11, 15, 0, ZK::DateTimeKind::Local));

  // The duration takes precedence over the time of day that is still set to 11:15: 10:30 plus 90
  // minutes gives 12:00.
  data.useDuration = true;
  data.DeliveryDuration = TimeSpan::FromMinutes(90);
  const auto after = c.ScheduleNotification(data);
  EXPECT_EQ(*after->Notification->DeliveryTime(), ZK::DateTime(2027, 3, 1, 12, 0, 0, ZK::DateTimeKind::Local));
  EXPECT_EQ(platform_->ScheduledNotifications().size(), 3u) << "without Queue each goes to the platform at once";
  EXPECT_EQ(c.PendingNotifications().size(), 3u) << "and is still pending";
}

TEST_F(NotificationControllerTest, ReturningClearsThePendingListAndWithClearCancelsTheScheduled) {
  NotificationController& c = Start(OperatingMode::QueueAndClear);
  c.ScheduleNotification(Due(TimeSpan::FromHours(1), "soon"));
  c.OnApplicationFocusChanged(false);
  // Proves that something was scheduled, so that the empty list after returning means it was
  // cancelled.
  ASSERT_EQ(platform_->ScheduledNotifications().size(), 1u);
  int ready = 0;
  const auto counter = ZK::Callback<>::Bind(this, [&ready] { ++ready; });
  // The listener is added only after focus was lost, so the count covers just the return.
  c.ReadyForNotificationScheduling.AddListener(counter);
  c.OnApplicationFocusChanged(true);
  EXPECT_TRUE(platform_->ScheduledNotifications().empty());
  EXPECT_TRUE(c.PendingNotifications().empty());
  EXPECT_TRUE(c.ReadyForScheduling());
  EXPECT_EQ(ready, 1);
  // The callback captures a local counter by reference, and the controller outlives this function,
  // so the listener is removed before the counter goes away.
  c.ReadyForNotificationScheduling.RemoveListener(counter);
}

TEST_F(NotificationControllerTest, QueuedNotificationsMadeWithinOneMicrosecondGetIdsOfTheirOwn) {
  NotificationController& c = Start(OperatingMode::Queue);
  std::set<int> ids;
  for (int i = 0; i < 5; ++i) {
    // The delivery times differ by an hour each, but all five are created at the same instant, so
    // an id taken from the time stamp alone would repeat.
    const auto pending = c.ScheduleNotification(Due(TimeSpan::FromHours(1 + i)));
    // The optional id must hold a value before it is dereferenced on the next line.
    ASSERT_TRUE(pending && pending->Notification->Id());
    ids.insert(*pending->Notification->Id());
  }
  EXPECT_EQ(ids.size(), 5u) << "the clock stands still: every stamp is the same";
}

TEST_F(NotificationControllerTest, WithoutPermissionNothingIsScheduledAndTheRecordIsAlwaysWritten) {
  NotificationController& c = Start(OperatingMode::Default);
  // Clearing the dirty flag has no effect here: the controller still reports that its record needs
  // writing.
  c.SetIsDirtySaveData(false);
  EXPECT_TRUE(c.IsDirtySaveData());
  EXPECT_EQ(c.GetSaveData(), std::optional<std::string>(R"({"haveNotificationPermission":true})"));
  platform_->SetPermissionGranted(false);
  // When the platform withdraws permission the call returns nothing instead of a pending
  // notification, and the record then saves the permission as false.
  EXPECT_FALSE(c.ScheduleNotification(Due(TimeSpan::FromHours(1))));
  EXPECT_EQ(c.GetSaveData(), std::optional<std::string>(R"({"haveNotificationPermission":false})"));

  platform_->SetPermissionGranted(true);
  // A text that is not the record (a renamed member included) is a load
  // error on the JSON layer, so that the record is kept aside, not read as
  // the default.
  for (const char* text :
       {"{not json", R"({"haAeNotificationPermission":true})", R"({"haveNotificationPermission":1})"}) {
    SCOPED_TRACE(text);
    // A good record is loaded first so that permission is true; the false seen afterwards then
    // comes from the failed load and not from the previous pass.
    c.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(std::string(R"({"haveNotificationPermission":true})"), 1));
    ASSERT_TRUE(c.IsAllowedToSendNotification());
    // Cleared after the good load, so the single line counted below belongs to the broken text.
    log_.Clear();
    c.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(std::string(text), 1));
    EXPECT_FALSE(c.IsAllowedToSendNotification());
    ASSERT_TRUE(c.LastLoadError());
    EXPECT_EQ(c.LastLoadError()->layer, ZK::SaveSystem::SaveLayer::JSON);
    EXPECT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.Count(engine::LogType::Error, "Notification", "The record 'Notification' cannot be read (JSON"), 1u);
  }
  // Start has already initialized this controller; a further call, here without channels, has to
  // throw.
  EXPECT_THROW(c.Initialize(platform_, nullptr), std::logic_error);
}

}  // namespace
}  // namespace promotest
