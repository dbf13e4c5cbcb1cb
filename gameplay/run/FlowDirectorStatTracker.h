#pragma once

#include <cstdint>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/run/RunState.h"

namespace flipride {

class IChunkIndexSource;

// Feeds the current run's FlowDirectorStats from the road's chunk-index
// changes. It follows the road chunk manager that the game manager registered
// with the run state (an IChunkIndexSource); when the road is not there yet at
// its start it looks again every frame until it is.
class FlowDirectorStatTracker : public engine::Component {
 public:
  engine::Ref<flipride::RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
  }

  // The run state's director; null without one.
  flipride::FlowDirector* FlowDirector() const;
  // Those of the run state's current statistics; null without any.
  flipride::FlowDirectorStats* FlowDirectorStats() const;

  // Without a director, nothing.
  void OnChunkIndexChanged(std::int32_t newIndex);
  bool IsListening() const { return static_cast<bool>(source_); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TryListen();

  bool started_ = false;
  // The source's component, so that a road destroyed first is never touched.
  engine::Ref<engine::Component> source_;
};

}  // namespace flipride
