#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "gameplay/track/Chunk.h"

namespace flipride {

class CurrencySpawner;
class DynamicChunkElement;
class RunState;

// The component of every road and background chunk template: the two
// markers where it attaches, the gem places, and the elements it colours on
// creation and resets before a revive.
class TrovikChunk : public Chunk {
 public:
  engine::Ref<engine::Transform> chunkStart;
  engine::Ref<engine::Transform> chunkEnd;
  std::vector<engine::Ref<CurrencySpawner>> currencySpawners;
  std::vector<engine::Ref<DynamicChunkElement>> chunkElements;
  std::int32_t maxAchievableChunkScore = 0;
  // Whose mode colours the elements; empty takes the main database's
  // "RunState", so chunk files need not name it.
  engine::Ref<RunState> runState;
  // Pickups a chunk process took from the pickup pools for this chunk.
  std::vector<engine::Ref<engine::Component>> pooledCurrency;

  template <class V>
  void Fields(V& v) {
    Chunk::Fields(v);
    v("chunkStart", chunkStart);
    v("chunkEnd", chunkEnd);
    v("currencySpawners", currencySpawners);
    v("chunkElements", chunkElements);
    v("maxAchievableChunkScore", maxAchievableChunkScore);
    v("runState", runState);
    v("pooledCurrency", pooledCurrency, engine::FieldFlags::NoConfig | engine::FieldFlags::NoCopy);
  }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  // Name, a tab, "D" and the difficulty.
  std::string ID() const override;
  // The name alone (chunk run recording keys on it).
  std::string ShortID() const { return name(); }
  bool HasCurrencySpawners() const override { return !currencySpawners.empty(); }
  ChunkAnchor GetChunkStart() const override;
  ChunkAnchor GetChunkEnd() const override;
  std::int32_t MaxAchievableChunkScore() const { return maxAchievableChunkScore; }

  // An authoring check: a marker is missing, or the markers' world heights
  // are not approximately equal.
  bool IsHeightInvalid() const;

  // `pickup` should implement IPooledPickup to go back to its pool.
  void AddPooledCurrency(engine::Component* pickup);
  // Every present element back to its start state, in array order.
  void ResetState();

 public:
  // Colours every element from the current mode (done when the chunk wakes).
  void ApplyModeVisuals();

 private:
};

}  // namespace flipride
