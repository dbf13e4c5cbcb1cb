// Rides the world 0 chunks with the real bike. The per-chunk figures are
// printed, so a change of a chunk or of the bike shows what it did to each.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "gameplay/track/ChunkRideSupport.h"

namespace flipride {
namespace {

using chunkride::ChunkInfo;
using chunkride::Outcome;
using chunkride::Rider;

constexpr const char* kRoad = "World0Road";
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

std::string StartChunk() {
  const std::vector<ChunkInfo> starts = OfType(chunkride::CollectionChunks(kRoad), ChunkType::Start);
  return starts.empty() ? std::string() : starts.front().name;
}

std::vector<std::string> Names(const std::vector<ChunkInfo>& chunks) {
  std::vector<std::string> names;
  for (const ChunkInfo& c : chunks) names.push_back(c.name);
  return names;
}

TEST(ChunkRideTest, TheAutoplayGetsThroughEveryNormalChunkAfterTheStartChunk) {
  const std::string start = StartChunk();
  ASSERT_FALSE(start.empty());
  std::map<int, std::pair<int, int>> passedOfDifficulty;
  int hardPassed = 0;
  int hard = 0;
  for (const ChunkInfo& c : OfType(chunkride::CollectionChunks(kRoad), ChunkType::Normal)) {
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
  for (const auto& [difficulty, counts] : passedOfDifficulty) {
    std::cout << "  difficulty " << difficulty << ": " << counts.first << " of " << counts.second << " passed\n";
    EXPECT_GE(counts.second, 3) << "chunks of difficulty " << difficulty;
  }
  EXPECT_EQ(passedOfDifficulty.size(), 6u) << "difficulties 1 to 6";
  EXPECT_GE(hardPassed, kHardShare * hard);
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
  const Outcome o = chunkride::Ride(StartChunk(), Names(OfType(chunkride::CollectionChunks(kRoad), ChunkType::Normal)));
  std::cout << "  every Normal chunk in a row: " << chunkride::Describe(o) << "\n";
  EXPECT_TRUE(o.passed) << chunkride::Describe(o);
}

}  // namespace
}  // namespace flipride
