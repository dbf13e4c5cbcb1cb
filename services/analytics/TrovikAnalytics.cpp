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
}  // namespace

void TrovikAnalytics::Record(const std::string& line) {
  auto& events = Events();
  events.push_back(line);
  while (events.size() > KEPT_EVENTS) events.pop_front();
  const std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / LOG_FILE;
  std::ofstream out(file, std::ios::app);
  if (out) out << line << '\n';
}

void TrovikAnalytics::SendItemUsed() {
  for (const std::string& item : EquippedItems()) Record("ItemUsed:" + item);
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
  Record("RewardedVideoOffered:" + type + (id.empty() ? std::string() : ":" + id));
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

void TrovikAnalytics::SendDesignEvent(const std::string& eventId) { Record("Design:" + eventId); }

void TrovikAnalytics::SendProgressionEvent(const std::string& status, const std::string& progression01,
                                           const std::string& progression02) {
  Record("Progression:" + status + ":" + progression01 + ":" + progression02);
}

void TrovikAnalytics::SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : parameters) {
    std::visit([&](const auto& value) { object[p.name] = value; }, p.value);
  }
  Record("Event:" + name + " " + object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::vector<std::string> TrovikAnalytics::RecentEvents() { return {Events().begin(), Events().end()}; }

void TrovikAnalytics::ClearRecentEvents() { Events().clear(); }

void TrovikAnalytics::SetEquippedItems(std::vector<std::string> items) { EquippedItems() = std::move(items); }

}  // namespace flipride
