#pragma once

// Rides road chunks from assets/chunks with the real bike on a headless
// engine: a road chunk manager in the fixed style lays them end to end, the
// bike spawns on the first one, and a rider policy presses and lifts the
// finger.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "gameplay/track/ChunkType.h"

namespace flipride {
class Chunk;
class Player;
}  // namespace flipride

namespace flipride::chunkride {

// How the finger is used.
enum class Rider {
  // The bike's own autoplay: held on the ground, in the air held only while
  // the bike would still land nose-up.
  Autoplay,
  // Held on the ground and in the air until the bike has turned `flipAt`
  // degrees on that jump, then as the autoplay: one flip on every jump that
  // has the time for it.
  Flipper,
};

struct ChunkInfo {
  std::string name;
  ChunkType type = ChunkType::Normal;
  std::int32_t difficulty = 1;
  float length = 0.0f;  // start marker to end marker
};

// The chunks a collection lists, in list order.
std::vector<ChunkInfo> CollectionChunks(const std::string& collection);

struct Outcome {
  bool passed = false;   // reached the finish alive
  bool crashed = false;  // died on the way
  std::string what;      // "passed", "crashed (Obstacle)", "stalled"
  std::string chunk;     // the chunk the bike was in when the ride ended
  float x = 0.0f;        // where, from that chunk's start marker
  float y = 0.0f;        // and above the run-up's height
  int jumps = 0;
  int flips = 0;
  float seconds = 0.0f;  // game time from the spawn to the end of the ride
};

// Looks on after every frame of a ride: the bike (null once it is gone) and
// the chunks laid, in order.
using Watch = std::function<void(const Player* bike, const std::vector<engine::Ref<Chunk>>& laid)>;

// Lays `lead` (a run-up the bike spawns on), then `road`, then a flat
// run-out end to end and rides, in a new world, until the bike is 10 past
// the end of `road`, dies, or stops getting anywhere. Besides the chunks of
// assets/chunks, the test-only chunks of tests/gameplay/track/chunks can be
// ridden.
Outcome Ride(const std::string& lead, const std::vector<std::string>& road, Rider rider = Rider::Autoplay,
             float flipAt = 300.0f, const Watch& watch = {});

// "passed, 2 jumps, 1 flips, 6.1 s" or "crashed (Obstacle) in W0_Pit at x 21.2 y -3.0".
std::string Describe(const Outcome& outcome);

}  // namespace flipride::chunkride
