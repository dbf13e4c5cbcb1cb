/*
 * Decides what a newly spawned chunk carries: gems, a bonus letter, or the letter with gems around
 * it. Chunk changes advance a counter in the save data handler; ProcessSpawnedChunk compares it
 * with the saved target, first arms a letter and then places it on a later chunk. Placing a letter
 * or picking one up sets a new target. Listening has two layers: run start and finish while the
 * process is enabled, and letters and chunk changes between those two events. The placement flags
 * carry over from chunk to chunk and are cleared at the run's finish.
 */
#include "gameplay/modes/EndlessModeChunkProcess.h"

#include "core/log/DevLog.h"
#include "engine/object/GameObject.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/modes/GemSpawningExtensions.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/BonusRidePorts.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/scoring/CurrencyPickup.h"
#include "gameplay/track/CurrencySpawner.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {

namespace {

// Chunks of other types leave ProcessSpawnedChunk untouched, so an armed letter waits for the next
// Normal or Special chunk.
bool TakesPickups(const TrovikChunk& chunk) {
  return chunk.Type() == ChunkType::Normal || chunk.Type() == ChunkType::Special;
}

}  // namespace

EndlessModeChunkProcess::~EndlessModeChunkProcess() {
  StopListeningToRun();
  Disable();
}

// ---- lifetime ----

void EndlessModeChunkProcess::Enable() {
  // enabledOn_ holds the run state listened to, so calling Enable again moves the listeners to the
  // current one without doubling them.
  Disable();
  RunState* state = runState.Get();
  if (!state) return;
  state->runStarted.AddListener({this, &EndlessModeChunkProcess::OnRunStarted});
  state->runFinished.AddListener({this, &EndlessModeChunkProcess::OnRunFinished});
  enabledOn_ = state;
}

void EndlessModeChunkProcess::Disable() {
  if (RunState* state = enabledOn_.Get()) {
    state->runStarted.RemoveListener({this, &EndlessModeChunkProcess::OnRunStarted});
    state->runFinished.RemoveListener({this, &EndlessModeChunkProcess::OnRunFinished});
  }
  enabledOn_ = nullptr;
}

// ---- what the process reads ----

RoadChunkManager* EndlessModeChunkProcess::Road() const {
  const RunState* state = runState.Get();
  const auto* manager = state ? dynamic_cast<const GameManager*>(state->GameManager()) : nullptr;
  return manager ? manager->RoadChunkManager() : nullptr;
}

StatisticsTrackerState* EndlessModeChunkProcess::Stats() const {
  const RunState* state = runState.Get();
  return state ? state->StatTracker() : nullptr;
}

bool EndlessModeChunkProcess::IsEndlessRun() const {
  const RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  return mode && mode->GetRunMode() == RunMode::Endless;
}

EndlessModeSaveDataHandler* EndlessModeChunkProcess::EndlessSaveDataHandler() const {
  const EndlessModeSettings* settings = endlessModeSettings.Get();
  return settings ? settings->EndlessSaveDataHandler() : nullptr;
}

// Gives 0 until the handler's state is initialised. OnRunStarted takes 0 or less as having no
// target yet.
std::int32_t EndlessModeChunkProcess::ChunkTargetBonusLetter() const {
  EndlessModeSaveDataHandler* handler = EndlessSaveDataHandler();
  return handler && handler->StateInitialized() ? handler->ChunksCompleteTargetForBonusLetter() : 0;
}

std::int32_t EndlessModeChunkProcess::ChunkCurrentBonusLetter() const {
  EndlessModeSaveDataHandler* handler = EndlessSaveDataHandler();
  return handler && handler->StateInitialized() ? handler->ChunksCompleteCurrentForBonusLetter() : 0;
}

bool EndlessModeChunkProcess::CanSpawnLetter() const {
  const IBonusLetterGate* gate = Port<IBonusLetterGate>::Current();
  return gate && gate->IsBonusUnlocked() && !CollectedAllBonusRideLetters() && gate->IsNotOnCooldown();
}

// With a target of 12 and a counter of 9 the letter is 3 chunks away. When no letter may spawn,
// the largest 32-bit value makes a comparison with an ordinary distance fail, so callers need no
// separate test.
std::int32_t EndlessModeChunkProcess::ChunksFromNextBonusLetter() const {
  return CanSpawnLetter() ? ChunkTargetBonusLetter() - ChunkCurrentBonusLetter() : NO_LETTER_NEAR;
}

// A letter counts as on the road until the road is two chunks past it: placed at index 7, this is
// true at 8 and false at 9.
bool EndlessModeChunkProcess::CurrentlySpawnedLetter() const {
  return letterSpawnedChunk != -1 && letterSpawnedChunk >= RunChunkIndex() - 1;
}

// The run's statistics take precedence and the wallet stands in without them, with an unknown
// balance read as 0. If bonusLetterSpawns is empty the set size is 0, so holding 0 letters already
// counts as complete and no letter is offered.
bool EndlessModeChunkProcess::CollectedAllBonusRideLetters() const {
  std::int32_t held = 0;
  if (const StatisticsTrackerState* stats = Stats()) {
    held = stats->BonusLetterCurrencyTotal();
  } else if (const IBonusLetterWallet* wallet = Port<IBonusLetterWallet>::Current()) {
    held = wallet->BonusLetterBalance().value_or(0);
  }
  return held >= MaxBonusLettersCount();
}

bool EndlessModeChunkProcess::HasUnlockedBonusMode() const {
  const IBonusLetterGate* gate = Port<IBonusLetterGate>::Current();
  return gate && gate->HasUnlockedBonusMode();
}

std::int32_t EndlessModeChunkProcess::RunChunkIndex() const {
  const RoadChunkManager* road = Road();
  return road ? road->CurrentChunkIndex() : 0;
}

std::int32_t EndlessModeChunkProcess::CurrentLetterCount() const {
  const IBonusLetterWallet* wallet = Port<IBonusLetterWallet>::Current();
  if (!wallet) return 0;
  if (const StatisticsTrackerState* stats = Stats()) return stats->BonusLetterCurrencyTotal();
  return wallet->BonusLetterBalance().value_or(0);
}

bool EndlessModeChunkProcess::IsLetterNearby(std::int32_t chunkDistance) const {
  return CanSpawnLetter() && (CurrentlySpawnedLetter() || chunkDistance >= ChunksFromNextBonusLetter());
}

void EndlessModeChunkProcess::SpawnBonusLetterSoon() {
  EndlessModeSaveDataHandler* handler = EndlessSaveDataHandler();
  if (!handler) return;
  // Completes chunks one by one until the counter reaches the target, so the loop ends only if the
  // handler's call raises the counter. From 9 of 12 it makes three calls. Nothing is placed here;
  // ProcessSpawnedChunk finds the letter due at the next chunk it handles.
  while (handler->ChunksCompleteCurrentForBonusLetter() < handler->ChunksCompleteTargetForBonusLetter()) {
    handler->CompleteChunkForBonusLetter();
  }
}

// ---- gems and letters ----

bool EndlessModeChunkProcess::CanSpawnSoftCurrency() const {
  const EndlessModeSettings* settings = endlessModeSettings.Get();
  if (!settings) return false;
  const RoadChunkManager* road = Road();
  const StatisticsTrackerState* stats = Stats();
  // The bracket follows the soft currency of the run so far, so the answer can change during a
  // run, even between two points of one chunk. Missing statistics or a missing road count as 0.
  const GemSpawningOverride* bracket =
      GemSpawningExtensions::GetGemBracket(settings->gemBrackets, stats ? stats->SoftCurrency() : 0);
  // An empty list is refused when the settings load.
  return bracket != nullptr && bracket->AllowsGems(road ? road->CurrentChunkCount() : 0);
}

void EndlessModeChunkProcess::ProcessSpawnedChunk(TrovikChunk& chunk) {
  if (!TakesPickups(chunk)) return;
  const bool gems = CanSpawnSoftCurrency();
  if (HasUnlockedBonusMode() && IsEndlessRun() && CanSpawnLetter()) {
    bool prepare = false;
    // Arming starts two chunks early: with a target of 12, a counter of 10 is enough. That leaves
    // time to ask the road for a chunk with spawners. A letter still on the road holds this back,
    // so a second one is not armed beside it.
    if (!didSpawn && ChunkCurrentBonusLetter() >= ChunkTargetBonusLetter() - 2) prepare = !CurrentlySpawnedLetter();
    // After a successful placement the gems of this chunk have been dealt with along with the
    // letter, so returning here avoids a second set. After a failed one, prepare can arm the
    // letter again for a later chunk and this chunk goes on to its ordinary gems.
    if (shouldSpawnLetter && TrySpawnLetterThisChunk(chunk, 1)) return;
    if (prepare) {
      shouldSpawnLetter = true;
      if (RoadChunkManager* road = Road()) road->SpawnNextChunkWithSpawners = true;
    }
  }
  if (gems) SpawnSoftCurrency(chunk);
}

bool EndlessModeChunkProcess::TrySpawnLetterThisChunk(TrovikChunk& chunk, std::int32_t count) {
  shouldSpawnLetter = false;
  didSpawn = TrySpawnBonusLetter(chunk, count);
  if (!didSpawn) {
    ZK::DevLog::LogError(CATEGORY, "No available currency spawners to spawn a bonus letter in chunk: {0}",
                         chunk.gameObject()->name());
    return false;
  }
  if (verboseLogging) ZK::DevLog::Log(CATEGORY, "Bonus Letter spawned on chunk {0}", RunChunkIndex());
  // The letter is treated as missed until its pick-up is reported: the counter restarts towards
  // the re-offer distance, and OnLetterPickedUp later replaces that target with a fresh one.
  SetNextChunkTarget(false);
  letterSpawnedChunk = RunChunkIndex();
  return true;
}

bool EndlessModeChunkProcess::TrySpawnBonusLetter(TrovikChunk& chunk, std::int32_t lettersToSpawn) {
  std::vector<CurrencySpawner*> spawners;
  // Empty references are dropped first, so that the last spawner in the list, which takes the
  // letter, is a real one.
  for (const engine::Ref<CurrencySpawner>& spawner : chunk.currencySpawners) {
    if (spawner) spawners.push_back(spawner.Get());
  }
  if (spawners.empty()) return false;
  const bool doubler = IsGemDoublerActive();
  std::int32_t k = 0;
  for (CurrencySpawner* spawner : spawners) {
    const std::vector<engine::Vector3> points = spawner->WorldSpawnPoints();
    const auto count = static_cast<std::int32_t>(points.size());
    for (std::int32_t i = 0; i < count; ++i) {
      // Letters take the final points of the last spawner. With 5 points and one letter, point 4
      // gets the letter and points 0 to 3 may get gems. The gem gate is not asked for a letter
      // point.
      const bool letterPoint = spawner == spawners.back() && lettersToSpawn > 0 && i >= count - lettersToSpawn;
      if (letterPoint) {
        PlaceLetter(chunk, points[static_cast<std::size_t>(i)], k++);
      } else if (CanSpawnSoftCurrency()) {
        SpawnPooledGem(chunk, points[static_cast<std::size_t>(i)], doubler);
      }
    }
  }
  return true;
}

void EndlessModeChunkProcess::PlaceLetter(TrovikChunk& chunk, engine::Vector3 point, std::int32_t k) {
  const CurrencyPickup* letter = GetNextBonusCurrencyPickup(k);
  if (!letter) return;
  engine::Instantiate(*letter->gameObject(), point, 0.0f, chunk.transform());
}

CurrencyPickup* EndlessModeChunkProcess::GetNextBonusCurrencyPickup(std::int32_t k) const {
  if (bonusCurrencyPickups.empty()) return nullptr;
  const StatisticsTrackerState* stats = Stats();
  const std::int64_t held = stats ? stats->BonusLetterCurrencyTotal() : 0;
  const auto size = static_cast<std::int64_t>(bonusCurrencyPickups.size());
  // The second remainder keeps the index in range for a negative sum too: with 4 templates, 5
  // gives 1 and -1 gives 3. The sum is made in 64 bits, so it cannot overflow.
  const std::int64_t index = ((k + held) % size + size) % size;
  return bonusCurrencyPickups[static_cast<std::size_t>(index)].Get();
}

// The number of letters held is the index of the next one, so with 2 held the entries at index 2
// apply. A gathered letter leads to a random target from the range; a missed one takes the
// re-offer distance, or keeps the random target where the re-offer list is too short. With a full
// set the target becomes -1 and the counter is not reset.
void EndlessModeChunkProcess::SetNextChunkTarget(bool gathered) {
  const StatisticsTrackerState* stats = Stats();
  const std::int32_t a = stats ? stats->BonusLetterCurrencyTotal() : CurrentLetterCount();
  EndlessModeSaveDataHandler* handler = EndlessSaveDataHandler();
  std::int32_t target = -1;
  if (a >= 0 && a < MaxBonusLettersCount()) {
    didSpawn = false;
    target = bonusLetterSpawns[static_cast<std::size_t>(a)].GetRandomInclusive();
    if (!gathered && a < static_cast<std::int32_t>(bonusLetterRespawns.size())) {
      target = bonusLetterRespawns[static_cast<std::size_t>(a)];
    }
    if (handler) handler->ResetChunksForBonusLetter();
  } else if (verboseLogging) {
    ZK::DevLog::LogWarning(CATEGORY, "No Next Core.");
  }
  if (handler) handler->SetChunksCompleteTargetForBonusLetter(target);
}

// ---- run events ----

void EndlessModeChunkProcess::OnRunStarted() {
  // A target above 0 is kept, so chunks counted in earlier runs still bring the letter closer. The
  // -1 left by a full set is replaced here once there is room for a letter again.
  if (ChunkTargetBonusLetter() <= 0) SetNextChunkTarget(true);
  letterSpawnedChunk = -1;
  ListenToRun();
}

void EndlessModeChunkProcess::OnRunFinished() {
  const EndlessModeSettings* settings = endlessModeSettings.Get();
  const std::int32_t nearEnough = settings ? settings->Revive().chunksAwayFromNextBonusLetter : 0;
  // This has to come before letterSpawnedChunk is cleared, because CurrentlySpawnedLetter reads
  // it. A letter on the road or within the revive distance goes back to its re-offer distance:
  // with a distance of 3, a counter at 9 of 12 is reset, while one at 8 carries on in the next
  // run.
  if (nearEnough >= ChunksFromNextBonusLetter() || CurrentlySpawnedLetter()) SetNextChunkTarget(false);
  letterSpawnedChunk = -1;
  didSpawn = false;
  shouldSpawnLetter = false;
  StopListeningToRun();
}

void EndlessModeChunkProcess::ListenToRun() {
  // Removes the listeners from the sources remembered last time, so a new run with other
  // statistics or another road does not leave old ones attached.
  StopListeningToRun();
  if (StatisticsTrackerState* stats = Stats()) {
    stats->OnBonusCurrencyChanged.AddListener(
        ZK::Callback<std::int32_t>{this, &EndlessModeChunkProcess::OnLetterPickedUp});
    listenedStats_ = stats;
  }
  if (RoadChunkManager* road = Road()) {
    road->CurrentChunkChanged.AddListener(ZK::Callback<Chunk*>{this, &EndlessModeChunkProcess::OnChunkChanged});
    listenedRoad_ = road;
  }
}

void EndlessModeChunkProcess::StopListeningToRun() {
  // The statistics may have been replaced (and freed) since: only a set the
  // run state still holds is touched.
  const RunState* state = runState.Get();
  const bool statsAlive = state && listenedStats_ &&
                          (listenedStats_ == state->StatTracker() || listenedStats_ == state->PreviousStatTracker());
  if (statsAlive) {
    listenedStats_->OnBonusCurrencyChanged.RemoveListener(
        ZK::Callback<std::int32_t>{this, &EndlessModeChunkProcess::OnLetterPickedUp});
  }
  listenedStats_ = nullptr;
  if (RoadChunkManager* road = listenedRoad_.Get()) {
    road->CurrentChunkChanged.RemoveListener(ZK::Callback<Chunk*>{this, &EndlessModeChunkProcess::OnChunkChanged});
  }
  listenedRoad_ = nullptr;
}

void EndlessModeChunkProcess::OnChunkChanged(Chunk*) {
  // Changes at index 0 and 1 do not count, so the counter first moves when the road reaches index
  // 2.
  if (!IsEndlessRun() || RunChunkIndex() <= 1) return;
  if (EndlessModeSaveDataHandler* handler = EndlessSaveDataHandler()) handler->CompleteChunkForBonusLetter();
}

void EndlessModeChunkProcess::OnLetterPickedUp(std::int32_t) {
  // With the mark cleared, the next letter can be armed without waiting for the road to pass the
  // old one.
  letterSpawnedChunk = -1;
  SetNextChunkTarget(true);
}

}  // namespace flipride
