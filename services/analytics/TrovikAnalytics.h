#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/ports/AnalyticsPorts.h"

namespace flipride {

class BaseMode;
class RunState;

// The static analytics facade. Design and progression events go to the
// product-analytics service through the game analytics handler; the latest
// are also kept in a short in-memory list as text
// ("Design:ReviveIncentive:NoneOffered", "Progression:Start:Endless:world0").
class TrovikAnalytics {
 public:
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
  // "InterstitialWatched:AfterEndless": after an endless, seeded endless or
  // score-showdown run; "InterstitialWatched:AfterLevel": after a timed level.
  static void SendInterstitialWatchedEndless();
  static void SendInterstitialWatchedLevel();
  static void SendDesignEvent(const std::string& eventId);
  // "PlayingWithAudio:StartedMuted:<true|false>" and
  // "PlayingWithAudio:MuteStateChanged:<true|false>".
  static void SendAudioStateStartEvent(bool isMuted);
  static void SendAudioStateChangedEvent(bool isMuted);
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
  static void Keep(const std::string& line);
  static void SendChallengeIncentive(const std::string& what, const std::string& challengeClassName);
};

}  // namespace flipride
