/*
 * Passes chunk-index changes from the run's chunk tracker to the current run's statistics. Start
 * makes the first attempt to subscribe, Update repeats it while no source is held, and OnDestroy
 * removes the listener.
 */
#include "gameplay/run/FlowDirectorStatTracker.h"

#include "gameplay/track/IChunkIndexSource.h"
#include "gameplay/track/IChunkTracker.h"

namespace flipride {

namespace {

IChunkIndexSource* SourceOf(engine::Component* component) { return dynamic_cast<IChunkIndexSource*>(component); }

}  // namespace

flipride::FlowDirector* FlowDirectorStatTracker::FlowDirector() const {
  return runState ? runState->FlowDirector() : nullptr;
}

flipride::FlowDirectorStats* FlowDirectorStatTracker::FlowDirectorStats() const {
  StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr;
  return stats ? &stats->FlowDirectorStats() : nullptr;
}

// Director and statistics are looked up on each change rather than cached, so a change after a new
// run replaced them reaches the current ones.
void FlowDirectorStatTracker::OnChunkIndexChanged(std::int32_t newIndex) {
  flipride::FlowDirector* director = FlowDirector();
  flipride::FlowDirectorStats* stats = FlowDirectorStats();
  if (director && stats) stats->HandleChunkIndexUpdated(newIndex, *director);
}

void FlowDirectorStatTracker::Start() {
  started_ = true;
  TryListen();
}

void FlowDirectorStatTracker::Update() {
  if (started_ && !source_) TryListen();
}

// Stays unsubscribed when the tracker is absent, is no IChunkIndexSource or is no component.
// source_ is set only after the listener is added, which stops Update from adding a second one.
void FlowDirectorStatTracker::TryListen() {
  if (!runState) return;
  IChunkIndexSource* source = dynamic_cast<IChunkIndexSource*>(runState->RunChunkTracker());
  auto* component = dynamic_cast<engine::Component*>(source);
  if (!component) return;
  source->ChunkIndexChangedEvent().AddListener({this, &FlowDirectorStatTracker::OnChunkIndexChanged});
  source_ = component;
}

void FlowDirectorStatTracker::OnDestroy() {
  if (IChunkIndexSource* source = SourceOf(source_.Get()))
    source->ChunkIndexChangedEvent().RemoveListener({this, &FlowDirectorStatTracker::OnChunkIndexChanged});
  source_ = nullptr;
}

}  // namespace flipride
