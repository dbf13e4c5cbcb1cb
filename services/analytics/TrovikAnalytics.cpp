#include "services/analytics/TrovikAnalytics.h"

#include <deque>
#include <filesystem>
#include <fstream>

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

void TrovikAnalytics::SendDesignEvent(const std::string& eventId) { Record("Design:" + eventId); }

void TrovikAnalytics::SendAudioStateStartEvent(bool isMuted) {
  SendDesignEvent(std::string("PlayingWithAudio:StartedMuted:") + (isMuted ? "true" : "false"));
}

void TrovikAnalytics::SendAudioStateChangedEvent(bool isMuted) {
  SendDesignEvent(std::string("PlayingWithAudio:MuteStateChanged:") + (isMuted ? "true" : "false"));
}

void TrovikAnalytics::SendProgressionEvent(const std::string& status, const std::string& progression01,
                                           const std::string& progression02) {
  Record("Progression:" + status + ":" + progression01 + ":" + progression02);
}

std::vector<std::string> TrovikAnalytics::RecentEvents() { return {Events().begin(), Events().end()}; }

void TrovikAnalytics::ClearRecentEvents() { Events().clear(); }

void TrovikAnalytics::SetEquippedItems(std::vector<std::string> items) { EquippedItems() = std::move(items); }

}  // namespace flipride
