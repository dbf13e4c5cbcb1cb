/*
 * Reads the OS API level on first use and answers later calls from a static copy.
 */
#include "services/ads/AndroidInfo.h"

#include "core/log/DevLog.h"
#include "engine/platform/SystemInfo.h"

namespace flipride {

std::int32_t AndroidInfo::SdkVersion() {
  if (!fetchedSdkVersion) {
    sdkVersion = GetSdkVersionInt();
    // Set after a failed read too: -1 is also the initial value, so it cannot tell "not asked"
    // from "unknown".
    fetchedSdkVersion = true;
  }
  return sdkVersion;
}

std::int32_t AndroidInfo::GetSdkVersionInt() {
  const int level = engine::SystemInfo::operatingSystemApiLevel();
  if (level < 0) {
    ZK::DevLog::LogWarning(CATEGORY, "This system reports no OS API level");
    return -1;
  }
  ZK::DevLog::Log(CATEGORY, "Found Android version: {0}", level);
  return level;
}

void AndroidInfo::ResetForTests() {
  sdkVersion = -1;
  fetchedSdkVersion = false;
}

}  // namespace flipride
