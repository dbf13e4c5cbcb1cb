// The game's notification plan: waking hours, the high-score goal, the
// plan of one absence and the report of an opening by a notification.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/notifications/LocalNotificationScheduler.h"
#include "services/notifications/NotificationController.h"
#include "services/notifications/NotificationServiceCreator.h"
#include "services/promotions/PromotionsTestSupport.h"

namespace promotest {
namespace {

using flipride::LocalNotificationScheduler;
using ZK::DateTime;
using ZK::DateTimeKind;
using ZK::TimeSpan;
using ZK::Notification::NotificationData;

TEST(LocalNotificationSchedulerRules, WakingHoursMoveEarlyAndLateNotificationsToTheMorning) {
  const DateTime now(2027, 3, 1, 12, 0, 0, DateTimeKind::Local);
  const TimeSpan from(9, 0, 0), to(21, 0, 0);
  const struct {
    const char* name;
    DateTime due;
    DateTime expected;
  } cases[] = {
      {"07:30 the day after tomorrow", DateTime(2027, 3, 3, 7, 30, 0, DateTimeKind::Local),
       DateTime(2027, 3, 3, 9, 0, 0, DateTimeKind::Local)},
      {"23:00 tomorrow", DateTime(2027, 3, 2, 23, 0, 0, DateTimeKind::Local),
       DateTime(2027, 3, 3, 9, 0, 0, DateTimeKind::Local)},
      {"exactly 21:00", DateTime(2027, 3, 2, 21, 0, 0, DateTimeKind::Local),
       DateTime(2027, 3, 2, 21, 0, 0, DateTimeKind::Local)},
      {"exactly 9:00", DateTime(2027, 3, 2, 9, 0, 0, DateTimeKind::Local),
       DateTime(2027, 3, 2, 9, 0, 0, DateTimeKind::Local)},
      {"noon", DateTime(2027, 3, 2, 12, 0, 0, DateTimeKind::Local),
       DateTime(2027, 3, 2, 12, 0, 0, DateTimeKind::Local)},
  };
  // The rule takes and returns a delay from now, so the test adds it back to now. From noon on 1
  // March, 07:30 on 3 March is 43.5 hours away and becomes 45, which is 09:00 the same day. 23:00
  // on 2 March is 35 hours away and also becomes 45, the morning after. Both ends of the window,
  // 09:00 and 21:00, stay where they are.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(now + LocalNotificationScheduler::WakingHoursDelay(now, c.due - now, from, to), c.expected);
  }
}

TEST(LocalNotificationSchedulerRules, TheHighScoreGoalIsTheNextMultipleOfFiftyAbove) {
  // The goal lies strictly above the score: 49 leads to 50, but a score already on a multiple,
  // such as 150, moves on to 200.
  const std::pair<int, int> cases[] = {{0, 50}, {49, 50}, {50, 100}, {123, 150}, {150, 200}};
  for (const auto& [score, goal] : cases) {
    SCOPED_TRACE(score);
    EXPECT_EQ(LocalNotificationScheduler::NextHighScoreGoal(score), goal);
  }
}

class LocalNotificationSchedulerTest : public PromotionsTest {
 protected:
  LocalNotificationSchedulerTest() {
    english_.SetName("SchedulerEnglish");
    english_.language = "English";
    english_.terms = {{"T/Daily", "Daily"},
                      {"T/None", "Come back"},
                      {"T/NoneBody", "Ride"},
                      {"T/Best", "Best {[0]}"},
                      {"T/BestBody", "Reach {[0]}"}};
    // The localization tables are static, so earlier ones are cleared before this fixture adds its
    // own.
    engine::Localization::Clear();
    engine::Localization::AddTable(&english_);
    settings_.mode = ZK::Notification::OperatingMode::Queue;
    channel_.Id = "reminders";
    settings_.androidChannels = {engine::Ref<ZK::Notification::GameNotificationChannel>(&channel_)};
    creator_.settings = &settings_;
    core_->SetName("PromotionsTestCore");
    core_->save.secure.encrypted = false;
    // The creator has to be registered before Initialize, which is what makes the controller
    // available through Core::GetService.
    core_->serviceCreators.push_back(engine::Ref<ZK::ServiceCreator>(&creator_));
    core_->Initialize();
  }
  // The table list was given a pointer to english_. Clearing it in the destructor body happens
  // while that member still exists.
  ~LocalNotificationSchedulerTest() override { engine::Localization::Clear(); }

  static void Texts(NotificationData& data, const std::string& title, const std::string& body,
                    const std::string& extra) {
    data.Title = title;
    data.Body = body;
    data.AdditionalData = extra;
  }
  LocalNotificationScheduler* MakeScheduler() {
    // The templates are filled again on every call, so a test may make a second scheduler from the
    // same data.
    Texts(daily_, "T/Daily", "T/Daily", "daily");
    Texts(none_, "T/None", "T/NoneBody", "none");
    Texts(best_, "T/Best", "T/BestBody", "best");
    return Make<LocalNotificationScheduler>("Scheduler", [this](LocalNotificationScheduler& s) {
      s.minimumTimeBeforeNotifs = TimeSpan::FromMinutes(10);
      s.fromTime = TimeSpan(9, 0, 0);
      s.toTime = TimeSpan(21, 0, 0);
      s.reminderTimes = {TimeSpan(19, 0, 0)};
      s.freeChestBaseData = &daily_;
      s.returnNoneBaseData = {&none_};
      s.returnHighScoreBaseData = {&best_};
      s.firstReturnDay = TimeSpan::FromDays(1);
      s.secondReturnDay = TimeSpan::FromDays(3);
    });
  }
  flipride::LocalNotificationsPlatform& Platform() { return *flipride::PlatformServices::Current().notifications(); }
  ZK::Notification::NotificationController& Controller() {
    return *ZK::Core::GetService<ZK::Notification::NotificationController>();
  }

  engine::TermTable english_;
  ZK::Notification::NotificationSettings settings_;
  ZK::Notification::GameNotificationChannel channel_;
  ZK::Notification::NotificationServiceCreator creator_;
  NotificationData daily_, none_, best_;
  // Declared last and therefore destroyed first, before the creator and the settings that it was
  // set up with.
  std::unique_ptr<ZK::Core> core_ = std::make_unique<ZK::Core>();
};

TEST_F(LocalNotificationSchedulerTest, LeavingTheForegroundPlansADailyAndTwoReturnsInWakingHours) {
  // 22:30 is later than both the 19:00 reminder and the end of the window at 21:00, so each
  // planned delivery has to move to a later day.
  clock_.SetLocal(2027, 3, 1, 22, 30);
  MakeScheduler();
  engine_.StepFrames(2);
  // Losing focus is what makes the controller hand its queue to the platform; before this the
  // platform list would not show the plan.
  Controller().OnApplicationFocusChanged(false);

  // Sets make the comparison independent of the order in which the platform holds the
  // notifications.
  std::set<std::string> texts, times;
  for (const auto& n : Platform().ScheduledNotifications()) {
    texts.insert(n->AdditionalData() + ": " + n->Title() + " / " + n->Body());
    times.insert(n->DeliveryTime()->ToString("yyyy-MM-dd HH:mm"));
  }
  EXPECT_EQ(texts,
            (std::set<std::string>{"daily: Daily / Daily", "none: Come back / Ride", "best: Best 0 / Reach 50"}));
  // The returns would come at 22:30, past the window: the next mornings.
  EXPECT_EQ(times, (std::set<std::string>{"2027-03-02 19:00", "2027-03-03 09:00", "2027-03-05 09:00"}));
}

TEST_F(LocalNotificationSchedulerTest, TheSameOpeningNotificationIsReportedOnce) {
  // The opening id is set before the scheduler exists, as it would be when a notification starts
  // the app.
  Platform().SetOpeningNotificationId(7);
  clock_.SetLocal(2027, 3, 1, 14, 5);
  MakeScheduler();
  engine_.StepFrames(2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(LocalNotificationScheduler::LAST_OPEN_KEY, 0), 7);
  // The event carries the local hour of the opening, 14 for 14:05.
  EXPECT_EQ(Events("NotificationUsed::14"), 1u);
  // The new scheduler has no memory of the first one; only the id 7 kept in PlayerPrefs tells it
  // that this opening was already reported.
  auto* scheduler = MakeScheduler();
  engine_.StepFrames(1);
  scheduler->CheckAppOpenNotification();
  // The shorter text matches a report for whatever hour, so a repeat could not slip past under
  // another hour.
  EXPECT_EQ(Events("NotificationUsed:"), 1u) << "a second start from the same notification";
}

}  // namespace
}  // namespace promotest
