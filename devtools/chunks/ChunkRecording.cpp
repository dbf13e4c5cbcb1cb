/*
 * Holds one pass through a chunk as a list of samples and plays it back by frame. Samples are
 * `framesPerStep` apart except the closing one, which Finish places `lastStepFrames` after its
 * predecessor. TotalFrames and GetInterpolated both depend on that shorter last segment. Positions
 * are local to the chunk, while the rotation is the bike's own in degrees.
 */
#include "devtools/chunks/ChunkRecording.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/player/Player.h"
#include "gameplay/track/TrovikChunk.h"

namespace ZK {

// Packs the UTC ticks and the time kind into one number; TimeStampUtc masks the kind off again.
ChunkRecording::ChunkRecording(int stepFrames, flipride::TrovikChunk* recordedChunk, flipride::Player* recordedPlayer)
    : timestamp(static_cast<std::uint64_t>(DateTime::UtcNow().Ticks()) | KindUtc),
      framesPerStep(stepFrames),
      chunk(recordedChunk),
      player(recordedPlayer) {}

void ChunkRecording::AddPoint() {
  flipride::Player* p = player.Get();
  flipride::TrovikChunk* c = chunk.Get();
  // With the player or chunk gone no sample is added, so `steps` can be shorter than the elapsed
  // time suggests.
  if (p == nullptr || c == nullptr) return;
  const engine::Vector3 local = c->transform()->InverseTransformPoint(p->transform()->position());
  const engine::Rigidbody2D* body = p->Rigidbody();
  const float rotation = body != nullptr ? body->rotation() : p->transform()->eulerAngles().z;
  steps.emplace_back(local.x, local.y, rotation);
}

void ChunkRecording::Finish(int partialFrames, bool passed) {
  lastStepFrames = partialFrames;
  success = passed;
  AddPoint();
}

int ChunkRecording::TotalFrames() {
  if (totalFrames <= 0) {
    // Five samples have three full steps and the closing one: with a step of 30 and a last step of
    // 12 that is 12 + 30 * 3 = 102. A positive total is kept, so samples added later do not change
    // it.
    totalFrames = lastStepFrames + framesPerStep * (static_cast<int>(steps.size()) - 2);
  }
  return totalFrames;
}

DateTime ChunkRecording::TimeStampUtc() const {
  return DateTime(static_cast<std::int64_t>(timestamp & TicksMask), DateTimeKind::Utc);
}

ChunkStep ChunkRecording::GetInterpolated(int frame) const {
  const int count = static_cast<int>(steps.size());
  // A step of 0 or less selects the last sample, which also avoids dividing by zero here and in
  // the remainder below.
  const int index = framesPerStep > 0 ? frame / framesPerStep : count;
  if (index >= count - 1) return steps.back();
  const int rest = frame % framesPerStep;
  const int segment = index + 1 == count - 1 ? lastStepFrames : framesPerStep;
  // With five samples, a step of 30 and a last step of 12, frame 96 gives index 3, rest 6 and t =
  // 0.5. Frame 110 still has index 3 but rest 20, so the clamp holds it at the last sample.
  const float t = segment == 0 ? 0.0f : std::clamp(static_cast<float>(rest) / static_cast<float>(segment), 0.0f, 1.0f);
  return Lerp(steps[static_cast<std::size_t>(index)], steps[static_cast<std::size_t>(index) + 1], t);
}

ChunkStep ChunkRecording::Lerp(const ChunkStep& from, const ChunkStep& to, float lerp) {
  const float t = std::clamp(lerp, 0.0f, 1.0f);
  float d = to.Rotation - from.Rotation;
  // Turns the short way round: from 350 to 10 the difference -340 becomes 20, and from 10 to 350
  // it is 340, then -20. The result is not wrapped, so the first case ends at 370.
  d = std::clamp(d - std::floor(d / 360.0f) * 360.0f, 0.0f, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return ChunkStep(from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t, from.Rotation + t * d);
}

bool ChunkRecordingExtension::IsNullOrBroken(const ChunkRecording* recording) {
  return recording == nullptr || !recording->player.Get() || !recording->chunk.Get();
}

}  // namespace ZK
