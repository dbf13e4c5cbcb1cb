/*
 * Builds a road from named chunk prefabs in a fresh world, sends a bike along it frame by frame
 * and reports how the ride ended. Ride wires up the manager, the host and the autoplay first, then
 * steps the engine until the run ends, the bike is gone, or a stall or time limit is hit. On each
 * frame with a bike, Locate updates the position in the outcome, so the values left at the end are
 * the last ones seen. FlipFinger shares the touch input with the autoplay by switching it off for
 * part of a jump. Chunk data that can't be loaded or laid throws instead of counting as a failed
 * ride.
 */
#include "gameplay/track/ChunkRideSupport.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/asset/Prefab.h"
#include "engine/loop/Time.h"
#include "gameplay/player/BikeAutoplay.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/BikeWorld.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/track/ChunkTestSupport.h"
#include "gameplay/track/TrackRideHost.h"

namespace flipride::chunkride {
namespace {

constexpr float kPastTheEnd = 10.0f;
// Laid after the road on every ride. The finish lies on it, past the end of the road, so it has to
// be longer than kPastTheEnd.
constexpr const char* kRunOut = "W0_Start";
// A bike that gains less than this in x over the stall time is stuck.
constexpr float kStallDistance = 1.0f;
constexpr double kStallSeconds = 4.0;
// Time allowed: far more than a ride at a quarter of the top speed takes.
constexpr double kSecondsPerUnit = 0.25;
constexpr double kSpareSeconds = 20.0;

std::filesystem::path ChunkFolder() { return std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets" / "chunks"; }
std::filesystem::path TestChunkFolder() {
  return std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "tests" / "gameplay" / "track" / "chunks";
}

// The test chunks are loaded only after the main folder succeeds. Either failure throws, with the
// first database error when there is one.
void LoadChunks(engine::AssetDatabase& db, bool withTestChunks = false) {
  if (db.LoadFolder(ChunkFolder()) && (!withTestChunks || db.LoadFolder(TestChunkFolder()))) return;
  throw std::runtime_error("the chunk assets failed to load: " + (db.errors().empty() ? "" : db.errors().front()));
}

// The chunk component must sit on the prefab's root; one on a child object is not found. A missing
// prefab, a prefab without a root and a root without the component all throw the same error.
TrovikChunk* TemplateOf(const engine::AssetDatabase& db, const std::string& name) {
  auto* prefab = db.Find<engine::Prefab>(name);
  auto* chunk = prefab && prefab->root() ? prefab->root()->GetComponent<TrovikChunk>() : nullptr;
  if (chunk == nullptr) throw std::runtime_error("no chunk " + name);
  return chunk;
}

// Marker positions are in the chunk's own space, so this works on a template that was never placed
// on a road.
float Length(const Chunk& chunk) { return chunk.GetChunkEnd().position.x - chunk.GetChunkStart().position.x; }

// The finger over one jump for the flipper: hold until the bike has turned
// far enough, then hand over to the autoplay's levelling.
class FlipFinger {
 public:
  FlipFinger(BikeWorld& world, BikeAutoplay& autoplay, float flipAt)
      : world_(world), autoplay_(autoplay), flipAt_(flipAt) {}

  // Runs once per frame, after the engine step. Off the ground, it moves from turning to done and
  // stays done until the bike is no longer jumping, so there is one hold per jump. A landing
  // before flipAt also goes through the first branch, which gives control back to the autoplay.
  void Step() {
    const Player* p = world_.player();
    if (p == nullptr) return;
    const PlayerStuntChecker* stunts = p->StuntChecker();
    if (!stunts->IsJumping()) {
      turning_ = false;
      done_ = false;
      autoplay_.SetEnabled(true);
      return;
    }
    if (done_) return;
    // Counted flips add 360 each, so flipAt may exceed one turn: one flip plus 40 degrees gives
    // 400. The absolute value makes both directions of rotation count.
    const float turned = std::abs(stunts->CurrentRotationDegrees()) + 360.0f * static_cast<float>(stunts->TotalFlips());
    if (!turning_) {
      turning_ = true;
      // The autoplay goes off before the hold, so that the two don't both steer the finger during
      // the turn.
      autoplay_.SetEnabled(false);
      world_.Hold();
    }
    if (turned >= flipAt_) {
      world_.Release();
      autoplay_.SetEnabled(true);
      done_ = true;
    }
  }

 private:
  BikeWorld& world_;
  BikeAutoplay& autoplay_;
  float flipAt_;
  bool turning_ = false;
  bool done_ = false;
};

float StartX(const Chunk& chunk) { return chunk.transform()->TransformPoint(chunk.GetChunkStart().position).x; }

// The last laid chunk that starts at or before x.
void Locate(const std::vector<engine::Ref<Chunk>>& laid, float x, Outcome& outcome) {
  // Walks from the far end back. With starts at 0, 40 and 90, x = 55 skips 90 and settles on 40,
  // giving an offset of 15. Before the first start the first chunk is still taken, with a negative
  // offset.
  for (auto it = laid.rbegin(); it != laid.rend(); ++it) {
    if (StartX(**it) > x && it + 1 != laid.rend()) continue;
    outcome.chunk = (*it)->name();
    outcome.x = x - StartX(**it);
    return;
  }
}

}  // namespace

std::vector<ChunkInfo> CollectionChunks(const std::string& collection) {
  chunktest::ChunkWorld world;
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  LoadChunks(db);
  auto* found = db.Find<ChunkCollection>(collection);
  if (found == nullptr) throw std::runtime_error("no chunk collection " + collection);
  // Filled with copies, since the database and its chunks are gone once this returns.
  std::vector<ChunkInfo> out;
  for (Chunk* chunk : found->GetAllChunks())
    out.push_back({chunk->name(), chunk->type, chunk->difficulty, Length(*chunk)});
  return out;
}

Outcome Ride(const std::string& lead, const std::vector<std::string>& road, Rider rider, float flipAt,
             const Watch& watch) {
  // Rides follow one another in one process, so what an earlier manager left in shared state is
  // cleared before the new world is built.
  RoadChunkManager::ResetSharedState();
  BikeWorld world;
  LoadChunks(*world.db, true);
  // The manager is handed the address of this local, so it has to stay in scope for the whole
  // ride.
  ChunkCollection collection;
  collection.chunks.emplace_back(TemplateOf(*world.db, lead));
  for (const std::string& name : road) collection.chunks.emplace_back(TemplateOf(*world.db, name));
  collection.chunks.emplace_back(TemplateOf(*world.db, kRunOut));

  auto* manager = engine::GameObject::Create("Road")->AddComponent<RoadChunkManager>();
  manager->activeChunksBehind = 1000;
  manager->SetStyle(SpawnStyle::FixedChunk);
  manager->Initialize();
  manager->SetChunkCollection(&collection);
  manager->InitializeStartChunk();
  manager->InitializeNonStartChunks();
  const auto& laid = manager->ActiveChunks();
  // The list holds at least the lead and the run-out, so once the sizes match, the indices 1 and
  // size - 2 used below are valid.
  if (laid.size() != collection.chunks.size()) throw std::runtime_error("the road was not laid out whole");
  // The last chunk before the run-out. With an empty road this is the lead itself, and the finish
  // is then measured from the lead's end.
  const Chunk* last = laid[laid.size() - 2].Get();
  const float roadEnd = last->transform()->TransformPoint(last->GetChunkEnd().position).x;
  const engine::Vector3 spawn = laid[0]->transform()->TransformPoint(laid[0]->GetChunkStart().position);

  engine::GameObject* rideObject = engine::GameObject::Create("Ride");
  engine::GameObject* spawnPoint = engine::GameObject::Create("SpawnPoint");
  spawnPoint->transform()->SetPosition(spawn + engine::Vector3(5.0f, 1.0f, 0.0f));
  auto* host = rideObject->AddComponent<TrackRideHost>();
  host->runState = world.runState;
  host->bike = world.db->Find<engine::Prefab>("Bike")->root();
  host->spawnPoint = spawnPoint->transform();
  host->chunk = laid[1].Get();
  host->finishX = roadEnd + kPastTheEnd;
  auto* autoplay = rideObject->AddComponent<BikeAutoplay>();
  autoplay->playerState = world.playerState;
  autoplay->onlyWithAutoplay = false;
  FlipFinger finger(world, *autoplay, flipAt);

  Outcome outcome;
  const auto onJump = ZK::Callback<JumpData>::Bind(&outcome, [&outcome](JumpData jump) {
    ++outcome.jumps;
    outcome.flips += jump.TotalFlips();
  });
  world.runState->jumpCompleted.AddListener(onJump);
  world.engine.StepFrame();
  const double started = engine::Time::timeAsDouble();
  // For 200 units of road this allows 20 + 0.25 * 200 = 70 seconds of game time.
  const double timeAllowed = kSpareSeconds + kSecondsPerUnit * (roadEnd - spawn.x);
  double stallSince = started;
  // Far behind any road, so the first frame with a bike sets the real reference point.
  float stallX = -1.0e9f;
  while (world.runState->IsRunning()) {
    world.engine.StepFrame();
    const Player* p = world.player();
    if (watch) watch(p, laid);
    // The watcher has already been told about the missing bike. Leaving here keeps the chunk and
    // position of the last frame that had one.
    if (p == nullptr) break;
    if (rider == Rider::Flipper) finger.Step();
    const engine::Vector3 at = p->transform()->position();
    Locate(laid, at.x, outcome);
    outcome.y = at.y - spawn.y;
    const double now = engine::Time::timeAsDouble();
    // The reference moves only forward and only by more than kStallDistance. From 10.0, reaching
    // 10.9 does not restart the stall clock but 11.1 does; rolling back never does.
    if (at.x > stallX + kStallDistance) {
      stallX = at.x;
      stallSince = now;
    }
    if (now - stallSince > kStallSeconds) {
      outcome.what = "stalled";
      break;
    }
    if (now - started > timeAllowed) {
      outcome.what = "out of time";
      break;
    }
  }
  // The listener writes to the local outcome, so it is taken off before that goes out of scope.
  world.runState->jumpCompleted.RemoveListener(onJump);
  outcome.seconds = static_cast<float>(engine::Time::timeAsDouble() - started);
  const RunEndState* end = world.endState;
  outcome.passed = end->IsVictorious();
  outcome.crashed = end->IsDefeated();
  // The end state has the last word: it replaces a stall or timeout noted in the loop.
  if (outcome.passed) outcome.what = "passed";
  if (outcome.crashed) outcome.what = "crashed (" + std::string(engine::EnumToName(end->deathReason)) + ")";
  return outcome;
}

std::string Describe(const Outcome& o) {
  // snprintf cuts a line that is too long for the buffer and still terminates it, so long chunk
  // names only shorten the text.
  char line[160];
  if (o.passed) {
    std::snprintf(line, sizeof line, "passed, %d jumps, %d flips, %.1f s", o.jumps, o.flips, o.seconds);
  } else {
    std::snprintf(line, sizeof line, "%s in %s at x %.1f y %.1f (%d jumps)", o.what.c_str(), o.chunk.c_str(), o.x, o.y,
                  o.jumps);
  }
  return line;
}

}  // namespace flipride::chunkride
