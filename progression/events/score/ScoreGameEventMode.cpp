/*
 * Runs a showdown event on top of the endless mode: road, background and flow director come from
 * the shared endless settings, while the world, the chunk process and the revive limit come from
 * the event. Construction sets the world override and Finished clears it, so the two frame one
 * run.
 */
#include "progression/events/score/ScoreGameEventMode.h"

#include "core/collections/SettingsContainer.h"
#include "gameplay/modes/EndlessModeRevive.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/track/BaseChunkProcess.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/events/score/ScoreGameEvent.h"

namespace flipride {

ScoreGameEventMode::ScoreGameEventMode(ScoreGameEvent& gameEvent) : gameEvent_(&gameEvent) {
  if (WorldManager* worlds = WorldManager::Instance()) worlds->SetCurrentWorldOverride(gameEvent.WorldID());
}

BaseGameEvent* ScoreGameEventMode::GameEvent() const { return gameEvent_; }

// The return type is qualified because inside the class the plain name means this method. The
// lookup gives null without a settings container, so callers check the result.
flipride::EndlessModeSettings* ScoreGameEventMode::EndlessModeSettings() const {
  ZK::SettingsContainer* settings = ZK::SettingsContainer::Instance();
  return settings ? ZK::SettingsContainer::Get<flipride::EndlessModeSettings>(settings->endlessSettings) : nullptr;
}

ChunkCollection* ScoreGameEventMode::RoadChunks() const {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  return settings ? settings->RoadChunks() : nullptr;
}

const ZK::Addressable<ChunkCollection>* ScoreGameEventMode::BackgroundChunks() const {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  return settings ? settings->BackgroundChunks() : nullptr;
}

FlowDirectorConfig* ScoreGameEventMode::GetFlowDirectorConfig() const {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  return settings ? settings->FlowDirectorConfig() : nullptr;
}

const IModeSettings* ScoreGameEventMode::Settings() const { return EndlessModeSettings(); }

BaseChunkProcess* ScoreGameEventMode::ChunkProcess() const { return gameEvent_->chunkProcess.Get(); }

void ScoreGameEventMode::Finished(RunState& runState) {
  BaseGameEventMode::Finished(runState);
  // The override is held by the world manager, not by this mode, so without this reset it would
  // outlast the run.
  if (WorldManager* worlds = WorldManager::Instance()) worlds->SetCurrentWorldOverride(std::nullopt);
}

bool ScoreGameEventMode::ResumeWithRevive(RunState& runState, engine::Asset* /*paymentHandler*/,
                                          std::function<void()> die, std::function<void()> revive) {
  const flipride::EndlessModeSettings* settings = EndlessModeSettings();
  // With allowedRevives at 1, the first call passes at count 0; after that revive the count is 1
  // and the next call returns false.
  if (!settings || reviveCount_ >= gameEvent_->settings.allowedRevives) return false;
  // The count rises inside the wrapped callback, so an offer that ends without a revive uses up
  // none of the allowance.
  return EndlessModeRevive::ResumeWithRevive(runState, settings->Revive(), std::move(die),
                                             [this, revive = std::move(revive)] {
                                               revive();
                                               ++reviveCount_;
                                             });
}

}  // namespace flipride
