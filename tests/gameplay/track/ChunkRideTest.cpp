// Rides every world's road chunks with the real bike. The per-chunk figures
// are printed, so a change of a chunk or of the bike shows what it did to
// each.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "gameplay/player/Player.h"
#include "gameplay/track/ChunkRideSupport.h"

namespace flipride {
namespace {

using chunkride::ChunkInfo;
using chunkride::Outcome;
using chunkride::Rider;

constexpr const char* kRoad = "World0Road";
// Each world's road, with the difficulties its flow director asks for.
struct WorldRoad {
  const char* collection;
  int lowestDifficulty;
  int highestDifficulty;
};
constexpr WorldRoad kWorldRoads[] = {{"World0Road", 1, 6}, {"World1Road", 1, 6}, {"World2Road", 2, 6}};
constexpr const char* kIntroduction = "World0Intro";
constexpr const char* kTutorialChunk = "W0_Tutorial";
constexpr const char* kFlipRamp = "W0_Intro_Flip";
// Of the chunks above difficulty 2, the share the autoplay must get through.
constexpr double kHardShare = 0.8;

std::vector<ChunkInfo> OfType(const std::vector<ChunkInfo>& chunks, ChunkType type) {
  std::vector<ChunkInfo> out;
  for (const ChunkInfo& c : chunks) {
    if (c.type == type) out.push_back(c);
  }
  return out;
}

std::string StartChunk(const std::string& road = kRoad) {
  const std::vector<ChunkInfo> starts = OfType(chunkride::CollectionChunks(road), ChunkType::Start);
  return starts.empty() ? std::string() : starts.front().name;
}

std::vector<std::string> Names(const std::vector<ChunkInfo>& chunks) {
  std::vector<std::string> names;
  for (const ChunkInfo& c : chunks) names.push_back(c.name);
  return names;
}

TEST(ChunkRideTest, TheAutoplayGetsThroughEveryNormalChunkAfterTheStartChunk) {
  for (const WorldRoad& world : kWorldRoads) {
    SCOPED_TRACE(world.collection);
    std::cout << " " << world.collection << "\n";
    const std::string start = StartChunk(world.collection);
    ASSERT_FALSE(start.empty());
    std::map<int, std::pair<int, int>> passedOfDifficulty;
    int hardPassed = 0;
    int hard = 0;
    for (const ChunkInfo& c : OfType(chunkride::CollectionChunks(world.collection), ChunkType::Normal)) {
      SCOPED_TRACE(c.name);
      const Outcome o = chunkride::Ride(start, {c.name});
      const Outcome flipping = chunkride::Ride(start, {c.name}, Rider::Flipper);
      std::cout << "  D" << c.difficulty << " " << c.name << " (" << c.length << "): " << chunkride::Describe(o)
                << " | flipping on every jump: " << chunkride::Describe(flipping) << "\n";
      auto& [passed, ridden] = passedOfDifficulty[c.difficulty];
      ++ridden;
      passed += o.passed ? 1 : 0;
      if (c.difficulty <= 2) {
        EXPECT_TRUE(o.passed) << chunkride::Describe(o);
      } else {
        ++hard;
        hardPassed += o.passed ? 1 : 0;
      }
    }
    for (int d = world.lowestDifficulty; d <= world.highestDifficulty; ++d) {
      const auto& [passed, ridden] = passedOfDifficulty[d];
      std::cout << "  difficulty " << d << ": " << passed << " of " << ridden << " passed\n";
      EXPECT_GE(ridden, 3) << "chunks of difficulty " << d;
    }
    EXPECT_EQ(passedOfDifficulty.size(), static_cast<std::size_t>(world.highestDifficulty - world.lowestDifficulty + 1))
        << "no chunks outside the director's difficulties";
    EXPECT_GE(hardPassed, kHardShare * hard);
  }
}

// The first jump of a run comes within a few seconds of the spawn, not
// after a long stretch of flat road.
TEST(ChunkRideTest, EveryWorldsStartChunkLeadsIntoAJumpAtOnce) {
  constexpr float kFirstJumpWithin = 4.5f;  // game seconds from the spawn
  for (const WorldRoad& world : kWorldRoads) {
    SCOPED_TRACE(world.collection);
    const std::string start = StartChunk(world.collection);
    float airborneAt = -1.0f;
    float seconds = 0.0f;
    // The road's height under the bike once it rolls (the spawn drops it).
    std::optional<float> spawnX;
    std::optional<float> rollingY;
    const Outcome o = chunkride::Ride(start, {}, Rider::Autoplay, 300.0f, [&](const Player* bike, const auto&) {
      if (bike == nullptr) return;
      const engine::Vector3 at = bike->transform()->position();
      seconds += engine::Time::deltaTime();
      if (!spawnX) spawnX = at.x;
      if (!rollingY && at.x > *spawnX + 2.0f) rollingY = at.y;
      if (rollingY && airborneAt < 0.0f && at.y > *rollingY + 1.0f) airborneAt = seconds;
    });
    std::cout << "  " << start << ": " << chunkride::Describe(o) << ", off the ground after " << airborneAt << " s\n";
    EXPECT_TRUE(o.passed) << chunkride::Describe(o);
    EXPECT_GE(o.jumps, 1);
    EXPECT_GE(airborneAt, 0.0f) << "no jump";
    EXPECT_LE(airborneAt, kFirstJumpWithin);
  }
}

TEST(ChunkRideTest, ANewPlayersFirstRoadIsRiddenWithoutACrash) {
  std::vector<std::string> road = {kTutorialChunk};
  for (const std::string& name : Names(chunkride::CollectionChunks(kIntroduction))) road.push_back(name);
  ASSERT_GE(road.size(), 3u);
  const Outcome o = chunkride::Ride(StartChunk(), road);
  std::cout << "  start, tutorial, introductions: " << chunkride::Describe(o) << "\n";
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
}

TEST(ChunkRideTest, TheTutorialAndTheFlipRampGiveTimeForAFlip) {
  for (const char* name : {kTutorialChunk, kFlipRamp}) {
    SCOPED_TRACE(name);
    const Outcome o = chunkride::Ride(StartChunk(), {name}, Rider::Flipper);
    std::cout << "  " << name << " flipping: " << chunkride::Describe(o) << "\n";
    EXPECT_TRUE(o.passed) << chunkride::Describe(o);
    EXPECT_GE(o.flips, 1);
  }
}

// Each chunk is met at the speed the one before it leaves the bike with.
TEST(ChunkRideTest, TheWholeRoadInListOrderIsRiddenInOneGo) {
  for (const WorldRoad& world : kWorldRoads) {
    SCOPED_TRACE(world.collection);
    const Outcome o = chunkride::Ride(StartChunk(world.collection),
                                      Names(OfType(chunkride::CollectionChunks(world.collection), ChunkType::Normal)));
    std::cout << "  " << world.collection << ", every Normal chunk in a row: " << chunkride::Describe(o) << "\n";
    EXPECT_TRUE(o.passed) << chunkride::Describe(o);
  }
}

}  // namespace
}  // namespace flipride
