#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/events/Callback.h"
#include "core/log/DevLog.h"
#include "core/remote/IRemoteConfig.h"
#include "core/remote/IRemoteConfigListener.h"
#include "core/remote/RemoteJson.h"
#include "core/remote/RemoteSettingsStatus.h"
#include "core/remote/RemoteValueConversion.h"
#include "engine/platform/Log.h"

namespace ZK::RemoteSettings {

// What configurations and listeners see of the remote settings: status,
// subscriptions and the text of each key.
class IRemoteSettingsController {
 public:
  using SuccessCallback = Callback<>;
  using FailureCallback = Callback<FailureReason>;

  // Log category of the controller and of reading keys.
  static constexpr std::string_view REMOTE_CATEGORY = "RemoteConfig";

  virtual ~IRemoteSettingsController() = default;

  virtual bool HasData() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Subscribe(IRemoteConfigListener* listener) = 0;
  virtual void Unsubscribe(IRemoteConfigListener* listener) = 0;
  virtual void Subscribe(const SuccessCallback& success, const FailureCallback& failure) = 0;
  virtual void Unsubscribe(const SuccessCallback& success, const FailureCallback& failure) = 0;
  void Subscribe(const SuccessCallback& success) { Subscribe(success, FailureCallback{}); }
  void Unsubscribe(const SuccessCallback& success) { Unsubscribe(success, FailureCallback{}); }
  virtual void RequestUpdate() = 0;
  // True unless `value` is the text last accepted for the key.
  virtual bool IsDataNew(const std::string& key, std::string_view value) const = 0;
  virtual bool TryGetString(const std::string& key, std::string& text) const = 0;

  // The key's text converted to T. A missing key is silent; a text that
  // does not convert is logged. `value` is reset either way on failure.
  template <class T>
  bool TryGetValue(const std::string& key, std::optional<T>& value) const;

  // The key's text read as a T, when it changed since the last accepted
  // text, is JSON and passes T's sanity check. A refused text is logged and
  // not remembered, so it is tried again at the next notification.
  template <class T>
  bool TryGetRemoteConfig(const std::string& key, std::optional<T>& config);

 protected:
  // Remembers `text` as the last accepted text of the key.
  virtual void AcceptData(const std::string& key, std::string_view text) = 0;
};

template <class T>
bool IRemoteSettingsController::TryGetValue(const std::string& key, std::optional<T>& value) const {
  value.reset();
  std::string text;
  if (!TryGetString(key, text)) return false;
  T converted{};
  if (!ConvertRemoteValue(text, converted)) {
    DevLog::LogError(REMOTE_CATEGORY, "key: {0} invalid {2} data:'{1}'", key, text, RemoteValueTypeName<T>());
    return false;
  }
  value = std::move(converted);
  return true;
}

template <class T>
bool IRemoteSettingsController::TryGetRemoteConfig(const std::string& key, std::optional<T>& config) {
  static_assert(std::is_base_of_v<IRemoteConfig, T>, "a remote configuration implements IRemoteConfig");
  config.reset();
  std::string text;
  if (!TryGetString(key, text) || !IsDataNew(key, text)) return false;
  try {
    T parsed = ReadRemoteJson<T>(text);
    if (!parsed.SanityCheck()) throw InvalidDataException("did not pass sanity check");
    AcceptData(key, text);
    config = std::move(parsed);
    return true;
  } catch (const std::exception& e) {
    DevLog::LogError(REMOTE_CATEGORY, "Read {0} failed: {1}", key, engine::ExceptionText(e));
    return false;
  }
}

}  // namespace ZK::RemoteSettings
