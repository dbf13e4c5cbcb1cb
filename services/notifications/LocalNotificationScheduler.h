#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "core/time/TimeSpanSerializable.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/notifications/NotificationData.h"

namespace ZK::Notification {
class NotificationController;
}

namespace flipride {

// The challenge manager's lockouts as the scheduler reads them. Absent
// while there are no challenges: no challenge timer is planned.
class IChallengeLockouts {
 public:
  virtual ~IChallengeLockouts() = default;
  // The time until the locked-out challenge whose lockout ends last is
  // free again; none when no challenge is locked out.
  virtual std::optional<ZK::TimeSpan> GetLastExpiringChallengeTime() const = 0;
};

// Plans the game's local notifications each time the app leaves the
// foreground: at most one timer (a challenge lockout or the daily bonus
// coming back), one daily reminder for the next day and two come-back
// reminders from different pools, each moved into the waking hours
// [fromTime, toTime] and its texts translated with the player's numbers.
// It also reports, once, an opening of the app by a notification
// (preference "lastOpenNotification"). Lives for the app's lifetime.
class LocalNotificationScheduler : public engine::Component {
 public:
  static constexpr const char* CATEGORY = "Notification";
  static constexpr const char* LAST_OPEN_KEY = "lastOpenNotification";
  using Template = engine::Ref<ZK::Notification::NotificationData>;

  ZK::TimeSpanSerializable minimumTimeBeforeNotifs;
  ZK::TimeSpanSerializable fromTime;
  ZK::TimeSpanSerializable toTime;
  std::vector<ZK::TimeSpanSerializable> reminderTimes;
  Template bonusCDBaseData;
  Template challengeCDBaseData;
  Template freeChestBaseData;
  Template freeRubiesBaseData;
  Template newDailiesBaseData;
  std::vector<Template> returnNoneBaseData;
  std::vector<Template> returnHighScoreBaseData;
  std::vector<Template> returnNextWorldBaseData;
  ZK::TimeSpanSerializable firstReturnDay;
  ZK::TimeSpanSerializable secondReturnDay;

  template <class V>
  void Fields(V& v) {
    v("minimumTimeBeforeNotifs", minimumTimeBeforeNotifs);
    v("fromTime", fromTime);
    v("toTime", toTime);
    v("reminderTimes", reminderTimes);
    v("bonusCDBaseData", bonusCDBaseData);
    v("challengeCDBaseData", challengeCDBaseData);
    v("freeChestBaseData", freeChestBaseData);
    v("freeRubiesBaseData", freeRubiesBaseData);
    v("newDailiesBaseData", newDailiesBaseData);
    v("returnNoneBaseData", returnNoneBaseData);
    v("returnHighScoreBaseData", returnHighScoreBaseData);
    v("returnNextWorldBaseData", returnNextWorldBaseData);
    v("firstReturnDay", firstReturnDay);
    v("secondReturnDay", secondReturnDay);
  }

  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

  void CheckAppOpenNotification();
  void OnSchedulingRequested();
  void ScheduleTimers();
  void ScheduleDailies();
  void ScheduleReturns();
  void ScheduleNotification(const ZK::Notification::NotificationData& data);
  static ZK::Notification::NotificationData CopyNotificationData(const ZK::Notification::NotificationData& data);
  void NotificationTranslations(const ZK::Notification::NotificationData& data,
                                ZK::Notification::NotificationData& copy) const;

  // The delay moved so that now + delay falls in [from, to] of its day:
  // before `from` to `from` that day, after `to` to `from` the next day.
  static ZK::TimeSpan WakingHoursDelay(const ZK::DateTime& now, ZK::TimeSpan delay, ZK::TimeSpan from, ZK::TimeSpan to);
  // The next multiple of 50 above the score (0 and 49 give 50, 50 gives 100).
  static std::int32_t NextHighScoreGoal(std::int32_t highScore) { return highScore / 50 * 50 + 50; }

  ZK::Notification::NotificationController* controller() const { return controller_; }

 private:
  bool IsFromPool(const ZK::Notification::NotificationData& data, const std::vector<Template>& pool) const;
  static std::int32_t CurrentHighScore();

  ZK::Notification::NotificationController* controller_ = nullptr;
};

}  // namespace flipride
