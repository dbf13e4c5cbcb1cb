/*
 * Drives a remote fetch from request to report. A request passes the refusal checks, moves the
 * status to Retrieving and hands a token to the source; its task is then settled at once or
 * watched by a routine until it ends or its deadline passes. FinishFetch turns a fault or time-out
 * into a failure report, while a success is reported by the source itself. The status and the
 * fetch serial together decide whether a late result still counts.
 */
#include "core/remote/BaseRemoteSettingsController.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <typeinfo>
#include <utility>

#include "core/lifecycle/TypeNames.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/util/ArgumentException.h"
#include "engine/loop/Time.h"
#include "engine/routine/RoutineHost.h"

namespace ZK::RemoteSettings {

// Shared by the request and the waiting routine, so the task and its token source outlive a
// controller destroyed during the wait.
struct BaseRemoteSettingsController::PendingFetch {
  std::uint64_t serial = 0;
  engine::CancellationTokenSource cancellation;
  engine::Task<void> task;
  std::exception_ptr requestError;  // the request threw instead of returning a task
  double deadline = 0.0;
};

BaseRemoteSettingsController::BaseRemoteSettingsController(BaseRemoteSettingsOptions* settingsAsset)
    : settings(settingsAsset),
      settingsRef_(settingsAsset),
      alive_(std::make_shared<BaseRemoteSettingsController*>(this)) {
  if (settings == nullptr) throw ArgumentNullException("settings");
}

// The shared cell is emptied first, so a routine that resumes later finds no controller and ends.
// The options are reached through settingsRef_, since the raw settings pointer cannot tell whether
// the asset still exists.
BaseRemoteSettingsController::~BaseRemoteSettingsController() {
  *alive_ = nullptr;
  if (settingsRef_) settingsRef_->ForgetController(this);
}

std::string BaseRemoteSettingsController::TypeName() const { return ShortTypeName(typeid(*this)); }

std::int32_t BaseRemoteSettingsController::FetchTimeoutSeconds() const { return settings->timeoutInSeconds; }

void BaseRemoteSettingsController::WriteLog(engine::LogType level, const std::string& message) {
  DevLog::Log(level, REMOTE_CATEGORY, message);
}

void BaseRemoteSettingsController::Initialize() {
  OnInitialize();
  // Data the source reported from its start-up hook stays visible.
  if (remoteSettingsStatus == RemoteSettingsStatus::NotInitialized) {
    remoteSettingsStatus = RemoteSettingsStatus::Initialized;
  }
  if (settings->autoFetch) RequestRemoteSettingsAsync();
}

void BaseRemoteSettingsController::RequestRemoteSettingsAsync() {
  if (!IsInitialized()) {
    WriteLog(engine::LogType::Log, TypeName() + " was not initialized. Aborted fetch request.");
    return;
  }
  if (remoteSettingsStatus == RemoteSettingsStatus::Retrieving) {
    WriteLog(engine::LogType::Log, TypeName() + " Another fetch request is still being processed.");
    return;
  }
  if (completedFetchRequest) {
    WriteLog(engine::LogType::Log, TypeName() + " Already performed a fetch request this session.");
    return;
  }
  // Set before the source is called, so that a nested request is refused and an outcome reported
  // inside the call is not overwritten afterwards.
  remoteSettingsStatus = RemoteSettingsStatus::Retrieving;

  auto fetch = std::make_shared<PendingFetch>();
  fetch->serial = ++fetchSerial_;
  // A time-out of 5 requested at clock 12.0 gives 17.0. A negative setting counts as 0, so a
  // request still running is given up at the first check.
  fetch->deadline =
      engine::Time::realtimeSinceStartupAsDouble() + std::max<std::int32_t>(0, settings->timeoutInSeconds);
  try {
    fetch->task = OnRequestRemoteSettings(fetch->cancellation.Token());
  } catch (...) {
    fetch->requestError = std::current_exception();
  }

  // A request that finished inside the call is settled at once. A cancelled
  // one waits for the next frame, so that a run of time-outs never nests.
  const bool settled = fetch->requestError || (fetch->task.IsCompleted() && !fetch->task.IsCanceled());
  if (settled) {
    FinishFetch(*fetch);
  } else {
    engine::RoutineHost::Run(AwaitFetch(alive_, fetch));
  }
}

// Static, with only a weak link to the controller: the routine may resume after the controller is
// gone and must not touch it before the check at the end.
engine::Routine BaseRemoteSettingsController::AwaitFetch(std::weak_ptr<BaseRemoteSettingsController*> controller,
                                                         std::shared_ptr<PendingFetch> fetch) {
  // A named awaiter: g++ 12 destroys the awaiter of `co_await Temporary{...}`
  // twice when the routine is stopped mid-wait.
  PendingFetch* pending = fetch.get();
  engine::WaitUntil settled{[pending] {
    return pending->task.IsCompleted() || engine::Time::realtimeSinceStartupAsDouble() >= pending->deadline;
  }};
  co_await settled;
  auto alive = controller.lock();
  if (!alive || *alive == nullptr) co_return;
  (*alive)->FinishFetch(*fetch);
}

// Call it only when the task has ended or its deadline has passed, because a task still running is
// treated as timed out, just like a cancelled one.
void BaseRemoteSettingsController::FinishFetch(PendingFetch& fetch) {
  std::exception_ptr error = fetch.requestError;
  if (!error && fetch.task.IsFaulted()) error = fetch.task.Exception();
  if (error) {
    // The source failed without saying so: report it, or the status would
    // stay Retrieving and refuse every later fetch.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      DevLog::LogException(REMOTE_CATEGORY, e);
    } catch (...) {
      DevLog::LogError(REMOTE_CATEGORY, "The remote settings request failed with an unknown error.");
    }
    // A source that already reported and then threw keeps its reported status, and a fault of an
    // older fetch does not disturb a newer one.
    if (remoteSettingsStatus == RemoteSettingsStatus::Retrieving && fetch.serial == fetchSerial_) {
      ReportRequestFailed(RemoteSettingsStatus::Error, true);
    }
  } else if (!fetch.task.IsCompletedSuccessfully()) {
    fetch.cancellation.Cancel();
    HandleTimeout(fetch);
  }
  fetch.cancellation.Dispose();
}

void BaseRemoteSettingsController::HandleTimeout(const PendingFetch& fetch) {
  if (remoteSettingsStatus != RemoteSettingsStatus::Retrieving || fetch.serial != fetchSerial_) {
    WriteLog(engine::LogType::Log, "Remote settings request timed out but was already processed.");
    return;
  }
  // Moves the status out of Retrieving without telling subscribers; otherwise the retry below
  // would be refused as a fetch still running.
  ReportRequestFailed(RemoteSettingsStatus::TimedOut, false);
  ++timeoutFetchAttempts;
  WriteLog(engine::LogType::Log, "Remote settings request timed out.");
  // With 2 allowed, the first time-out compares 2 <= 1 and retries, the second compares 2 <= 2 and
  // ends the fetch. With 0 or 1 the first time-out is final.
  if (settings->allowedTimeoutAttempts <= static_cast<float>(timeoutFetchAttempts)) {
    ReportRequestFailed(RemoteSettingsStatus::TimedOut, true);
  } else {
    RequestRemoteSettingsAsync();
  }
}

// Status and session flag are set before anyone is told, so a listener that asks HasData or
// requests another fetch meets the finished state. Listeners hear before the success callbacks.
void BaseRemoteSettingsController::ReportRequestSuccess(::ZK::RemoteSettings::RemoteSettingsStatus status) {
  timeoutFetchAttempts = 0;
  remoteSettingsStatus = status;
  if (settings->fetchOnlyOnce) completedFetchRequest = true;
  WriteLog(engine::LogType::Log, DevLog::FormatSafely("Fetched data is {0}", engine::EnumToName(status)));
  // A listener may unsubscribe itself while being told.
  const std::vector<IRemoteConfigListener*> current = listeners;
  for (IRemoteConfigListener* listener : current) listener->OnSettingsAvailable(*this);
  OnFetchSuccessful.Invoke();
}

// An unsuitable status throws before anything is changed. Without notify only the status and
// reason change: the session's fetch is not used up and no callback runs.
void BaseRemoteSettingsController::ReportRequestFailed(::ZK::RemoteSettings::RemoteSettingsStatus status, bool notify) {
  ::ZK::RemoteSettings::FailureReason reason;
  switch (status) {
    case RemoteSettingsStatus::Invalid:
      reason = FailureReason::Invalid;
      break;
    case RemoteSettingsStatus::TimedOut:
      reason = FailureReason::TimedOut;
      break;
    case RemoteSettingsStatus::Error:
      reason = FailureReason::Error;
      break;
    case RemoteSettingsStatus::Throttled:
      reason = FailureReason::Throttled;
      break;
    default: {
      const std::string_view name = engine::EnumToName(status);
      throw ArgumentOutOfRangeException(
          "status", name.empty() ? std::to_string(static_cast<std::int32_t>(status)) : std::string(name),
          "The status is not a failure.");
    }
  }
  remoteSettingsStatus = status;
  failureReason = reason;
  WriteLog(engine::LogType::Log, DevLog::FormatSafely("Fetch failure reason: {0}", engine::EnumToName(reason)));
  if (notify) {
    if (settings->fetchOnlyOnce) completedFetchRequest = true;
    OnFetchFailed.Invoke(failureReason);
  }
}

// Only the callback lists are emptied; listeners and accepted hashes stay, so a text accepted
// before the restart still does not count as new. The time-out of a fetch still waiting is dropped
// through the changed status or a newer serial.
void BaseRemoteSettingsController::Restart() {
  remoteSettingsStatus = RemoteSettingsStatus::NotInitialized;
  ClearSubscriptions();
  completedFetchRequest = false;
  // Before the hook, so that data the hook reports reaches the options' listeners.
  settings->OnControllerRestarted(*this);
  OnRestart();
  if (remoteSettingsStatus == RemoteSettingsStatus::NotInitialized) {
    remoteSettingsStatus = RemoteSettingsStatus::Initialized;
  }
}

void BaseRemoteSettingsController::Disable() {
  if (!IsInitialized()) return;
  OnDisable();
  remoteSettingsStatus = RemoteSettingsStatus::NotInitialized;
}

void BaseRemoteSettingsController::ClearSubscriptions() {
  OnFetchSuccessful.Clear();
  OnFetchFailed.Clear();
}

// A listener is stored once and not owned, so it must unsubscribe before it is destroyed.
// Subscribing twice adds no entry but tells it again when data is present.
void BaseRemoteSettingsController::Subscribe(IRemoteConfigListener* listener) {
  if (listener == nullptr) return;
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
  if (HasData()) listener->OnSettingsAvailable(*this);
}

void BaseRemoteSettingsController::Unsubscribe(IRemoteConfigListener* listener) {
  listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void BaseRemoteSettingsController::Subscribe(const SuccessCallback& success, const FailureCallback& failure) {
  OnFetchSuccessful.Add(success);
  if (failure) OnFetchFailed.Add(failure);
  // The failure branch relies on the numeric order of the enum: statuses from Kaput upwards count
  // as failed.
  if (HasData()) {
    success();
  } else if (static_cast<std::int32_t>(remoteSettingsStatus) >=
                 static_cast<std::int32_t>(RemoteSettingsStatus::Kaput) &&
             failure) {
    failure(failureReason);
  }
}

void BaseRemoteSettingsController::Unsubscribe(const SuccessCallback& success, const FailureCallback& failure) {
  OnFetchSuccessful.Remove(success);
  if (failure) OnFetchFailed.Remove(failure);
}

// A key never accepted is new. For the others the hash of the text is compared, so AcceptData must
// use the same hash function.
bool BaseRemoteSettingsController::IsDataNew(const std::string& key, std::string_view value) const {
  auto it = hashMap.find(key);
  return it == hashMap.end() || it->second != HashRemoteText(value);
}

void BaseRemoteSettingsController::AcceptData(const std::string& key, std::string_view text) {
  hashMap[key] = HashRemoteText(text);
}

// Lists the keys that have an accepted text, in sorted order because hashMap is a std::map.
std::vector<std::string> BaseRemoteSettingsController::GetKeys() const {
  std::vector<std::string> keys;
  keys.reserve(hashMap.size());
  for (const auto& [key, hash] : hashMap) keys.push_back(key);
  return keys;
}

}  // namespace ZK::RemoteSettings
