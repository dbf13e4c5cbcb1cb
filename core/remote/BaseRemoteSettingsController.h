#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/ListenerList.h"
#include "core/remote/IRemoteSettingsController.h"
#include "core/remote/RemoteSettingsStatus.h"
#include "engine/object/Ref.h"
#include "engine/platform/CancellationToken.h"
#include "engine/platform/Log.h"
#include "engine/platform/Tasks.h"
#include "engine/routine/Routine.h"

namespace ZK::RemoteSettings {

class BaseRemoteSettingsOptions;

// The framework side of a remote-settings source: one fetch at a time with a
// time-out and retries, a status and failure reason, and the subscribers and
// listeners told when data is there. A concrete source implements the
// request and reports its outcome (during the request or later) through
// ReportRequestSuccess / ReportRequestFailed. Main thread only.
class BaseRemoteSettingsController : public IRemoteSettingsController {
 public:
  explicit BaseRemoteSettingsController(BaseRemoteSettingsOptions* settings);
  ~BaseRemoteSettingsController() override;
  BaseRemoteSettingsController(const BaseRemoteSettingsController&) = delete;
  BaseRemoteSettingsController& operator=(const BaseRemoteSettingsController&) = delete;

  // Runs the source's start-up hook, then fetches when the options ask for
  // it. A status the hook reported is kept.
  void Initialize();
  void RequestUpdate() override { RequestRemoteSettingsAsync(); }
  // Starts a fetch unless one is refused (not initialised, one running,
  // already done this session). The time-out runs on the engine's real-time
  // clock and is checked once per frame.
  void RequestRemoteSettingsAsync();
  // Forgets the session: subscriptions cleared, fetching allowed again. The
  // options asset that listened keeps listening.
  void Restart();
  void Disable();
  void ClearSubscriptions();

  using IRemoteSettingsController::Subscribe;
  using IRemoteSettingsController::Unsubscribe;
  void Subscribe(IRemoteConfigListener* listener) override;
  void Unsubscribe(IRemoteConfigListener* listener) override;
  // Success is called at once when data is present, failure (when given) at
  // once with the stored reason after a failed fetch without data; both
  // stay subscribed for later fetches.
  void Subscribe(const SuccessCallback& success, const FailureCallback& failure) override;
  void Unsubscribe(const SuccessCallback& success, const FailureCallback& failure) override;

  bool IsDataNew(const std::string& key, std::string_view value) const override;
  bool HasData() const override { return StatusHasData(remoteSettingsStatus); }
  bool HasError() const { return StatusHasError(remoteSettingsStatus); }
  bool IsInitialized() const override = 0;
  std::int32_t FetchTimeoutSeconds() const;
  ::ZK::RemoteSettings::RemoteSettingsStatus RemoteSettingsStatus() const { return remoteSettingsStatus; }
  ::ZK::RemoteSettings::FailureReason LastFailureReason() const { return failureReason; }
  virtual std::vector<std::string> GetKeys() const;

  BaseRemoteSettingsOptions* Settings() const { return settings; }
  // The controller's type name as its messages show it.
  std::string TypeName() const;

 protected:
  void ReportRequestSuccess(::ZK::RemoteSettings::RemoteSettingsStatus status);
  // Throws ArgumentOutOfRangeException for a status that is no failure.
  void ReportRequestFailed(::ZK::RemoteSettings::RemoteSettingsStatus status, bool notify);

  virtual void OnInitialize() = 0;
  virtual void OnRestart() = 0;
  virtual void OnDisable() = 0;
  // The request; its task ends when the request is done, or cancelled when
  // the token fires. An unanswered request times out all the same.
  virtual engine::Task<void> OnRequestRemoteSettings(engine::CancellationToken token) = 0;

  void AcceptData(const std::string& key, std::string_view text) override;
  // Every line of the controller goes through here (category "RemoteConfig").
  virtual void WriteLog(engine::LogType level, const std::string& message);

  BaseRemoteSettingsOptions* const settings;
  std::vector<IRemoteConfigListener*> listeners;
  std::map<std::string, std::int32_t> hashMap;
  ::ZK::RemoteSettings::RemoteSettingsStatus remoteSettingsStatus = RemoteSettingsStatus::NotInitialized;
  ::ZK::RemoteSettings::FailureReason failureReason = FailureReason::Invalid;
  ListenerList<> OnFetchSuccessful;
  ListenerList<::ZK::RemoteSettings::FailureReason> OnFetchFailed;
  bool completedFetchRequest = false;
  std::int32_t timeoutFetchAttempts = 0;

 private:
  struct PendingFetch;

  static engine::Routine AwaitFetch(std::weak_ptr<BaseRemoteSettingsController*> controller,
                                    std::shared_ptr<PendingFetch> fetch);
  void FinishFetch(PendingFetch& fetch);
  void HandleTimeout(const PendingFetch& fetch);

  // Tells the destructor whether the options asset is still there to be told.
  engine::Ref<BaseRemoteSettingsOptions> settingsRef_;
  // Lets a waiting fetch find out that its controller is gone.
  std::shared_ptr<BaseRemoteSettingsController*> alive_;
  // Identifies the fetch whose time-out is still meaningful.
  std::uint64_t fetchSerial_ = 0;
};

}  // namespace ZK::RemoteSettings
