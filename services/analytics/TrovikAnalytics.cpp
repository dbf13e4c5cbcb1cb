#include "services/analytics/TrovikAnalytics.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/log/DevLog.h"
#include "engine/platform/Application.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/run/RunState.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {
std::deque<std::string>& Events() {
  static std::deque<std::string> events;
  return events;
}

std::vector<std::string>& EquippedItems() {
  static std::vector<std::string> items{"vehicle:none", "color:none", "death:none", "landing:none", "trail:none"};
  return items;
}

std::string WorldOf(const BaseMode& mode) {
  if (const auto* endless = dynamic_cast<const EndlessMode*>(&mode))
    return "world" + std::to_string(endless->WorldID());
  return "world" + mode.UniqueName();
}

GAProgressionStatus StatusOf(const std::string& status) {
  if (status == "Start") return GAProgressionStatus::Start;
  if (status == "Complete") return GAProgressionStatus::Complete;
  if (status == "Fail") return GAProgressionStatus::Fail;
  return GAProgressionStatus::Undefined;
}
}  // namespace

void TrovikAnalytics::Keep(const std::string& line) {
  auto& events = Events();
  events.push_back(line);
  while (events.size() > KEPT_EVENTS) events.pop_front();
}

void TrovikAnalytics::SendItemUsed() {
  for (const std::string& item : EquippedItems()) {
    Keep("ItemUsed:" + item);
    Trovik2Analytics::AnalyticsHandler::SendDesignEvent("ItemUsed:" + item);
  }
}

void TrovikAnalytics::SendEndlessModeDeath(const BaseMode& mode, const RunState& runState) {
  (void)runState;
  SendProgressionEvent("Fail", "Endless", WorldOf(mode));
  SendDesignEvent("Chunks:Deaths:none");
}

void TrovikAnalytics::SendEndlessModeStart(const BaseMode& mode) {
  SendProgressionEvent("Start", "Endless", WorldOf(mode));
}

void TrovikAnalytics::SendEndlessModeFinish(const BaseMode& mode, const RunState& runState) {
  SendProgressionEvent("Complete", "Endless", WorldOf(mode));
  const StatisticsTrackerState* stats = runState.StatTracker();
  const std::string world = WorldOf(mode);
  SendDesignEvent("Endless:Score:" + world + ":" + std::to_string(stats ? stats->Score() : 0));
  SendDesignEvent("Endless:SoftCurrency:" + world + ":" + std::to_string(stats ? stats->SoftCurrency() : 0));
}

void TrovikAnalytics::SendReviveHighScoreOffered() { SendDesignEvent("ReviveIncentive:HighScoreOffered"); }
void TrovikAnalytics::SendReviveBonusOffered() { SendDesignEvent("ReviveIncentive:BonusLetterOffered"); }
void TrovikAnalytics::SendNoReviveIncentiveOffered() { SendDesignEvent("ReviveIncentive:NoneOffered"); }
void TrovikAnalytics::SendReviveHighScoreUsed() { SendDesignEvent("ReviveIncentive:HighScoreUsed"); }
void TrovikAnalytics::SendReviveBonusUsed() { SendDesignEvent("ReviveIncentive:BonusLetterUsed"); }
void TrovikAnalytics::SendNoReviveIncentiveUsed() { SendDesignEvent("ReviveIncentive:NoneUsed"); }

void TrovikAnalytics::SendReviveChallengeOffered(const std::string& challengeClassName) {
  SendChallengeIncentive("ChalRunOffered", challengeClassName);
}

void TrovikAnalytics::SendReviveChallengeUsed(const std::string& challengeClassName) {
  SendChallengeIncentive("ChalRunUsed", challengeClassName);
}

void TrovikAnalytics::SendChallengeIncentive(const std::string& what, const std::string& challengeClassName) {
  static constexpr std::string_view kSuffix = "Challenge";
  if (challengeClassName.size() < kSuffix.size() || !challengeClassName.ends_with(kSuffix)) {
    ZK::DevLog::LogError("Analytics", "Challenge class name without the Challenge suffix: " + challengeClassName);
    return;
  }
  SendDesignEvent("ReviveIncentive:" + what + ":" +
                  challengeClassName.substr(0, challengeClassName.size() - kSuffix.size()));
}

void TrovikAnalytics::SendRewardedVideoOffered(const std::string& type, const std::string& id) {
  const std::string line = "RewardedVideoOffered:" + type + (id.empty() ? std::string() : ":" + id);
  Keep(line);
  Trovik2Analytics::AnalyticsHandler::SendDesignEvent(line);
}

std::int32_t TrovikAnalytics::SessionID() {
  static std::int32_t session = [] {
    const std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / SESSION_FILE;
    std::int64_t previous = 0;
    if (std::ifstream in(file); !(in >> previous) || previous < 0 || previous >= INT32_MAX) previous = 0;
    const auto next = static_cast<std::int32_t>(previous + 1);
    if (std::ofstream out(file, std::ios::trunc); out) out << next << '\n';
    return next;
  }();
  return session;
}

void TrovikAnalytics::SendInterstitialWatchedEndless() { SendDesignEvent("InterstitialWatched:AfterEndless"); }

void TrovikAnalytics::SendInterstitialWatchedLevel() { SendDesignEvent("InterstitialWatched:AfterLevel"); }

void TrovikAnalytics::SendDesignEvent(const std::string& eventId) {
  Keep("Design:" + eventId);
  Trovik2Analytics::AnalyticsHandler::SendDesignEvent(eventId);
}

void TrovikAnalytics::SendAudioStateStartEvent(bool isMuted) {
  SendDesignEvent(std::string("PlayingWithAudio:StartedMuted:") + (isMuted ? "true" : "false"));
}

void TrovikAnalytics::SendAudioStateChangedEvent(bool isMuted) {
  SendDesignEvent(std::string("PlayingWithAudio:MuteStateChanged:") + (isMuted ? "true" : "false"));
}

void TrovikAnalytics::SendProgressionEvent(const std::string& status, const std::string& progression01,
                                           const std::string& progression02) {
  Keep("Progression:" + status + ":" + progression01 + ":" + progression02);
  Trovik2Analytics::AnalyticsHandler::SendProgressionEvent(StatusOf(status), progression01, progression02);
}

void TrovikAnalytics::SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : parameters) {
    std::visit([&](const auto& value) { object[p.name] = value; }, p.value);
  }
  Keep("Event:" + name + " " + object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  // The typed parameters, in order, to the mobile-analytics record.
  std::vector<MobileAnalyticsParameter> typed;
  for (const AnalyticsParameter& p : parameters) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) {
            typed.push_back({p.name, value});
          } else {
            typed.push_back({p.name, static_cast<std::int64_t>(value)});
          }
        },
        p.value);
  }
  PlatformServices::Current().mobile().LogEvent(name, typed);
}

std::vector<std::string> TrovikAnalytics::RecentEvents() { return {Events().begin(), Events().end()}; }

void TrovikAnalytics::ClearRecentEvents() { Events().clear(); }

void TrovikAnalytics::SetEquippedItems(std::vector<std::string> items) { EquippedItems() = std::move(items); }

}  // namespace flipride
