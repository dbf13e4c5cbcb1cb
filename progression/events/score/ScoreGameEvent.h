#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeSpanSerializable.h"
#include "core/values/MinMaxFloat.h"
#include "core/values/MinMaxInt.h"
#include "economy/cards/CardID.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/object/Ref.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/track/BaseChunkProcess.h"
#include "progression/events/GameEvent.h"

namespace flipride {

class BaseChunkProcess;

struct ScoreShowdownSettings {
  // 1-based; the world index is world - 1.
  std::int32_t world = 1;
  std::int32_t allowedRevives = 1;
  float playerHighScoreMultiplier = 0.8f;
  std::int32_t trackLastEventsCount = 3;
  std::string playerDisplayName = "UI/Events/ScoreShowdown/Leaderboard/You";
  std::int32_t totalNumberOfRacers = 20;
  std::string racerNameFormat = "TROVIK{0}";
  ZK::MinMaxInt racerNameNumberRange{1, 9999};
  std::int32_t minimumScoreRange = 15;
  std::int32_t minimumMaxScoreRange = 60;
  float minScoreRangeOffsetMultiplier = 0.7f;
  float maxScoreRangeOffsetMultiplier = 0.8f;
  std::int32_t maxOpponentDuplicateScore = 2;
  ZK::TimeSpanSerializable minTimeNeededForScoreChange{std::int32_t{30}};
  float chanceToOvertakePlayer = 0.25f;
  float chanceToOvertakePlayerEventFinished = 0.1f;
  ZK::MinMaxFloat overtakeScoreRangePercentage{0.01f, 0.1f};

  template <class V>
  void Fields(V& v) {
    v("world", world);
    v("allowedRevives", allowedRevives);
    v("playerHighScoreMultiplier", playerHighScoreMultiplier);
    v("trackLastEventsCount", trackLastEventsCount);
    v("playerDisplayName", playerDisplayName);
    v("totalNumberOfRacers", totalNumberOfRacers);
    v("racerNameFormat", racerNameFormat);
    v("racerNameNumberRange", racerNameNumberRange);
    v("minimumScoreRange", minimumScoreRange);
    v("minimumMaxScoreRange", minimumMaxScoreRange);
    v("minScoreRangeOffsetMultiplier", minScoreRangeOffsetMultiplier);
    v("maxScoreRangeOffsetMultiplier", maxScoreRangeOffsetMultiplier);
    v("maxOpponentDuplicateScore", maxOpponentDuplicateScore);
    v("minTimeNeededForScoreChange", minTimeNeededForScoreChange);
    v("chanceToOvertakePlayer", chanceToOvertakePlayer);
    v("chanceToOvertakePlayerEventFinished", chanceToOvertakePlayerEventFinished);
    v("overtakeScoreRangePercentage", overtakeScoreRangePercentage);
  }
};

struct RacerData {
  static constexpr const char* XmlName = "RacerData";

  std::string name;
  ZK::CardSystem::VehicleID vehicle = ZK::CardSystem::VehicleID::Invalid;
  // 0 to 3, shown as the CardRarity of that value.
  std::int32_t vehicleRarity = 0;
  std::int32_t score = 0;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("vehicle", vehicle);
    v("vehicleRarity", vehicleRarity);
    v("score", score);
  }
};

// The rewards from a 1-based place on.
struct ScoreShowdownReward {
  std::int32_t place = 1;
  std::vector<RewardDefinition> rewards;

  template <class V>
  void Fields(V& v) {
    v("place", place);
    v("rewards", rewards);
  }
  std::int32_t PlaceIndex() const { return place - 1; }
};

class ScoreGameEventSaveData : public BaseGameEventSaveData {
 public:
  static constexpr const char* XmlName = "ScoreGameEventSaveData";

  // Highest score first.
  std::vector<RacerData> opponents;
  // The player's best run score in this event.
  std::int32_t highScore = 0;

  template <class V>
  void Fields(V& v) {
    BaseGameEventSaveData::Fields(v);
    v("opponents", opponents);
    v("highScore", highScore);
  }
};

// A score showdown: endless runs in one world against 19 generated racers
// whose scores are sized from the player's recent results there. The place
// at the end picks the end reward; the event's best score joins the
// world's history that sizes the next showdown.
class ScoreGameEvent : public GameEvent<ScoreGameEventSaveData> {
 public:
  static constexpr const char* LOG_CATEGORY = "ScoreGameEvent";

  engine::Ref<BaseChunkProcess> chunkProcess;
  // Ascending place, at least one entry.
  std::vector<ScoreShowdownReward> rewards;
  ScoreShowdownSettings settings;
  // The endless high scores, which size the racers.
  engine::Ref<EndlessModeSaveDataHandler> endlessHighScores;

  template <class V>
  void Fields(V& v) {
    GameEvent::Fields(v);
    v("chunkProcess", chunkProcess);
    v("rewards", rewards);
    v("settings", settings);
    v("endlessHighScores", endlessHighScores);
  }

  GameEventType EventType() const override { return GameEventType::ScoreShowdown; }
  // Keeps the place at the start of the run, then starts it.
  void StartRun() override;
  void OnRunStarted(RunState& runState) override;
  void OnRunEnded(RunState& runState) override;
  void OnPlayerWasOffline(ZK::TimeSpan span) override;
  std::int32_t GetPlace() const override;
  void OnEventEnded() override;
  std::vector<RewardDefinition> GetRewards() const override;
  void CreateSaveData(ZK::DateTime endDate) override;
  std::shared_ptr<BaseGameEventMode> GameEventMode() override;

  // Leading racers with a score >= `score`, up to the first lower one.
  std::int32_t GetPlaceIndex(std::int32_t score) const;
  std::vector<RewardDefinition> GetRewardsForPlace(std::int32_t placeIndex) const;
  const std::vector<RacerData>& GetOpponents() const;
  // Every racer in place order with the player inserted at its place.
  std::vector<RacerData> GetRacers() const;
  RacerData GetPlayerRacerData() const;
  std::int32_t HighScore() const { return State() ? State()->highScore : 0; }
  std::int32_t LastPlayerPlace() const { return lastPlayerPlace_; }
  bool HasBeenOvertaken() const { return hasBeenOvertaken_; }
  void ClearOvertaken() { hasBeenOvertaken_ = false; }
  std::int32_t WorldID() const { return settings.world - 1; }

  // The score the racers are sized on: the world's endless high score
  // weighted by playerHighScoreMultiplier, averaged with the history.
  std::int32_t TargetScore() const;
  // The racers' score range [lo, hi), widened when it holds too few scores
  // for every racer at the allowed duplicates.
  std::pair<std::int32_t, std::int32_t> ScoreRange(std::int32_t target) const;

 private:
  void GenerateRacers(ScoreGameEventSaveData& state) const;
  RacerData MakeRacer(std::vector<std::int32_t>& numbers, std::vector<std::int32_t>& scores, std::int32_t lo,
                      std::int32_t hi) const;
  std::string RacerName(std::int32_t number) const;
  void SortOpponents();

  std::int32_t lastPlayerPlace_ = -1;
  bool hasBeenOvertaken_ = false;
};

}  // namespace flipride
