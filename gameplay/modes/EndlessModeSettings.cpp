/*
 * Forwards each read to the settings of the current world, so a change of world shows at the next
 * call.
 */
#include "gameplay/modes/EndlessModeSettings.h"

#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

ModeVisualSettings* EndlessModeSettings::VisualSettings() const { return WorldVisualSettings(); }

ChunkCollection* EndlessModeSettings::RoadChunks() const {
  WorldSettings* world = CurrentWorldSettings();
  return world ? world->roadChunks.Get() : nullptr;
}

const std::vector<engine::Ref<Chunk>>* EndlessModeSettings::FtueRoadChunks() const {
  WorldSettings* world = CurrentWorldSettings();
  // Null means there is no current world, while a world without such chunks gives an empty list.
  // The pointer leads into that world's settings and is not owned.
  return world ? &world->ftueChunks : nullptr;
}

const ZK::Addressable<ChunkCollection>* EndlessModeSettings::BackgroundChunks() const {
  WorldSettings* world = CurrentWorldSettings();
  return world ? &world->backgroundChunks : nullptr;
}

FlowDirectorConfig* EndlessModeSettings::FlowDirectorConfig() const {
  WorldSettings* world = CurrentWorldSettings();
  return world ? world->flowDirectorConfig.Get() : nullptr;
}

}  // namespace flipride
