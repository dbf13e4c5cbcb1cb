/*
 * Fans events, properties and tracking switches out to the platform list, one platform after
 * another. Names are prefixed once per call, before the loop, and every receiver gets the same
 * prefixed copy. Events and properties must pass ShouldSendTo, while SetTrackingStates matches
 * flags only and InitializePlatforms skips nothing but null entries. Each platform call has its
 * own try block, so a std::exception from one does not end the loop.
 */
#include "services/analytics/framework/AnalyticsEventHandler.h"

#include <cctype>

#include "core/log/DevLog.h"

namespace ZK::Analytics {

namespace {
constexpr const char* LOG_CATEGORY = "Analytics";

// Empty text counts as blank because the loop finds nothing to reject. The unsigned char keeps
// std::isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
  for (unsigned char c : text) {
    if (!std::isspace(c)) return false;
  }
  return true;
}
}  // namespace

AnalyticsHandler::AnalyticsHandler(const AnalyticsSettings* analyticsSettings,
                                   std::vector<std::shared_ptr<IAnalyticsPlatform>> analyticsPlatforms)
    : settings(analyticsSettings), platforms(std::move(analyticsPlatforms)) {}

std::string AnalyticsHandler::AddPrefix(const std::string& name, const std::string& prefix) {
  // Returning here keeps result[0] below from touching an empty string; the caller gets the bare
  // prefix.
  if (name.empty()) return prefix;
  std::string result = name;
  const bool blank = IsBlank(prefix);
  result[0] = static_cast<char>(blank ? std::tolower(static_cast<unsigned char>(result[0]))
                                      : std::toupper(static_cast<unsigned char>(result[0])));
  // A blank prefix is dropped, not prepended: "Level" with " " gives "level", while "level" with
  // "zk" gives "zkLevel".
  return blank ? result : prefix + result;
}

bool AnalyticsHandler::ShouldSendTo(const IAnalyticsPlatform& platform, Platform targets) const {
  // The masks must share a bit. With targets 12 and 4 blocked, 8 remains, so only a platform whose
  // flag contains 8 passes.
  return platform.HasConsent() && Any(targets & ~blockedPlatforms & platform.PlatformFlag());
}

void AnalyticsHandler::SendEvent(const std::string& name, const EventParameters* parameters, Platform targets) {
  const std::string prefixed = AddPrefix(name);
  std::unique_ptr<EventParameters> copy;
  // A null list stays null, which platforms read as no parameters. The caller's list is left
  // untouched, as the prefixed keys go into a copy.
  if (parameters) {
    copy = std::make_unique<EventParameters>();
    for (const auto& [key, value] : *parameters) copy->emplace_back(AddPrefix(key), value);
  }
  for (const auto& platform : platforms) {
    if (!platform || !ShouldSendTo(*platform, targets)) continue;
    try {
      platform->SendEvent(prefixed, copy.get());
    } catch (const std::exception& e) {
      DevLog::LogException(LOG_CATEGORY, e);
    }
  }
}

void AnalyticsHandler::SetProperty(const std::string& name, const AnalyticsValue& value, Platform targets) {
  const std::string prefixed = AddPrefix(name);
  for (const auto& platform : platforms) {
    if (!platform || !ShouldSendTo(*platform, targets)) continue;
    try {
      platform->SetProperty(prefixed, value);
    } catch (const std::exception& e) {
      DevLog::LogException(LOG_CATEGORY, e);
    }
  }
}

void AnalyticsHandler::SetTrackingStates(bool state, Platform flags) {
  for (const auto& platform : platforms) {
    // Consent is not asked for here, because this call also carries a refusal (state false) to the
    // platforms.
    if (!platform || !Any(platform->PlatformFlag() & flags)) continue;
    try {
      platform->SetTrackingState(state);
    } catch (const std::exception& e) {
      DevLog::LogError(LOG_CATEGORY, e.what());
    }
  }
}

void AnalyticsHandler::InitializePlatforms() {
  for (const auto& platform : platforms) {
    if (!platform) continue;
    DevLog::Log(LOG_CATEGORY, "Initialize '" + std::string(engine::EnumToName(platform->PlatformFlag())) + "'");
    try {
      platform->Initialize();
    } catch (const std::exception& e) {
      DevLog::LogError(LOG_CATEGORY, e.what());
    }
  }
}

}  // namespace ZK::Analytics
