#pragma once

#include <cstdint>
#include <functional>

#include "engine/object/Ref.h"
#include "gameplay/track/ChunkCollection.h"

namespace flipride {

// Fetches the current world's background collection by address. The world
// index and the collection survive scene loads, so a return to the same
// world reuses the loaded collection without a new load.
class BackgroundChunkLoader {
 public:
  using Callback = std::function<void(ChunkCollection*)>;

  // A request for the same world while its first load is still in flight is
  // answered at once with the collection of the last completed load.
  static void LoadCurrentWorldBackgroundChunks(Callback callback);

  static std::int32_t LastWorldIndex() { return lastWorldIndex; }
  static ChunkCollection* LastLoadedChunkCollection() { return lastLoadedChunkCollection.Get(); }
  // Forgets both (tests, a new engine).
  static void Reset();

 private:
  static inline std::int32_t lastWorldIndex = -1;
  static inline engine::Ref<ChunkCollection> lastLoadedChunkCollection;
};

}  // namespace flipride
