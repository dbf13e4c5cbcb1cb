#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/remote/VersionedRemoteData.h"

namespace ZK::RemoteSettings {
class BaseRemoteSettingsController;
}

namespace flipride {

// The versioned lookup over the remote settings' keys.
class AnalyticsRemoteData {
 public:
  static constexpr const char* CATEGORY = "GARemoteData";

  template <class V>
  void Fields(V&) {}

  // Rebuilds the lookup from every key of the controller, when it holds
  // data; a key that is not in the versioned form is skipped with a warning.
  void ReceiveRemoteData(const ZK::RemoteSettings::BaseRemoteSettingsController& controller);
  // The entry of that exact name with the highest version not above
  // `expectedVersion` (the first received among equal versions); none
  // before the first data.
  std::optional<VersionedRemoteData> TryGetData(const std::string& name, std::int32_t expectedVersion) const;
  // The entries up to that version whose name starts with prefix + "_",
  // highest version first.
  std::vector<VersionedRemoteData> GetDataSet(const std::string& prefix, std::int32_t expectedVersion) const;

  bool HasData() const { return lookup.has_value(); }

 private:
  std::optional<std::vector<VersionedRemoteData>> lookup;
};

}  // namespace flipride
