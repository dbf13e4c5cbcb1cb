/*
 * Requests the background collection of the current world by address and answers a repeated
 * request for that world from the stored result. On a change of world the new load is started
 * first, then the previous world's reference is unloaded and the new index recorded.
 */
#include "gameplay/track/BackgroundChunkLoader.h"

#include <utility>

#include "core/log/DevLog.h"
#include "core/util/AddressableCounter.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

namespace {

WorldSettings* SettingsOf(std::int32_t world) {
  const WorldManager* worlds = WorldManager::Instance();
  return worlds ? worlds->GetWorldSettings(world) : nullptr;
}

}  // namespace

void BackgroundChunkLoader::LoadCurrentWorldBackgroundChunks(Callback callback) {
  const WorldManager* worlds = WorldManager::Instance();
  if (worlds == nullptr) {
    ZK::DevLog::LogError("Chunk Manager", "No world manager: no background chunks to load.");
    return;
  }
  const std::int32_t world = worlds->CurrentWorldIndex();
  if (world == lastWorldIndex) {
    if (callback) callback(lastLoadedChunkCollection.Get());
    return;
  }
  WorldSettings* settings = SettingsOf(world);
  // Leaves without calling the callback and without recording the index, so a later request for
  // this world tries again.
  if (settings == nullptr) return;
  ZK::AddressableCounter::LoadAddressable<ChunkCollection>(
      settings->backgroundChunks, [callback = std::move(callback)](ChunkCollection* loaded) {
        lastLoadedChunkCollection = loaded;
        if (callback) callback(loaded);
      });
  // -1 means nothing was requested since the start or the last Reset, so there is nothing to
  // unload.
  if (lastWorldIndex != -1) {
    if (WorldSettings* previous = SettingsOf(lastWorldIndex)) previous->backgroundChunks.Unload();
  }
  lastWorldIndex = world;
}

void BackgroundChunkLoader::Reset() {
  lastWorldIndex = -1;
  lastLoadedChunkCollection = nullptr;
}

}  // namespace flipride
