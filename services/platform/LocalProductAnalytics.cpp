/*
 * Writes analytics calls to a recorder and fetches the remote configuration without blocking.
 * RequestRemoteConfigs() starts the source, PollRemote() reposts itself on the main-thread queue
 * until a result is there or the source is idle, and TakeRemote() stores the content and tells the
 * listeners. Configure() comes before Start(), since it gives the source its settings and the
 * dimensions their allowed values.
 */
#include "services/platform/LocalProductAnalytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/log/DevLog.h"
#include "engine/platform/MainThreadQueue.h"

namespace flipride {

void LocalProductAnalytics::Configure(const ProductAnalyticsStandInSettings& settings) {
  settings_ = settings;
  source_.Configure(settings);
}

void LocalProductAnalytics::NewDesignEvent(const std::string& eventId) {
  recorder_.Record("design", {{"name", eventId}});
}

void LocalProductAnalytics::NewDesignEvent(const std::string& eventId, double value) {
  recorder_.Record("design", {{"name", eventId}, {"value", value}});
}

void LocalProductAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                                const std::optional<std::string>& progression02,
                                                const std::optional<std::string>& progression03,
                                                std::optional<int> score) {
  engine::PlatformRecorder::Line line{{"status", engine::EnumToName(status)}, {"progression01", progression01}};
  if (progression02) line["progression02"] = *progression02;
  if (progression03) line["progression03"] = *progression03;
  if (score) line["score"] = *score;
  recorder_.Record("progression", std::move(line));
}

void LocalProductAnalytics::NewResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                                             const std::string& itemType, const std::string& itemId) {
  recorder_.Record("resource", {{"flow", engine::EnumToName(flow)},
                                {"currency", currency},
                                {"amount", amount},
                                {"itemType", itemType},
                                {"itemId", itemId}});
}

// With "a" and "b" allowed, "b" is held; a following "c" is recorded with accepted false and "b"
// stays. With an empty list, nothing but the empty text is accepted.
void LocalProductAnalytics::SetDimension(int index, const std::vector<std::string>& allowed, const std::string& value,
                                         std::string& held) {
  // The empty text clears a dimension and is always taken.
  const bool accepted = value.empty() || std::find(allowed.begin(), allowed.end(), value) != allowed.end();
  if (accepted) held = value;
  recorder_.Record("custom_dimension", {{"index", index}, {"value", value}, {"accepted", accepted}});
}

void LocalProductAnalytics::SetCustomDimension01(const std::string& value) {
  SetDimension(1, settings_.customDimensions01, value, dimension01_);
}

void LocalProductAnalytics::SetCustomDimension02(const std::string& value) {
  SetDimension(2, settings_.customDimensions02, value, dimension02_);
}

void LocalProductAnalytics::RequestRemoteConfigs() {
  source_.Start();
  // One polling chain is enough, since it runs until the source has answered; a request made
  // meanwhile does not post a second.
  if (polling_) return;
  polling_ = true;
  // The posted call holds a plain this, so the object has to outlive the queue's pending work.
  engine::MainThreadQueue::Post([this] { PollRemote(); });
}

void LocalProductAnalytics::PollRemote() {
  if (std::optional<RemoteConfigSource::Result> result = source_.Take()) {
    // Cleared before TakeRemote(), because a listener of the update may request again. With the
    // flag still set, that request would return early and nobody would poll for its result.
    polling_ = false;
    TakeRemote(*result);
    return;
  }
  if (!source_.busy()) {
    polling_ = false;
    return;
  }
  engine::MainThreadQueue::Post([this] { PollRemote(); });
}

void LocalProductAnalytics::TakeRemote(const RemoteConfigSource::Result& result) {
  if (result.missing) {
    recorder_.Record("remote_config", {{"origin", result.origin}, {"found", false}});
    return;
  }
  if (!result.ok) {
    ZK::DevLog::LogError(CATEGORY, "Remote configuration from {0} ignored: {1}", result.origin, result.error);
    recorder_.Record("remote_config", {{"origin", result.origin}, {"error", result.error}});
    return;
  }
  // Content and flag are set before the event is raised, so listeners already read the new values.
  content_ = result.content;
  ready_ = true;
  // Parsing with exceptions off yields a discarded value instead of throwing. For an object,
  // size() counts top-level members: {"a":1,"b":{"c":2}} gives 2.
  const auto keys = nlohmann::json::parse(content_, nullptr, false).size();
  recorder_.Record("remote_config", {{"origin", result.origin}, {"keys", keys}});
  updated_.Raise();
}

// Listeners of updated_ stay attached, and the source is configured again with the default
// settings.
void LocalProductAnalytics::Reset() {
  settings_ = ProductAnalyticsStandInSettings{};
  source_.Reset();
  source_.Configure(settings_);
  polling_ = false;
  ready_ = false;
  content_.clear();
  dimension01_.clear();
  dimension02_.clear();
  recorder_.Clear();
}

}  // namespace flipride
