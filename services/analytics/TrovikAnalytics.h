#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/ports/AnalyticsPorts.h"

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
  // Design events "ReviveIncentive:<what>": HighScoreOffered,
  // BonusLetterOffered, NoneOffered, ChalRunOffered:<challenge>, and the
  // same with Used. The challenge is its class name without the
  // "Challenge" suffix; a name without that suffix sends nothing and logs
  // an error.
  static void SendReviveHighScoreOffered();
  static void SendReviveBonusOffered();
  static void SendNoReviveIncentiveOffered();
  static void SendReviveChallengeOffered(const std::string& challengeClassName);
  static void SendReviveHighScoreUsed();
  static void SendReviveBonusUsed();
  static void SendNoReviveIncentiveUsed();
  static void SendReviveChallengeUsed(const std::string& challengeClassName);
  // A rewarded-video opportunity: "RewardedVideoOffered:<type>[:<id>]".
  static void SendRewardedVideoOffered(const std::string& type, const std::string& id);
  // The session count: one more for every run of the program, kept in
  // SESSION_FILE in the data folder (a real service counts its own).
  static std::int32_t SessionID();
  static constexpr const char* SESSION_FILE = "analytics-session";
  static void SendDesignEvent(const std::string& eventId);
  static void SendProgressionEvent(const std::string& status, const std::string& progression01,
                                   const std::string& progression02);

  // A named event with typed parameters, kept as "Event:<name>" followed by
  // the parameters as a JSON object in their order
  // ("Event:currencySink {"currencyAmountSpent":1,"placement":"Events",...}").
  static void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

  // The latest events, oldest first.
  static std::vector<std::string> RecentEvents();
  static void ClearRecentEvents();
  // The equipped cosmetics' ids as item-used reads them; "none" until the
  // card service reports them.
  static void SetEquippedItems(std::vector<std::string> items);

 private:
  static void Record(const std::string& line);
  static void SendChallengeIncentive(const std::string& what, const std::string& challengeClassName);
};

}  // namespace flipride
