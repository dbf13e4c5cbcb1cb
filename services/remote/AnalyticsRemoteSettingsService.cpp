/*
 * Feeds the core's remote settings from the product-analytics service. Initializing builds a
 * controller, which subscribes to the product's update event and asks for the configurations if
 * they are ready. The answer comes back through that event to TakeConfig, which parses it, swaps
 * in the new values and reports the outcome. A flag tracks the subscription, so initializing,
 * disabling and restarting can follow one another. The helpers at the end format log lines about
 * versioned entries.
 */
#include "services/remote/AnalyticsRemoteSettingsService.h"

#include <algorithm>
#include <exception>

#include "core/log/DevLog.h"
#include "core/remote/RemoteJson.h"
#include "services/platform/LocalProductAnalytics.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

using ZK::RemoteSettings::RemoteSettingsStatus;

void AnalyticsRemoteSettingsOptions::Initialize() {
  BaseRemoteSettingsOptions::Initialize();
  if (AnalyticsRemoteSettings* holder = remoteSettings.Get()) holder->Initialize();
}

AnalyticsRemoteSettingsController::AnalyticsRemoteSettingsController(AnalyticsRemoteSettingsOptions* options,
                                                                     LocalProductAnalytics& product)
    : BaseRemoteSettingsController(options), product_(product) {
  // Done on construction, so the options and their shared holder are set up before the controller
  // subscribes to any update.
  if (options) options->Initialize();
}

// product_ is a plain reference, so the product must outlive the controller. Without the removal
// its event would keep a callback to a destroyed object.
AnalyticsRemoteSettingsController::~AnalyticsRemoteSettingsController() { StopListeningToProduct(); }

// Leaves text untouched when it returns false, both before the first data and for an unknown key.
bool AnalyticsRemoteSettingsController::TryGetString(const std::string& key, std::string& text) const {
  if (!data) return false;
  const auto it = data->find(key);
  if (it == data->end()) return false;
  text = it->second;
  return true;
}

std::vector<std::string> AnalyticsRemoteSettingsController::GetKeys() const {
  std::vector<std::string> keys;
  if (data) {
    for (const auto& [key, text] : *data) keys.push_back(key);
  }
  return keys;
}

// The flag keeps a restart that follows initialization from registering the callback a second
// time.
void AnalyticsRemoteSettingsController::ListenToProduct() {
  if (subscribed_) return;
  product_.OnRemoteConfigsUpdated().AddListener(
      ZK::Callback<>{this, &AnalyticsRemoteSettingsController::OnRemoteConfigsUpdated});
  subscribed_ = true;
}

void AnalyticsRemoteSettingsController::StopListeningToProduct() {
  if (!subscribed_) return;
  product_.OnRemoteConfigsUpdated().RemoveListener(
      ZK::Callback<>{this, &AnalyticsRemoteSettingsController::OnRemoteConfigsUpdated});
  subscribed_ = false;
}

void AnalyticsRemoteSettingsController::OnInitialize() {
  // Subscribed before the request, so that an update raised during the request is not lost.
  ListenToProduct();
  // When the configurations are not ready nothing is asked for; the values then come with a later
  // update event.
  if (product_.IsRemoteConfigsReady()) product_.RequestRemoteConfigs();
}

void AnalyticsRemoteSettingsController::OnRestart() {
  ListenToProduct();
  if (product_.IsRemoteConfigsReady()) product_.RequestRemoteConfigs();
}

void AnalyticsRemoteSettingsController::OnDisable() { StopListeningToProduct(); }

engine::Task<void> AnalyticsRemoteSettingsController::OnRequestRemoteSettings(engine::CancellationToken) {
  // The values arrive through the update event.
  if (product_.IsRemoteConfigsReady()) product_.RequestRemoteConfigs();
  // The task is already complete on return and says nothing of the outcome, which TakeConfig
  // reports.
  engine::TaskCompletionSource<void> done;
  done.TrySetResult();
  return done.task();
}

void AnalyticsRemoteSettingsController::OnRemoteConfigsUpdated() {
  TakeConfig(product_.IsRemoteConfigsReady(), product_.GetRemoteConfigsContentAsString());
}

void AnalyticsRemoteSettingsController::TakeConfig(bool ready, const std::string& content) {
  if (!ready) {
    WriteLog(engine::LogType::Log, "Config not Ready");
    ReportRequestFailed(RemoteSettingsStatus::Invalid, true);
    return;
  }
  std::map<std::string, std::string> parsed;
  try {
    parsed = ParseConfigsAndroid(content);
  } catch (const std::exception& e) {
    WriteLog(engine::LogType::Warning, "failed to parse config: " + content + " (" + e.what() + ")");
    return;
  }
  if (parsed.empty()) {
    WriteLog(engine::LogType::Log, "empty config");
    ReportRequestFailed(RemoteSettingsStatus::Error, true);
    return;
  }
  // Counted before the move, after which the size of parsed can no longer be relied on.
  const std::size_t count = parsed.size();
  // Replaces the whole map, so keys absent from the new content are gone. It is set before success
  // is reported, so code run by that report reads the new values.
  data = std::move(parsed);
  WriteLog(engine::LogType::Log, "new config: " + content + " keys: " + std::to_string(count));
  ReportRequestSuccess(RemoteSettingsStatus::Updated);
}

std::map<std::string, std::string> AnalyticsRemoteSettingsController::ParseConfigsAndroid(const std::string& text) {
  return ZK::RemoteSettings::ParseRemoteTextObject(text);
}

namespace {

// Strips blanks, quotes and semicolons from both ends but not from the middle, so "Level 1"; gives
// Level 1. Text made of these characters alone gives an empty string.
std::string TrimConfigText(const std::string& text) {
  static constexpr const char* kTrimmed = " '\";";
  const std::size_t from = text.find_first_not_of(kTrimmed);
  if (from == std::string::npos) return {};
  return text.substr(from, text.find_last_not_of(kTrimmed) - from + 1);
}

}  // namespace

// Text without any '=' gives no map at all, as opposed to an empty one. For {a = 1; and b = "x
// y";} on two lines, the outer braces go first, then the lines give a the value 1 and b the value
// x y.
std::optional<std::map<std::string, std::string>> AnalyticsRemoteSettingsController::ParseConfigsIOS(
    const std::string& text) {
  if (text.empty() || text.find('=') == std::string::npos) return std::nullopt;
  const std::size_t from = text.find_first_not_of("{}");
  const std::size_t to = text.find_last_not_of("{}");
  const std::string body = from == std::string::npos ? std::string() : text.substr(from, to - from + 1);
  std::map<std::string, std::string> result;
  std::size_t start = 0;
  while (start <= body.size()) {
    // Clamped to the body's size, so that after the last line start passes the end and the loop
    // stops. A CR LF pair yields an empty line in between, skipped below for having no '='.
    const std::size_t end = std::min(body.find_first_of("\r\n", start), body.size());
    const std::string line = body.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::size_t second = line.find('=', equals + 1);
    // The value ends at a second '=', so k = a=b gives a. A repeated key keeps its last value.
    result[TrimConfigText(line.substr(0, equals))] =
        TrimConfigText(line.substr(equals + 1, second == std::string::npos ? std::string::npos : second - equals - 1));
  }
  return result;
}

void AnalyticsRemoteSettingsService::Initialize() {
  auto controller =
      std::make_unique<AnalyticsRemoteSettingsController>(settingsOptions.Get(), PlatformServices::Current().product());
  // The move below empties controller, so this pointer is kept to initialize the object once it
  // has been handed over.
  AnalyticsRemoteSettingsController* made = controller.get();
  SetBaseRemoteSettings(std::move(controller));
  made->Initialize();
  RemoteSettingsCore<AnalyticsRemoteSettingsController>::Initialize();
}

void AnalyticsRemoteSettingsService::Disable() {
  // The check lets Disable run while no controller is held.
  if (remoteSettings) remoteSettings->Disable();
  RemoteSettingsCore<AnalyticsRemoteSettingsController>::Disable();
}

void AnalyticsRemoteSettingsService::Restart() {
  if (remoteSettings) remoteSettings->Restart();
}

void VersionedRemoteDataExtensions::Log(const std::string& name, std::int32_t version, const std::string& message,
                                        bool warning) {
  // Name Shop, version 3 and the message "Not supported." give "Shop @ V3: Not supported."
  const std::string line = ZK::DevLog::FormatSafely(LOG_FORMAT, name, version, message);
  if (warning) {
    ZK::DevLog::LogWarning(AnalyticsRemoteData::CATEGORY, line);
  } else {
    ZK::DevLog::Log(AnalyticsRemoteData::CATEGORY, line);
  }
}

// Logs the entry's own version, which can be lower than the one asked for; when nothing is found,
// TryGetRemoteData logs the asked version instead.
void VersionedRemoteDataExtensions::LogMessage(const VersionedRemoteData& entry, const std::string& message) {
  Log(entry.Key(), entry.Version(), message, false);
}

void VersionedRemoteDataExtensions::LogWarningMessage(const VersionedRemoteData& entry, const std::string& message) {
  Log(entry.Key(), entry.Version(), message, true);
}

void VersionedRemoteDataExtensions::LogWarningNotSupported(const VersionedRemoteData& entry) {
  LogWarningMessage(entry, "Not supported.");
}

void VersionedRemoteDataExtensions::LogVersionNotSupported(const VersionedRemoteData& entry) {
  LogMessage(entry, "Ignoring data for unexpected version.");
}

}  // namespace flipride
