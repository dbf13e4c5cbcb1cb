#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace flipride {

class BaseMode;
class RunState;

// The static analytics facade. No analytics SDK exists here: every event is
// kept in a short in-memory list and appended to "analytics.log" in the
// data folder, one line per event ("Design:ReviveIncentive:NoneOffered").
class TrovikAnalytics {
 public:
  static constexpr const char* LOG_FILE = "analytics.log";
  static constexpr std::size_t KEPT_EVENTS = 256;

  // One item-used event per equipped cosmetic (vehicle, colour, death
  // effect, landing effect, trail).
  static void SendItemUsed();
  // Progression Fail "Endless" "world<id>", then "Chunks:Deaths:<chunk>".
  static void SendEndlessModeDeath(const BaseMode& mode, const RunState& runState);

  // Progression Start "Endless" "world<id>".
  static void SendEndlessModeStart(const BaseMode& mode);
  // Progression Complete "Endless" "world<id>", then the run's score and
  // soft currency.
  static void SendEndlessModeFinish(const BaseMode& mode, const RunState& runState);
  static void SendDesignEvent(const std::string& eventId);
  // "PlayingWithAudio:StartedMuted:<true|false>" and
  // "PlayingWithAudio:MuteStateChanged:<true|false>".
  static void SendAudioStateStartEvent(bool isMuted);
  static void SendAudioStateChangedEvent(bool isMuted);
  static void SendProgressionEvent(const std::string& status, const std::string& progression01,
                                   const std::string& progression02);

  // The latest events, oldest first.
  static std::vector<std::string> RecentEvents();
  static void ClearRecentEvents();
  // The equipped cosmetics' ids as item-used reads them; "none" until the
  // card service reports them.
  static void SetEquippedItems(std::vector<std::string> items);

 private:
  static void Record(const std::string& line);
};

}  // namespace flipride
