/*
 * Runs a score contest between the player and generated racers. CreateSaveData sizes the racers
 * from TargetScore through ScoreRange and stores them highest first, an order that the place
 * lookup depends on and that is restored after a score changes. Runs raise the player's high
 * score, while time spent offline may let a racer overtake it. Places are computed on demand from
 * the high score and never stored with the racers. OnEventEnded adds the final score to the
 * world's history, which feeds the next TargetScore.
 */
#include "progression/events/score/ScoreGameEvent.h"

#include <algorithm>
#include <cmath>

#include "core/log/DevLog.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/GameCardService.h"
#include "economy/cards/VehicleCards.h"
#include "engine/math/Random.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/run/RunState.h"
#include "presentation/ui/Utilities.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/score/ScoreGameEventMode.h"

namespace flipride {

namespace {

std::int32_t Truncated(float value) { return static_cast<std::int32_t>(std::trunc(value)); }

std::int32_t DecimalDigits(std::int32_t value) {
  std::int32_t digits = 1;
  // Widened to 64 bits first, since the smallest 32-bit value has no positive counterpart. 9999
  // gives 4 digits and 0 gives 1.
  for (std::int64_t v = std::llabs(static_cast<std::int64_t>(value)); v >= 10; v /= 10) ++digits;
  return digits;
}

}  // namespace

std::int32_t ScoreGameEvent::TargetScore() const {
  const std::int32_t high = endlessHighScores ? endlessHighScores->WorldHighScore(WorldID()) : 0;
  const std::int32_t weighted = Truncated(settings.playerHighScoreMultiplier * static_cast<float>(high));
  const GameEventSaveData* events = GameEventManager::GetState();
  const ScoreGameEventLastScores* history = events ? events->scoreGameEventLastScores.Find(WorldID()) : nullptr;
  // Without a history the weighted high score stands alone. Otherwise it counts as one more entry:
  // a high score of 100 at 0.8 gives 80, and with past scores 60, 100 and 40 the target is 280 / 4
  // = 70.
  if (!history || history->scores.empty()) return weighted;
  std::int64_t sum = weighted;
  for (std::int32_t score : history->scores) sum += score;
  return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(history->scores.size() + 1));
}

// The racers need ceil(count / duplicates) different scores; a range too
// small for them (targets from 73 to 96 with the defaults) is widened
// upwards from its lower bound, so the draw always ends.
std::pair<std::int32_t, std::int32_t> ScoreGameEvent::ScoreRange(std::int32_t target) const {
  const float t = static_cast<float>(target);
  const std::int32_t lo =
      Truncated(std::max(settings.minScoreRangeOffsetMultiplier * t, static_cast<float>(settings.minimumScoreRange)));
  std::int32_t hi = Truncated(
      std::max(settings.maxScoreRangeOffsetMultiplier * t, static_cast<float>(settings.minimumMaxScoreRange)));
  const std::int32_t racers = std::max(0, settings.totalNumberOfRacers - 1);
  // At least 1, as it is the divisor below.
  const std::int32_t duplicates = std::max(1, settings.maxOpponentDuplicateScore);
  const std::int32_t needed = (racers + duplicates - 1) / duplicates;
  // With the defaults, 19 racers at 2 per score need 10 values. A target of 80 gives 56 to 64,
  // only 8 values, so the upper bound becomes 66. The difference is taken in 64 bits so that
  // extreme settings can't overflow it.
  if (static_cast<std::int64_t>(hi) - lo < needed) {
    ZK::DevLog::LogWarning(LOG_CATEGORY, "{0}: racer scores {1} to {2} hold fewer than {3} values; widened to {4}",
                           name(), lo, hi, needed, lo + needed);
    hi = lo + needed;
  }
  return {lo, hi};
}

void ScoreGameEvent::CreateSaveData(ZK::DateTime endDate) {
  // The base call comes first because State() is dereferenced below.
  GameEvent::CreateSaveData(endDate);
  hasBeenOvertaken_ = false;
  lastPlayerPlace_ = -1;
  GenerateRacers(*State());
  SetDirty();
}

void ScoreGameEvent::GenerateRacers(ScoreGameEventSaveData& state) const {
  const auto [lo, hi] = ScoreRange(TargetScore());
  std::vector<std::int32_t> numbers;
  std::vector<std::int32_t> scores;
  state.opponents.clear();
  // One of the racers is the player, so a total of 20 generates 19. Both lists carry the earlier
  // draws from racer to racer, which is how repeats are limited.
  for (std::int32_t i = 0; i + 1 < settings.totalNumberOfRacers; ++i) {
    state.opponents.push_back(MakeRacer(numbers, scores, lo, hi));
  }
  std::stable_sort(state.opponents.begin(), state.opponents.end(),
                   [](const RacerData& a, const RacerData& b) { return a.score > b.score; });
}

RacerData ScoreGameEvent::MakeRacer(std::vector<std::int32_t>& numbers, std::vector<std::int32_t>& scores,
                                    std::int32_t lo, std::int32_t hi) const {
  RacerData racer;
  const ZK::MinMaxInt& range = settings.racerNameNumberRange;
  // The upper bound is exclusive, hence the + 1; the limit of 1 keeps the names distinct.
  racer.name = RacerName(Utilities::GetRandomWithDuplicates(numbers, range.min, range.max + 1, 1));
  racer.score = Utilities::GetRandomWithDuplicates(scores, lo, hi, std::max(1, settings.maxOpponentDuplicateScore));
  if (const VehicleCardCollection* vehicles = VehicleCardCollection::Instance()) {
    const std::vector<ZK::CardSystem::CardID> ids = vehicles->IDs();
    if (!ids.empty()) {
      // Without a vehicle collection, or with an empty one, the racer keeps the Invalid vehicle.
      racer.vehicle = ZK::CardSystem::CardIDMath::ToVehicleID(
          ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))]);
    }
  }
  racer.vehicleRarity = engine::Random::Range(0, 4);
  return racer;
}

std::string ScoreGameEvent::RacerName(std::int32_t number) const {
  std::string digits = std::to_string(number);
  const std::size_t width = static_cast<std::size_t>(DecimalDigits(settings.racerNameNumberRange.max));
  // Padded to the width of the largest number, so with a maximum of 9999 the number 42 becomes
  // 0042.
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  std::string text = settings.racerNameFormat;
  // The search resumes behind the inserted digits, so every placeholder is replaced and the new
  // text is not scanned again.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + digits.size())) {
    text.replace(at, 3, digits);
  }
  return text;
}

void ScoreGameEvent::SortOpponents() {
  if (!State()) return;
  std::stable_sort(State()->opponents.begin(), State()->opponents.end(),
                   [](const RacerData& a, const RacerData& b) { return a.score > b.score; });
}

// Needs the racers sorted highest first. Ties rank ahead of the player: against 90, 70, 70 and 50,
// a score of 70 gets index 3, which is place 4.
std::int32_t ScoreGameEvent::GetPlaceIndex(std::int32_t score) const {
  std::int32_t index = 0;
  for (const RacerData& racer : GetOpponents()) {
    if (racer.score < score) break;
    ++index;
  }
  return index;
}

std::int32_t ScoreGameEvent::GetPlace() const { return GetPlaceIndex(HighScore()) + 1; }

std::vector<RewardDefinition> ScoreGameEvent::GetRewardsForPlace(std::int32_t placeIndex) const {
  if (rewards.empty()) return {};
  if (rewards.front().PlaceIndex() > placeIndex) return rewards.back().rewards;
  const ScoreShowdownReward* result = &rewards.front();
  // The last entry starting at or before the place wins. With entries for places 1, 4 and 10,
  // index 5 (place 6) gets the rewards of place 4.
  for (const ScoreShowdownReward& entry : rewards) {
    if (entry.PlaceIndex() > placeIndex) break;
    result = &entry;
  }
  return result->rewards;
}

std::vector<RewardDefinition> ScoreGameEvent::GetRewards() const { return GetRewardsForPlace(GetPlace() - 1); }

const std::vector<RacerData>& ScoreGameEvent::GetOpponents() const {
  // Gives callers a valid reference to an empty list while there is no state.
  static const std::vector<RacerData> none;
  return State() ? State()->opponents : none;
}

std::vector<RacerData> ScoreGameEvent::GetRacers() const {
  const std::vector<RacerData>& opponents = GetOpponents();
  const std::size_t player = static_cast<std::size_t>(GetPlaceIndex(HighScore()));
  std::vector<RacerData> racers;
  // Goes one step past the last opponent so that a player in last place is still inserted.
  for (std::size_t i = 0; i <= opponents.size(); ++i) {
    if (i == player) racers.push_back(GetPlayerRacerData());
    if (i < opponents.size()) racers.push_back(opponents[i]);
  }
  return racers;
}

RacerData ScoreGameEvent::GetPlayerRacerData() const {
  RacerData player;
  player.name = settings.playerDisplayName;
  player.score = HighScore();
  if (const GameCardService* cards = GameCardService::Instance()) {
    player.vehicle = cards->SelectedVehicleID();
    if (const VehicleCard* card = cards->SelectedVehicleCard()) player.vehicleRarity = card->CurrentRank();
  }
  return player;
}

void ScoreGameEvent::StartRun() {
  // Taken before the run can raise the high score, so the places before and after can be compared.
  lastPlayerPlace_ = GetPlace();
  GameEvent::StartRun();
}

void ScoreGameEvent::OnRunStarted(RunState& /*runState*/) {
  if (!State()) return;
  ++State()->runs;
  SetDirty();
}

void ScoreGameEvent::OnRunEnded(RunState& runState) {
  const StatisticsTrackerState* stats = runState.StatTracker();
  // Only a strictly better score is stored; a tie changes nothing and leaves the state clean.
  if (!State() || !stats || stats->Score() <= State()->highScore) return;
  State()->highScore = stats->Score();
  SetDirty();
}

void ScoreGameEvent::OnPlayerWasOffline(ZK::TimeSpan span) {
  ScoreGameEventSaveData* state = State();
  if (!state || span < settings.minTimeNeededForScoreChange.Span()) return;
  const float chance = HasTimeRunOut() ? settings.chanceToOvertakePlayerEventFinished : settings.chanceToOvertakePlayer;
  // Goes on with roughly the configured probability: at 0.25, about one qualifying absence in
  // four.
  if (chance < engine::Random::value()) return;
  std::vector<RacerData*> candidates;
  for (RacerData& racer : state->opponents) {
    // Only racers strictly below the player can overtake, so a leaderboard led by the player's
    // rivals alone yields no candidate.
    if (racer.score < state->highScore) candidates.push_back(&racer);
  }
  if (candidates.empty()) return;
  RacerData& overtaker =
      *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  const float margin = settings.overtakeScoreRangePercentage.GetRandom();
  // Must be written before the sort, which moves racers under this reference. With a high score of
  // 100 and a margin of 0.05 the racer gets 105. For low scores truncation can yield a tie, 50 at
  // 0.01 giving 50, which still ranks ahead of the player.
  overtaker.score = Truncated((1.0f + margin) * static_cast<float>(state->highScore));
  hasBeenOvertaken_ = true;
  SortOpponents();
  SetDirty();
}

void ScoreGameEvent::OnEventEnded() {
  lastPlayerPlace_ = -1;
  hasBeenOvertaken_ = false;
  GameEventManager* manager = GameEventManager::Instance();
  GameEventSaveData* events = manager ? manager->State() : nullptr;
  // An event that was never played adds nothing, so it can't drag down later targets.
  if (!HasPlayedEvent() || !events) return;
  std::vector<std::int32_t>& history = events->scoreGameEventLastScores[WorldID()].scores;
  // Drops the oldest scores to make room for the new one: with a limit of 3, the history 40, 60,
  // 100 followed by 70 becomes 60, 100, 70.
  while (!history.empty() && static_cast<std::int32_t>(history.size()) >= settings.trackLastEventsCount) {
    history.erase(history.begin());
  }
  history.push_back(HighScore());
  // The history lives in the manager's state, not in this event's, so the manager is the one to
  // mark.
  manager->SetDirty();
}

std::shared_ptr<BaseGameEventMode> ScoreGameEvent::GameEventMode() {
  return std::make_shared<ScoreGameEventMode>(*this);
}

}  // namespace flipride
