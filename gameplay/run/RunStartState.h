#pragma once

#include <cstdint>
#include <memory>

#include "engine/asset/Asset.h"
#include "gameplay/run/RunMode.h"

namespace ZK {
template <class TAsset>
class Addressable;
}

namespace flipride {

class BaseMode;
class ChunkCollection;
class FlowDirectorConfig;

// The current run mode and the road seed.
class RunStartState : public engine::Asset {
 public:
  // Seed of a seeded endless road; the mode writes it in its Initialize.
  std::int32_t seed = 0;

  template <class V>
  void Fields(V& v) {
    v("seed", seed, engine::FieldFlags::NoConfig);
  }

  const std::shared_ptr<BaseMode>& Mode() const { return mode_; }
  void SetMode(std::shared_ptr<BaseMode> mode) { mode_ = std::move(mode); }
  bool HasActiveMode() const;
  // Endless when no mode is set.
  flipride::RunMode RunMode() const;

  // Forwarded to the mode; null without one.
  ChunkCollection* RoadChunks() const;
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const;
  flipride::FlowDirectorConfig* FlowDirectorConfig() const;

  // Clears the mode and the seed.
  void Reset();

 private:
  std::shared_ptr<BaseMode> mode_;
};

}  // namespace flipride
