#pragma once

#include <cstdint>
#include <vector>

#include "core/time/DateTime.h"
#include "devtools/chunks/ChunkStep.h"
#include "engine/object/Ref.h"

namespace flipride {
class Player;
class TrovikChunk;
}  // namespace flipride

namespace ZK {

// The path the bike took through one road chunk: a sample every
// `framesPerStep` frames and a closing sample `lastStepFrames` after the last
// regular one, with whether the bike got through (`success`) or died in it.
class ChunkRecording {
 public:
  // Bits of the time kind above the ticks of `timestamp` (UTC = 1).
  static constexpr std::uint64_t KindUtc = 1ull << 62;
  static constexpr std::uint64_t TicksMask = (1ull << 62) - 1;

  ChunkRecording() = default;
  ChunkRecording(int framesPerStep, flipride::TrovikChunk* chunk, flipride::Player* player);

  // Samples the player now, in the chunk's local space.
  void AddPoint();
  // Closes the recording: the closing sample lies `partialFrames` after the
  // last regular one.
  void Finish(int partialFrames, bool success);

  ChunkStep GetIndex(int index) const { return steps[static_cast<std::size_t>(index)]; }
  // The interpolated sample at `frame` from the first one; the last sample
  // for any frame beyond the end. The recording must hold a sample.
  ChunkStep GetInterpolated(int frame) const;
  static ChunkStep Lerp(const ChunkStep& from, const ChunkStep& to, float lerp);

  int TotalFrames();
  DateTime TimeStampUtc() const;

  std::uint64_t timestamp = 0;
  int framesPerStep = 30;
  int lastStepFrames = 0;
  bool success = false;
  int totalFrames = 0;
  std::vector<ChunkStep> steps;
  engine::Ref<flipride::TrovikChunk> chunk;
  engine::Ref<flipride::Player> player;
};

// True when the recording is absent or its player or chunk is gone.
struct ChunkRecordingExtension {
  static bool IsNullOrBroken(const ChunkRecording* recording);
};

}  // namespace ZK
