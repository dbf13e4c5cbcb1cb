#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "gameplay/run/RunMode.h"

namespace ZK {
template <class TAsset>
class Addressable;
}

namespace engine {
class Asset;
}

namespace flipride {

class BaseChunkProcess;
class ChunkCollection;
class FlowDirectorConfig;
class IModeSettings;
class RewardSet;
class RunState;

// What the next run is: its road, how the road is generated, what it pays,
// whether a revive is offered and how it is shown. Modes are plain objects
// held through shared pointers and compared by UniqueName only, never by
// identity or class.
class BaseMode {
 public:
  BaseMode() = default;
  BaseMode(const BaseMode&) = default;
  BaseMode& operator=(const BaseMode&) = default;
  virtual ~BaseMode() = default;

  // Equal unique names; against null, true only when this name is itself
  // absent (a mode always has a name, so never).
  bool Equals(const BaseMode* other) const;
  bool Equals(const BaseMode& other) const { return Equals(&other); }
  std::size_t GetHashCode() const;

  virtual RunMode GetRunMode() const = 0;
  virtual std::string UniqueName() const = 0;
  virtual bool SpawnsSoftCurrency() const = 0;
  virtual bool AutoClaimRewards() const = 0;
  virtual ChunkCollection* RoadChunks() const = 0;
  virtual const ZK::Addressable<ChunkCollection>* BackgroundChunks() const = 0;
  virtual FlowDirectorConfig* GetFlowDirectorConfig() const = 0;
  virtual const IModeSettings* Settings() const = 0;
  virtual BaseChunkProcess* ChunkProcess() const = 0;
  virtual bool AreFtueChunksAllowed() const = 0;

  // Once, when the mode becomes current (after fresh statistics).
  virtual void Initialize(RunState& runState) = 0;
  // At run start, while the statistics are still the previous run's.
  virtual void Begin(RunState& runState) = 0;
  // After runFinished; stores results and normally calls SetRewards.
  virtual void Finished(RunState& runState) = 0;
  // True when the mode took over the end of the run: it then calls exactly
  // one of `die` or `revive` later.
  virtual bool ResumeWithRevive(RunState& runState, engine::Asset* paymentHandler, std::function<void()> die,
                                std::function<void()> revive) = 0;
  // May be null: nothing to claim.
  virtual std::shared_ptr<RewardSet> GetRewards(RunState& runState) = 0;
};

// Null-aware comparison by unique name: null == null, null != mode. The
// operators below give every "is a mode set" and "same mode" test of the
// game this meaning (`mode != runState.Mode()`, `mode == nullptr`).
bool ModeEquals(const BaseMode* left, const BaseMode* right);

template <class L, class R>
requires std::is_base_of_v<BaseMode, L> && std::is_base_of_v<BaseMode, R>
bool operator==(const std::shared_ptr<L>& left, const std::shared_ptr<R>& right) {
  return ModeEquals(left.get(), right.get());
}
inline bool operator==(const BaseMode& left, const BaseMode& right) { return ModeEquals(&left, &right); }

}  // namespace flipride

template <>
struct std::hash<flipride::BaseMode> {
  std::size_t operator()(const flipride::BaseMode& mode) const { return mode.GetHashCode(); }
};
