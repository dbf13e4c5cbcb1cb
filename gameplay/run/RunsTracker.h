#pragma once

#include <cstdint>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "core/save/MarmoSaveData.h"
#include "engine/object/Ref.h"
#include "gameplay/run/ports/EconomyPorts.h"

namespace flipride {

class RunState;

// The counts of one analytics session.
struct SessionStats {
  static constexpr const char* XmlName = "SessionStats";

  // The analytics session number the counts belong to.
  std::int32_t sessionID = 0;
  std::int32_t countEndless = 0;
  std::int32_t countTimedLevels = 0;

  template <class V>
  void Fields(V& v) {
    v("sessionID", sessionID);
    v("countEndless", countEndless);
    v("countTimedLevels", countTimedLevels);
  }
};

// The lifetime run counters, saved under "RunsTracker".
class RunsTrackerSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "RunsTrackerSaveData";

  std::int32_t countEndless = 0;
  std::int32_t countFirstTutorialFailed = 0;
  // Kept by the playtime analytics tracker.
  float secondsPlayed = 0.0f;
  std::int32_t nextLoggedMinute = 0;
  // Real time ridden in endless runs.
  double endlessSecondsPlayed = 0.0;
  std::int32_t countTimedLevels = 0;
  bool sentAllItemAtLeastRareEvent = false;
  bool sentAllItemAtLeastEpicEvent = false;
  bool sentAllItemAtLeastLegendaryEvent = false;
  SessionStats session;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("countEndless", countEndless);
    v("countFirstTutorialFailed", countFirstTutorialFailed);
    v("secondsPlayed", secondsPlayed);
    v("nextLoggedMinute", nextLoggedMinute);
    v("endlessSecondsPlayed", endlessSecondsPlayed);
    v("countTimedLevels", countTimedLevels);
    v("sentAllItemAtLeastRareEvent", sentAllItemAtLeastRareEvent);
    v("sentAllItemAtLeastEpicEvent", sentAllItemAtLeastEpicEvent);
    v("sentAllItemAtLeastLegendaryEvent", sentAllItemAtLeastLegendaryEvent);
    v("session", session);
  }
};

// The player's lifetime run counters and the counts of the current
// analytics session, read by analytics, the store-review prompt, challenges
// and the world statistics; the endless and level modes and the first-run
// tutorial add to them. Reads and writes before the save arrives work on a
// fresh state. Every writer marks the state dirty except the rarity flags,
// which go out with the next save that writes the tracker.
class RunsTracker : public ZK::SaveSystem::AssetSaveHandler<RunsTrackerSaveData> {
 public:
  static constexpr const char* KEY = "RunsTracker";
  static constexpr std::int32_t VERSION = 1;
  // The largest play time a save can hold (about 31 years); beyond it, or
  // not a number, the stored time is damaged.
  static constexpr double MAX_SECONDS_PLAYED = 1e9;

  engine::Ref<flipride::RunState> runState;

  RunsTracker() = default;
  // One tracker owns the state and its listener on the core.
  RunsTracker(const RunsTracker&) = delete;
  RunsTracker& operator=(const RunsTracker&) = delete;
  ~RunsTracker() override;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<RunsTrackerSaveData>::Fields(v);
    v("runState", runState);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  RunsTrackerSaveData& Data();

  std::int32_t SessionID() { return Data().session.sessionID; }
  void SetSessionID(std::int32_t id);
  float SecondsPlayed() { return Data().secondsPlayed; }
  void SetSecondsPlayed(float seconds);
  // Adds to the play time. The sum is kept in a double: added one frame at a
  // time to the stored float it would stop growing after about 145 hours.
  void AddSecondsPlayed(double seconds);
  double SecondsPlayedExact();
  // Whole minutes, truncated.
  std::int32_t MinutesPlayed() { return static_cast<std::int32_t>(Data().secondsPlayed / 60.0f); }
  std::int32_t NextLoggedMinute() { return Data().nextLoggedMinute; }
  void SetNextLoggedMinute(std::int32_t minute);
  std::int32_t CountLifetimeEndless() { return Data().countEndless; }
  std::int32_t CountLifetimeLevels() { return Data().countTimedLevels; }
  std::int32_t CountLifetimeTimedLevels() { return Data().countTimedLevels; }
  // Endless runs started less the failed first-run tutorial runs; timed
  // levels do not count.
  std::int32_t TotalRunsPlayed() { return Data().countEndless - Data().countFirstTutorialFailed; }
  std::int32_t CountSessionEndless() { return Data().session.countEndless; }
  std::int32_t CountSessionTimedLevels() { return Data().session.countTimedLevels; }
  double SecondsPlayedLifetimeEndless() { return Data().endlessSecondsPlayed; }
  // Rare, Epic and Legendary answer their flag; every other rarity answers
  // true, so no event is ever due for it.
  bool HasAlreadySentAnalyticsEventForAllItemRarity(CardRarity rarity);

  void AddEndlessRun();
  // Adds the frame's unscaled time step.
  void AddEndlessRunTime();
  void AddTimedLevelRun();
  void AddFailedFirstRun();
  void SetAnalyticsEventsSentForAllItemWithRarity(CardRarity rarity);
  // Empty counts for the analytics session now running.
  void NewSession();

  // A new or stored state takes the analytics session number once the core
  // is initialised: the analytics service settles it when its own save
  // arrives and tracking starts, after this one. A stored state of another
  // session then starts a new, empty one.
  void CreateNewSaveData() override;
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;

 private:
  void CheckSessionOnceInitialized();
  // A new session when the analytics service runs one other than the
  // stored state's; nothing while it runs none.
  void CheckSession();
  // The flag of `rarity`, or null for a rarity without one.
  bool* RarityFlag(CardRarity rarity);
  // Brings damaged stored times back into range, one line each.
  void CheckStoredTimes();

  // The play time behind the stored float; taken again from the state
  // whenever the two no longer agree (a load, a direct set).
  double secondsPlayed_ = 0.0;
};

}  // namespace flipride
