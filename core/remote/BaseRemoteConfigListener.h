#pragma once

#include <exception>
#include <string>
#include <utility>

#include "core/log/DevLog.h"
#include "core/remote/IRemoteConfigListener.h"
#include "core/remote/IRemoteSettingsController.h"
#include "core/remote/RemoteJson.h"
#include "engine/platform/Log.h"

namespace ZK::RemoteSettings {

// Listeners that are plain objects rather than assets.
class BaseRemoteConfigListener : public IRemoteConfigListener {
 public:
  void OnSettingsAvailable(IRemoteSettingsController& controller) override = 0;
};

// Hears the text of one key whenever the settings hold it.
class BaseKeyedRemoteConfigListener : public BaseRemoteConfigListener {
 public:
  virtual std::string FieldName() const = 0;

  void OnSettingsAvailable(IRemoteSettingsController& controller) override {
    std::string text;
    if (controller.TryGetString(FieldName(), text)) OnValueAvailable(text);
  }

 protected:
  virtual void OnValueAvailable(const std::string& text) = 0;
};

// Hears one key's text read into a T. A text that does not read is logged
// and ignored; Data keeps the last value that did.
template <class T>
class BaseDataRemoteConfigListener : public BaseKeyedRemoteConfigListener {
 public:
  const T& Data() const { return data_; }

 protected:
  void OnValueAvailable(const std::string& text) override {
    try {
      data_ = ReadRemoteJson<T>(text);
    } catch (const std::exception& e) {
      DevLog::LogError(IRemoteSettingsController::REMOTE_CATEGORY, "Read {0} failed: {1}", FieldName(),
                       engine::ExceptionText(e));
      return;
    }
    OnDataAvailable(data_);
  }

  virtual void OnDataAvailable(const T& data) = 0;

 private:
  T data_{};
};

}  // namespace ZK::RemoteSettings
