#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "gameplay/track/ChunkType.h"

namespace flipride {

// Where a chunk attaches: a point relative to the marker's parent (the
// chunk's root) and the marker's world rotation.
struct ChunkAnchor {
  engine::Vector3 position;
  engine::Quaternion rotation;
};

// The component on the root of every chunk template: a piece of road or
// scenery that the chunk managers lay one after another. Its transform is
// its origin (the bike reads it to tell a fall). The base answers fixed
// anchors; TrovikChunk answers its markers.
class Chunk : public engine::Component {
 public:
  // Whole milliseconds of the spawn until the chunk was placed, named and
  // processed; and until the frame after the spawn. Written by the manager.
  std::int32_t TimeTakenToSpawnMilliseconds = 0;
  std::int32_t TimeTakenEntireFrameMilliseconds = 0;
  // "chunkType" in files: "type" names the component there.
  ChunkType type = ChunkType::Normal;
  // The rating under which the road chooses the chunk.
  std::int32_t difficulty = 1;

  template <class V>
  void Fields(V& v) {
    v("chunkType", type);
    v("difficulty", difficulty);
    v("TimeTakenToSpawnMilliseconds", TimeTakenToSpawnMilliseconds, engine::FieldFlags::NoConfig);
    v("TimeTakenEntireFrameMilliseconds", TimeTakenEntireFrameMilliseconds, engine::FieldFlags::NoConfig);
  }

  ChunkType Type() const { return type; }
  bool HasDifficulty() const { return type == ChunkType::Normal; }

  virtual std::string ToString() const { return name(); }
  virtual std::string ID() const { return name(); }
  virtual bool HasCurrencySpawners() const { return false; }
  virtual ChunkAnchor GetChunkStart() const;
  virtual ChunkAnchor GetChunkEnd() const;
};

}  // namespace flipride
