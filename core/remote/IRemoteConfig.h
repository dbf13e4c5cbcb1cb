#pragma once

#include <string>

namespace ZK::RemoteSettings {

// A settings object that one remote key's JSON text can replace.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  // The remote key.
  virtual std::string FieldName() const = 0;
  // True when the parsed values are usable.
  virtual bool SanityCheck() const = 0;
};

}  // namespace ZK::RemoteSettings
