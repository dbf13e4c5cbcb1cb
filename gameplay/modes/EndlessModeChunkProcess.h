#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/values/MinMaxInt.h"
#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "gameplay/modes/RequiredEntries.h"
#include "gameplay/track/BaseChunkProcess.h"

namespace flipride {

class Chunk;
class CurrencyPickup;
class EndlessModeSaveDataHandler;
class EndlessModeSettings;
class RoadChunkManager;
class RunState;
class StatisticsTrackerState;

// The chunk process of endless runs. Normal and Special chunks get gems
// while the gem gate of the run's bracket allows, and, in endless runs with
// the bonus ride unlocked, one bonus letter every so many chunks: when the
// saved chunk counter comes within two of its target the next chunk is
// drawn among chunks with currency spawners, and the chunk after that
// carries the letter on the last point of its last spawner. The counters
// are saved, so a letter about to appear is still due in the next run; a
// letter left on the road is offered again after its re-offer distance.
//
// The process listens to the run's start and finish while the asset is
// enabled (from its load until it goes), and to the run's letters and the
// road's chunk changes from each run start to its finish.
class EndlessModeChunkProcess : public BaseChunkProcess {
 public:
  static constexpr const char* CATEGORY = "EndlessChunkProcess";
  static constexpr std::int32_t NO_LETTER_NEAR = std::numeric_limits<std::int32_t>::max();

  bool verboseLogging = false;
  engine::Ref<flipride::RunState> runState;
  // One letter template per letter of a set, in hand-out order.
  std::vector<engine::Ref<CurrencyPickup>> bonusCurrencyPickups;
  // Per letter: the range of chunks after which it is placed; its length
  // is the number of letters in a set.
  std::vector<ZK::MinMaxInt> bonusLetterSpawns;
  // Per letter: the chunks after which one offered and not picked up is
  // offered again.
  std::vector<std::int32_t> bonusLetterRespawns;
  engine::Ref<flipride::EndlessModeSettings> endlessModeSettings;
  // Not read by the process.
  engine::Ref<engine::Asset> firstRunTutorial;
  // The last letter placement succeeded; cleared by every new target while
  // letters remain.
  bool didSpawn = false;
  // The next chunk processed carries the letter.
  bool shouldSpawnLetter = false;
  // The road's current chunk index when the last letter was placed; -1:
  // none.
  std::int32_t letterSpawnedChunk = -1;

  template <class V>
  void Fields(V& v) {
    constexpr auto runtime = engine::FieldFlags::NoConfig | engine::FieldFlags::NoCopy | engine::FieldFlags::NoSave;
    BaseChunkProcess::Fields(v);
    v("verboseLogging", verboseLogging);
    v("runState", runState);
    v("bonusCurrencyPickups", bonusCurrencyPickups);
    v("bonusLetterSpawns", bonusLetterSpawns);
    v("bonusLetterRespawns", bonusLetterRespawns);
    v("endlessModeSettings", endlessModeSettings);
    v("firstRunTutorial", firstRunTutorial);
    v("didSpawn", didSpawn, runtime);
    v("shouldSpawnLetter", shouldSpawnLetter, runtime);
    v("letterSpawnedChunk", letterSpawnedChunk, runtime);
    RequireEntries(v, "bonusCurrencyPickups", bonusCurrencyPickups);
  }

  EndlessModeChunkProcess() = default;
  EndlessModeChunkProcess(const EndlessModeChunkProcess&) = delete;
  EndlessModeChunkProcess& operator=(const EndlessModeChunkProcess&) = delete;
  ~EndlessModeChunkProcess() override;

  void OnLoaded() override { Enable(); }
  // Starts and stops listening to the run's start and finish.
  void Enable();
  void Disable();

  void ProcessSpawnedChunk(TrovikChunk& chunk) override;

  // ---- read-outs (live) ----
  std::int32_t ChunkTargetBonusLetter() const;
  std::int32_t ChunkCurrentBonusLetter() const;
  bool CanSpawnLetter() const;
  std::int32_t ChunksFromNextBonusLetter() const;
  bool CurrentlySpawnedLetter() const;
  bool CollectedAllBonusRideLetters() const;
  bool HasUnlockedBonusMode() const;
  std::int32_t MaxBonusLettersCount() const { return static_cast<std::int32_t>(bonusLetterSpawns.size()); }
  std::int32_t RunChunkIndex() const;
  std::int32_t CurrentLetterCount() const;
  EndlessModeSaveDataHandler* EndlessSaveDataHandler() const;
  // A letter is on the road or within `chunkDistance` chunks (the revive
  // offer's question).
  bool IsLetterNearby(std::int32_t chunkDistance) const;
  // Counts chunks until the next letter is due.
  void SpawnBonusLetterSoon();

  // ---- the steps ----
  // The gem gate: the run's bracket allows gems at the road's chunk count.
  bool CanSpawnSoftCurrency() const;
  bool TrySpawnLetterThisChunk(TrovikChunk& chunk, std::int32_t count);
  bool TrySpawnBonusLetter(TrovikChunk& chunk, std::int32_t lettersToSpawn);
  // The letter after those already held; null without templates.
  CurrencyPickup* GetNextBonusCurrencyPickup(std::int32_t k) const;
  void SetNextChunkTarget(bool gathered);

  void OnRunStarted();
  void OnRunFinished();

 private:
  RoadChunkManager* Road() const;
  StatisticsTrackerState* Stats() const;
  bool IsEndlessRun() const;
  void PlaceLetter(TrovikChunk& chunk, engine::Vector3 point, std::int32_t k);
  void OnChunkChanged(Chunk* chunk);
  void OnLetterPickedUp(std::int32_t letters);
  void ListenToRun();
  void StopListeningToRun();

  engine::Ref<flipride::RunState> enabledOn_;
  engine::Ref<RoadChunkManager> listenedRoad_;
  StatisticsTrackerState* listenedStats_ = nullptr;
};

}  // namespace flipride
