/*
 * Sorts remote-settings outcomes into numeric bands, so a status can be tested by comparing its
 * number instead of listing members. A new status must therefore take a number in the right band.
 */
#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace ZK::RemoteSettings {

// From 100 up data is present; from 50 up without data the last fetch failed.
enum class RemoteSettingsStatus : std::int32_t {
  NotInitialized = 0,
  Initialized = 1,
  Retrieving = 2,
  Kaput = 50,
  Invalid = 51,
  TimedOut = 52,
  Error = 53,
  Throttled = 54,
  HasData = 100,
  LoadedFromCache = 101,
  Updated = 102,
};
ENGINE_ENUM_NAMES(RemoteSettingsStatus, NotInitialized, Initialized, Retrieving, Kaput, Invalid, TimedOut, Error,
                  Throttled, HasData, LoadedFromCache, Updated)

enum class FailureReason : std::int32_t {
  Invalid = 0,
  Throttled = 1,
  Error = 2,
  TimedOut = 3,
};
ENGINE_ENUM_NAMES(FailureReason, Invalid, Throttled, Error, TimedOut)

constexpr bool StatusHasData(RemoteSettingsStatus status) {
  return static_cast<std::int32_t>(status) >= static_cast<std::int32_t>(RemoteSettingsStatus::HasData);
}

// The data test is needed because data values also exceed 50: LoadedFromCache (101) passes the
// first comparison but is no error, while Throttled (54) is one.
constexpr bool StatusHasError(RemoteSettingsStatus status) {
  return static_cast<std::int32_t>(status) >= static_cast<std::int32_t>(RemoteSettingsStatus::Kaput) &&
         !StatusHasData(status);
}

}  // namespace ZK::RemoteSettings
