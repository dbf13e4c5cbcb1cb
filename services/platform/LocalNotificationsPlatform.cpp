/*
 * Keeps channels, scheduled notifications and displayed notifications in three lists and mirrors
 * them to one JSON file. A request to schedule puts a copy into scheduled_, DisplayDue() moves it
 * to displayed_ once its time has come, and the cancel and dismiss calls take entries out again.
 * Requests that change a list finish with Save(), which rewrites the whole store, and leave a line
 * in recorder_. Load() belongs before the first request, because a store it can read replaces the
 * lists held in memory.
 */
#include "services/platform/LocalNotificationsPlatform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/log/DevLog.h"
#include "core/time/DeviceClock.h"
#include "engine/platform/Application.h"
#include "engine/prefs/DurableFile.h"

namespace flipride {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

template <class T>
std::optional<T> Optional(const Json& j, const char* key) {
  // An absent key and an explicit null both give nullopt, since NotificationJson() writes null for
  // an unset value. A value of the wrong type throws, which Load() catches.
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<T>();
}

Json NotificationJson(const LocalGameNotification& n) {
  Json j{{"title", n.Title()},         {"body", n.Body()},           {"subtitle", n.Subtitle()},
         {"group", n.Group()},         {"smallIcon", n.SmallIcon()}, {"largeIcon", n.LargeIcon()},
         {"data", n.AdditionalData()}, {"scheduled", n.Scheduled()}};
  // Both branches are wrapped in Json because the conditional operator needs one common type for a
  // number and a null.
  j["id"] = n.Id() ? Json(*n.Id()) : Json(nullptr);
  j["badge"] = n.BadgeNumber() ? Json(*n.BadgeNumber()) : Json(nullptr);
  j["deliveryTime"] = n.DeliveryTime() ? Json(n.DeliveryTime()->ToString("o")) : Json(nullptr);
  return j;
}

std::shared_ptr<LocalGameNotification> NotificationFromJson(const Json& j) {
  auto n = std::make_shared<LocalGameNotification>();
  // The id and badge go through Optional() because value() would throw on the null that an unset
  // one is stored as. The text fields fall back to empty when their key is absent.
  n->SetId(Optional<int>(j, "id"));
  n->SetTitle(j.value("title", ""));
  n->SetBody(j.value("body", ""));
  n->SetSubtitle(j.value("subtitle", ""));
  n->SetGroup(j.value("group", ""));
  n->SetSmallIcon(j.value("smallIcon", ""));
  n->SetLargeIcon(j.value("largeIcon", ""));
  n->SetAdditionalData(j.value("data", ""));
  n->SetBadgeNumber(Optional<int>(j, "badge"));
  n->SetScheduled(j.value("scheduled", false));
  if (const auto text = Optional<std::string>(j, "deliveryTime")) n->SetDeliveryTime(ZK::DateTime::Parse(*text));
  return n;
}

Json ChannelJson(const LocalNotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", c.importance},
          {"highPriority", c.highPriority},
          {"showsBadge", c.showsBadge},
          {"showLights", c.showLights},
          {"vibrates", c.vibrates},
          {"vibrationPattern", c.vibrationPattern},
          {"lockScreenVisibility", c.lockScreenVisibility}};
}

LocalNotificationChannel ChannelFromJson(const Json& j) {
  LocalNotificationChannel c;
  // The id is the one required field: at() throws without it, and Load() then sets the whole store
  // aside. The other fallbacks repeat the defaults of the struct.
  c.id = j.at("id").get<std::string>();
  c.name = j.value("name", "");
  c.description = j.value("description", "");
  c.importance = j.value("importance", 4);
  c.highPriority = j.value("highPriority", false);
  c.showsBadge = j.value("showsBadge", true);
  c.showLights = j.value("showLights", false);
  c.vibrates = j.value("vibrates", true);
  c.vibrationPattern = j.value("vibrationPattern", std::vector<long long>{});
  c.lockScreenVisibility = j.value("lockScreenVisibility", 1);
  return c;
}

template <class List>
bool RemoveById(List& list, int id) {
  // Comparing an optional with an int is false when the optional is empty, so a notification
  // without an id is never matched. The search stops at the first match, and a single entry is
  // erased per call.
  const auto it = std::find_if(list.begin(), list.end(), [id](const auto& n) { return n->Id() == id; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

ZK::DateTime LocalNotificationsPlatform::Now() const {
  return clock_ ? clock_() : ZK::DeviceClock::UtcNow().ToLocalTime();
}

std::string LocalNotificationsPlatform::StorePath() const {
  return (fs::path(engine::Application::persistentDataPath()) / "platform" / STORE_FILE).string();
}

void LocalNotificationsPlatform::Load() {
  const fs::path path = StorePath();
  // What a write stopped by a kill left beside the store.
  engine::DurableFile::RemoveStaleTemporaries(path);
  // With an error code, exists() answers false instead of throwing, so a path that cannot be
  // examined counts as no store.
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const Json j = Json::parse(text.str());
    // The lists are built in locals first, so an entry that fails to parse halfway through does
    // not leave the members partly filled.
    std::vector<LocalNotificationChannel> channels;
    std::vector<std::shared_ptr<LocalGameNotification>> scheduled, displayed;
    for (const Json& c : j.at("channels")) channels.push_back(ChannelFromJson(c));
    for (const Json& n : j.at("scheduled")) scheduled.push_back(NotificationFromJson(n));
    for (const Json& n : j.at("displayed")) displayed.push_back(NotificationFromJson(n));
    channels_ = std::move(channels);
    scheduled_ = std::move(scheduled);
    displayed_ = std::move(displayed);
    // A store without a default channel falls back to its first channel, or to the empty string
    // when it has none.
    defaultChannelId_ = j.value("defaultChannel", channels_.empty() ? std::string() : channels_.front().id);
    // Generated ids start at 1, so a stored 0 or negative number is raised to 1.
    nextId_ = std::max(j.value("nextId", 1), 1);
  } catch (const std::exception& e) {
    // Kept aside rather than overwritten by the next change.
    fs::rename(path, fs::path(path.string() + ".bad"), ec);
    ZK::DevLog::LogError(CATEGORY, "The notification store {0} cannot be read ({1}); starting without it",
                         path.string(), e.what());
    return;
  }
  // Shown by the system while the game was closed: nobody received them.
  DisplayDue(false);
}

void LocalNotificationsPlatform::Save() {
  Json j{{"defaultChannel", defaultChannelId_}, {"nextId", nextId_}};
  // Each array is created even when its list is empty. Otherwise the key would be missing from the
  // file, and at() in Load() would reject the store.
  j["channels"] = Json::array();
  for (const auto& c : channels_) j["channels"].push_back(ChannelJson(c));
  j["scheduled"] = Json::array();
  for (const auto& n : scheduled_) j["scheduled"].push_back(NotificationJson(*n));
  j["displayed"] = Json::array();
  for (const auto& n : displayed_) j["displayed"].push_back(NotificationJson(*n));
  const fs::path path = StorePath();
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string error;
  if (!engine::DurableFile::Replace(path, j.dump(2), error))
    ZK::DevLog::LogError(CATEGORY, "The notification store cannot be written: {0}", error);
}

engine::PlatformRecorder::Line LocalNotificationsPlatform::Describe(const LocalGameNotification& n) const {
  return NotificationJson(n);
}

// Registering a known id again overwrites that channel in place, so its position and the default
// channel stay as they were.
void LocalNotificationsPlatform::RegisterChannel(const LocalNotificationChannel& channel) {
  auto same = [&](const LocalNotificationChannel& c) { return c.id == channel.id; };
  const auto it = std::find_if(channels_.begin(), channels_.end(), same);
  if (it != channels_.end()) {
    *it = channel;
  } else {
    channels_.push_back(channel);
  }
  if (defaultChannelId_.empty()) defaultChannelId_ = channel.id;
  recorder_.Record("channel", ChannelJson(channel));
  Save();
}

// The new notification has no id and is in no list until it is scheduled. Its group is the default
// channel of this moment, which is empty before a channel is registered.
LocalNotificationsPlatform::NotificationPtr LocalNotificationsPlatform::CreateNotification() {
  auto n = std::make_shared<LocalGameNotification>();
  n->SetGroup(defaultChannelId_);
  return n;
}

void LocalNotificationsPlatform::ScheduleNotification(const NotificationPtr& notification) {
  // A null pointer also gives null here and ends in the same error line.
  auto local = std::dynamic_pointer_cast<LocalGameNotification>(notification);
  if (!local) {
    ZK::DevLog::LogError(CATEGORY, "A notification of another platform cannot be scheduled here");
    return;
  }
  // The id is written to the caller's object, so the caller can read it afterwards and cancel by
  // it. With nextId_ at 1, a notification without an id gets 1; an explicit 7 then moves nextId_
  // to 8, and a later explicit 3 leaves it at 8, so generated ids do not run into explicit ones.
  if (!local->Id()) {
    local->SetId(nextId_++);
  } else {
    // An explicit id replaces what was scheduled under it.
    RemoveById(scheduled_, *local->Id());
    nextId_ = std::max(nextId_, *local->Id() + 1);
  }
  if (local->Group().empty()) local->SetGroup(defaultChannelId_);
  local->SetScheduled(true);
  // The system keeps its own copy: what the game changes afterwards (a badge
  // number taken back) is no longer the system's.
  auto kept = std::make_shared<LocalGameNotification>(*local);
  scheduled_.push_back(kept);
  recorder_.Record("schedule", Describe(*kept));
  Save();
}

// The request is recorded even when nothing had that id, with "removed" false; the file is
// rewritten only after a real removal.
void LocalNotificationsPlatform::CancelNotification(int id) {
  const bool removed = RemoveById(scheduled_, id);
  recorder_.Record("cancel", {{"id", id}, {"removed", removed}});
  if (removed) Save();
}

void LocalNotificationsPlatform::DismissNotification(int id) {
  const bool removed = RemoveById(displayed_, id);
  recorder_.Record("dismiss", {{"id", id}, {"removed", removed}});
  if (removed) Save();
}

void LocalNotificationsPlatform::CancelAllScheduledNotifications() {
  // Recorded before the list is cleared, because the count would otherwise be 0.
  recorder_.Record("cancel_all", {{"count", scheduled_.size()}});
  scheduled_.clear();
  Save();
}

void LocalNotificationsPlatform::DismissAllDisplayedNotifications() {
  recorder_.Record("dismiss_all", {{"count", displayed_.size()}});
  displayed_.clear();
  Save();
}

void LocalNotificationsPlatform::OnForeground() {
  inForeground_ = true;
  recorder_.Record("foreground");
}

void LocalNotificationsPlatform::OnBackground() {
  inForeground_ = false;
  recorder_.Record("background");
}

// The clock is read once, so the whole pass judges against the same moment.
std::vector<std::shared_ptr<LocalGameNotification>> LocalNotificationsPlatform::DisplayDue(bool inForeground) {
  const ZK::DateTime now = Now();
  std::vector<std::shared_ptr<LocalGameNotification>> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    const auto& time = (*it)->DeliveryTime();
    // No delivery time means due at once, and a time equal to now counts as due. At 10:00, entries
    // for 09:59, 10:00 and none are moved, while one for 10:01 stays.
    if (!time || *time <= now) {
      due.push_back(*it);
      // erase() returns the iterator after the removed entry, so this branch must not advance it
      // again.
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  // Update() comes through here every frame; leaving early keeps idle frames from rewriting the
  // store.
  if (due.empty()) return due;
  for (const auto& n : due) {
    displayed_.push_back(n);
    engine::PlatformRecorder::Line line = Describe(*n);
    line["foreground"] = inForeground;
    recorder_.Record("displayed", std::move(line));
    ZK::DevLog::Log(CATEGORY, "Displayed notification {0}: {1}\nData: {2}", n->Id().value_or(0), n->Title(),
                    n->AdditionalData());
  }
  Save();
  return due;
}

void LocalNotificationsPlatform::Update() {
  // The lists are final and saved before a listener runs, and the loop below walks its own vector,
  // so a listener may schedule, cancel or dismiss without disturbing it.
  const auto due = DisplayDue(inForeground_);
  // What is displayed in the background has already left scheduled_, so it is not raised later on
  // return to the foreground.
  if (!inForeground_) return;
  for (const auto& n : due) received_.Raise(n);
}

engine::Routine LocalNotificationsPlatform::RequestNativePermission() {
  recorder_.Record("permission_request");
  co_await engine::NextFrame{};
  // permission_ is read after the wait, so a change made in between decides the answer.
  recorder_.Record("permission_answer", {{"granted", permission_}});
}

LocalNotificationsPlatform::NotificationPtr LocalNotificationsPlatform::GetAppOpeningNotification() {
  if (!openingId_) return nullptr;
  const int id = *openingId_;
  // The cached notification counts only while its id matches; after a new opening id is set, the
  // displayed ones are searched again.
  if (opening_ && opening_->Id() == id) return opening_;
  for (const auto& n : displayed_) {
    if (n->Id() == id) return opening_ = n;
  }
  // Opened from a notification this store no longer holds: only its id is known.
  auto n = std::make_shared<LocalGameNotification>();
  // This substitute is not cached, so each call builds a new one and still looks through
  // displayed_ first.
  n->SetId(id);
  n->SetGroup(defaultChannelId_);
  return n;
}

// Listeners of received_ stay attached. Nothing is saved here, so a later Load() brings the stored
// lists back.
void LocalNotificationsPlatform::Reset() {
  clock_ = nullptr;
  permission_ = true;
  inForeground_ = true;
  openingId_.reset();
  opening_.reset();
  channels_.clear();
  defaultChannelId_.clear();
  scheduled_.clear();
  displayed_.clear();
  nextId_ = 1;
  recorder_.Clear();
}

}  // namespace flipride
