/*
 * Turns each scheduling request of the NotificationController into a small set of notifications.
 * The planners draw templates at random, write the delay into the shared template and pass it to
 * ScheduleNotification, which works on a copy: it adjusts the delay, fills in the texts and hands
 * the copy to the controller. The pool a template belongs to decides its texts, so the template
 * itself, not a copy, must travel as far as NotificationTranslations.
 */
#include "services/notifications/LocalNotificationScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "engine/asset/FieldCopy.h"
#include "engine/localization/LocalizedString.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/modes/BonusModeSettings.h"
#include "gameplay/modes/EndlessModeSaveData.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/worlds/WorldManager.h"
#include "presentation/ui/Utilities.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/menu/CurrentHighScores.h"
#include "services/notifications/NotificationController.h"

namespace flipride {

using ZK::DateTime;
using ZK::TimeSpan;
using ZK::Notification::NotificationController;
using ZK::Notification::NotificationData;

namespace {

// The list must not be empty, as it would have no valid index; the callers check this first. The
// result refers into the list and lasts only as long as that element does.
template <class T>
const T& PickOne(const std::vector<T>& items) {
  return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

std::string Translated(const std::string& term) { return engine::LocalizedString(term).ToString(); }

}  // namespace

// Without the controller service the scheduler stays idle: no listener is added and later uses of
// controller_ are guarded. The direct check at the end covers an app started by a tap,
// OnApplicationFocus the later returns.
void LocalNotificationScheduler::Start() {
  controller_ = ZK::Core::GetService<NotificationController>();
  if (!controller_) return;
  controller_->SetNotificationPermission(true);
  controller_->NotificationScheduleRequest.AddListener(
      ZK::Callback<>{this, &LocalNotificationScheduler::OnSchedulingRequested});
  CheckAppOpenNotification();
}

void LocalNotificationScheduler::OnDestroy() {
  // The controller outlives scenes; it must not call a scheduler that is gone.
  // A core that is gone took its controller with it.
  const ZK::Core* core = ZK::Core::Instance();
  // The core's current controller is compared with the stored pointer before that pointer is used,
  // so a core holding a different controller is left alone.
  if (controller_ && core && core->IsInitialized() && ZK::Core::GetService<NotificationController>() == controller_) {
    controller_->NotificationScheduleRequest.RemoveListener(
        ZK::Callback<>{this, &LocalNotificationScheduler::OnSchedulingRequested});
  }
  controller_ = nullptr;
}

void LocalNotificationScheduler::OnApplicationFocus(bool hasFocus) {
  if (hasFocus && controller_) CheckAppOpenNotification();
}

void LocalNotificationScheduler::CheckAppOpenNotification() {
  if (!controller_) return;
  const auto opened = controller_->GetAppOpeningNotification();
  if (!opened) return;
  const int id = opened->Id().value_or(0);
  // DismissNotification throws on an uninitialized controller, but a non-null `opened` means that
  // the platform is set, and Initialize sets it after its own flag.
  if (opened->Id()) controller_->DismissNotification(id);
  // The same notification can be found again at a later return to the app; the id kept in the
  // preferences stops a second report.
  if (id == engine::PlayerPrefs::GetInt(LAST_OPEN_KEY, 0)) return;
  engine::PlayerPrefs::SetInt(LAST_OPEN_KEY, id);
  const std::string time = opened->DeliveryTime() ? opened->DeliveryTime()->ToString() : std::string();
  ZK::DevLog::Log(CATEGORY, "Opened by notification:\nTitle: {0}\nDeliveryTime: {1}\nData: {2}", opened->Title(), time,
                  opened->AdditionalData());
  TrovikAnalytics::SendNotificationUsed(opened->AdditionalData());
}

// Runs inside the controller's OnBackgrounding. In Queue mode the controller prunes, numbers and
// sends what was added here once this call returns.
void LocalNotificationScheduler::OnSchedulingRequested() {
  ScheduleTimers();
  ScheduleDailies();
  ScheduleReturns();
}

void LocalNotificationScheduler::ScheduleTimers() {
  std::vector<NotificationData*> candidates;
  const IChallengeLockouts* challenges = Port<IChallengeLockouts>::Current();
  const auto lockout = challenges ? challenges->GetLastExpiringChallengeTime() : std::nullopt;
  if (lockout && challengeCDBaseData) {
    challengeCDBaseData->useDuration = true;
    challengeCDBaseData->DeliveryDuration = *lockout;
    candidates.push_back(challengeCDBaseData.Get());
  }
  const ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  const auto* bonus = settings ? ZK::SettingsContainer::Get<BonusModeSettings>(settings->bonusSettings) : nullptr;
  if (bonus && bonus->IsDailyBonusClaimed() && bonusCDBaseData) {
    bonusCDBaseData->useDuration = true;
    bonusCDBaseData->DeliveryDuration = bonus->TimeTillBonusReset();
    candidates.push_back(bonusCDBaseData.Get());
  }
  // Both timers may be running, but only one is drawn, so a single request never plans two of
  // them.
  if (!candidates.empty()) ScheduleNotification(*PickOne(candidates));
}

void LocalNotificationScheduler::ScheduleDailies() {
  std::vector<NotificationData*> dailies;
  for (const Template* t : {&freeChestBaseData, &freeRubiesBaseData, &newDailiesBaseData}) {
    if (t->Get()) dailies.push_back(t->Get());
  }
  if (dailies.empty()) return;
  NotificationData* daily = PickOne(dailies);
  const DateTime now = NotificationController::LocalNow();
  const TimeSpan reminder = reminderTimes.empty() ? TimeSpan() : PickOne(reminderTimes).Span();
  // With 18:00 now and a reminder time of 10:00 this gives 16 hours: the next midnight plus 10
  // hours, minus now. Without reminder times it aims at midnight itself, which WakingHoursDelay
  // moves on to fromTime if that is later.
  daily->DeliveryDuration = (now.Date().AddDays(1) + reminder) - now;
  ScheduleNotification(*daily);
}

void LocalNotificationScheduler::ScheduleReturns() {
  std::vector<const std::vector<Template>*> pools{&returnNoneBaseData, &returnHighScoreBaseData};
  const WorldManager* worlds = WorldManager::Instance();
  // The next-world texts join the draw only while there is still a world left to unlock.
  if (worlds && worlds->HighestUnlockedWorld() < worlds->HighestUnlockableWorld()) {
    pools.push_back(&returnNextWorldBaseData);
  }
  pools.erase(std::remove_if(pools.begin(), pools.end(), [](const auto* p) { return p->empty(); }), pools.end());
  // Empty pools are gone by now. Both reminders are planned or neither is: with one pool left they
  // could not differ in kind.
  if (pools.size() < 2) return;
  const std::size_t firstPool = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pools.size())));
  NotificationData* first = PickOne(*pools[firstPool]).Get();
  // Taking the first pool out before the second draw keeps both reminders from coming from the
  // same pool.
  pools.erase(pools.begin() + static_cast<std::ptrdiff_t>(firstPool));
  NotificationData* second = PickOne(*PickOne(pools)).Get();
  if (!first || !second) return;
  first->DeliveryDuration = firstReturnDay;
  second->DeliveryDuration = secondReturnDay;
  ScheduleNotification(*first);
  ScheduleNotification(*second);
}

// With waking hours 9:00 to 21:00 and 20:00 now, a delay of 3 hours falls at 23:00 today and one
// of 8 hours at 4:00 tomorrow (`days` is 1); both become 13 hours, which is 9:00 tomorrow. The
// ends of the range count as inside, so 21:00 sharp stays.
TimeSpan LocalNotificationScheduler::WakingHoursDelay(const DateTime& now, TimeSpan delay, TimeSpan from, TimeSpan to) {
  const DateTime today = now.Date();
  const DateTime due = now + delay;
  const auto days = static_cast<std::int64_t>(std::floor((due - today).TotalDays()));
  const TimeSpan timeOfDay = due.TimeOfDay();
  if (timeOfDay < from) {
    ZK::DevLog::Log(CATEGORY, "Skipped notification to the morning");
    return (today.AddDays(static_cast<double>(days)) + from) - now;
  }
  if (timeOfDay > to) {
    ZK::DevLog::Log(CATEGORY, "Skipped notification past midnight to the morning");
    return (today.AddDays(static_cast<double>(days + 1)) + from) - now;
  }
  return delay;
}

void LocalNotificationScheduler::ScheduleNotification(const NotificationData& data) {
  const DateTime now = NotificationController::LocalNow();
  const TimeSpan delay = data.DeliveryDuration.Span();
  ZK::DevLog::Log(CATEGORY, "Planned notification: {0}\nTime: {1}\nSpan: {2}\nBody: {3}\nAddition data: {4}",
                  data.Title, (now + delay).ToString(), delay.ToString(), data.Body, data.AdditionalData);
  NotificationData copy = CopyNotificationData(data);
  // Makes the controller count the delay from now instead of using the template's fixed hour and
  // minute.
  copy.useDuration = true;
  // The minimum is applied before the waking hours: the other way round, raising a short delay
  // could push it out of the range again. The second step only lengthens the wait, so the minimum
  // still holds.
  TimeSpan wait = std::max(delay, minimumTimeBeforeNotifs.Span());
  wait = WakingHoursDelay(now, wait, fromTime.Span(), toTime.Span());
  copy.DeliveryDuration = wait;
  NotificationTranslations(data, copy);
  if (!controller_) return;
  const auto pending = controller_->ScheduleNotification(copy);
  // The result is empty when the controller refuses the notification, for example without
  // permission; the log then shows the computed time.
  const std::string at = pending && pending->Notification->DeliveryTime()
                             ? pending->Notification->DeliveryTime()->ToString()
                             : (now + wait).ToString();
  ZK::DevLog::Log(CATEGORY, "Scheduled notification: {0}\nTime: {1}\nBody: {2}\nAddition data: {3}", copy.Title, at,
                  copy.Body, copy.AdditionalData);
}

NotificationData LocalNotificationScheduler::CopyNotificationData(const NotificationData& data) {
  NotificationData copy;
  engine::CopyFields(data, copy);
  return copy;
}

// Compares addresses, not contents, so a copy of a template would match no pool.
bool LocalNotificationScheduler::IsFromPool(const NotificationData& data, const std::vector<Template>& pool) const {
  return std::any_of(pool.begin(), pool.end(), [&](const Template& t) { return t.Get() == &data; });
}

std::int32_t LocalNotificationScheduler::CurrentHighScore() {
  const HighScores* scores = CurrentWorldHighScores();
  return scores ? scores->highScore : 0;
}

// High-score texts get the player's numbers: at a score of 120 the title receives 120 and the body
// the goal 150. Next-world texts get a number in the body only, and templates of the other kinds
// are just translated.
void LocalNotificationScheduler::NotificationTranslations(const NotificationData& data, NotificationData& copy) const {
  const bool highScore = IsFromPool(data, returnHighScoreBaseData);
  const bool nextWorld = !highScore && IsFromPool(data, returnNextWorldBaseData);
  if (!highScore && !nextWorld) {
    copy.Title = Translated(data.Title);
    copy.Body = Translated(data.Body);
    return;
  }
  try {
    if (highScore) {
      const std::int32_t h = CurrentHighScore();
      copy.Title = LocalizedTermExtensions::Replace(data.Title, {h});
      copy.Body = LocalizedTermExtensions::Replace(data.Body, {NextHighScoreGoal(h)});
    } else {
      const WorldManager* worlds = WorldManager::Instance();
      // A highest unlocked world of 0, which also stands in for a missing world manager, puts "2"
      // into the text.
      const std::int32_t next = (worlds ? worlds->HighestUnlockedWorld() : 0) + 2;
      copy.Title = Translated(data.Title);
      copy.Body = LocalizedTermExtensions::Replace(data.Body, {std::to_string(next)});
    }
  } catch (const std::exception& e) {
    // The error ends here, so the caller still schedules the copy with whatever texts it holds by
    // then.
    ZK::DevLog::LogError(CATEGORY,
                         "Error parsing notification translations for " + copy.AdditionalData + " Msg: " + e.what());
  }
}

}  // namespace flipride
