/*
 * Answers questions about the ride by forwarding them to the current mode, with a fallback for
 * each when none is set.
 */
#include "gameplay/run/RunStartState.h"

#include "gameplay/modes/BaseMode.h"

namespace flipride {

bool RunStartState::HasActiveMode() const { return mode_ != nullptr; }

// The fallback looks like a real endless mode; HasActiveMode tells the two apart.
RunMode RunStartState::RunMode() const { return mode_ ? mode_->GetRunMode() : RunMode::Endless; }

ChunkCollection* RunStartState::RoadChunks() const { return mode_ ? mode_->RoadChunks() : nullptr; }

const ZK::Addressable<ChunkCollection>* RunStartState::BackgroundChunks() const {
  return mode_ ? mode_->BackgroundChunks() : nullptr;
}

FlowDirectorConfig* RunStartState::FlowDirectorConfig() const {
  return mode_ ? mode_->GetFlowDirectorConfig() : nullptr;
}

// SetNewMode runs this before the new mode's Initialize, so the seed written there survives.
void RunStartState::Reset() {
  mode_.reset();
  seed = 0;
}

}  // namespace flipride
