/*
 * Builds the placement tags that depend on a run, reading them from the run state at the moment
 * Tag is called. One placement maps the previous run's kind to a ResourcePlacement name; the other
 * concatenates selected facts about the current run. Both return a readable fallback text when the
 * state, mode or road is absent, so callers need no checks of their own.
 */
#include "services/analytics/Placements.h"

#include <cctype>

#include "core/log/DevLog.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/TrovikChunk.h"
#include "services/analytics/ResourcePlacement.h"

namespace flipride {

namespace {

constexpr const char* kNotRunning = "NotRunning";

// Null at any step gives null: no run state, a game manager of another type, or no manager at all.
RoadChunkManager* Road(const RunState* state) {
  const auto* manager = state ? dynamic_cast<const GameManager*>(state->GameManager()) : nullptr;
  return manager ? manager->RoadChunkManager() : nullptr;
}

std::string UpperFirst(std::string text) {
  // The cast to unsigned char is required, since toupper is undefined for negative char values.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

std::string PreviousRunPlacement::Tag() const {
  const RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> previous = state ? state->PrevMode() : nullptr;
  if (!previous) return "N/A";
  switch (previous->GetRunMode()) {
    case RunMode::Endless:
      return ToString(ResourcePlacement::Endless);
    case RunMode::TimedLevel:
    case RunMode::ScoreShowdownEndless:
      return ToString(ResourcePlacement::Events);
    default:
      break;
  }
  ZK::DevLog::LogError(
      "Analytics", "No placement for a previous run of the kind " + engine::EnumNameOrNumber(previous->GetRunMode()));
  return "N/A";
}

std::string TrovikRunPlacement::Tag() const {
  const RunState* state = runState.Get();
  RoadChunkManager* road = Road(state);
  Chunk* chunk = road ? road->CurrentChunk() : nullptr;
  std::string tag;
  // The spawn style is read only while there is a current chunk, not merely a road. With the
  // default parts, 5 = 1 + 4, and no run state, the tag is "NotRunningNotRunning".
  if (Has(TagPart::RunType)) tag += chunk ? engine::EnumNameOrNumber(road->spawnStyle) : kNotRunning;
  if (Has(TagPart::ChunkID)) {
    if (!chunk) {
      tag += kNotRunning;
    } else {
      // A chunk of another type has no id to report here and gives "NoChunk", distinct from having
      // no chunk at all.
      tag += dynamic_cast<TrovikChunk*>(chunk) ? UpperFirst(chunk->ID()) : "NoChunk";
    }
  }
  if (Has(TagPart::ShortUniqueID)) {
    const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
    tag += mode ? mode->UniqueName() : kNotRunning;
  }
  return tag;
}

}  // namespace flipride
