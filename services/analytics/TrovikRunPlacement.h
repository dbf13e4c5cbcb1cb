#pragma once

#include <string>

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"

namespace flipride {

class RunState;

// The placement tag of rewards granted from a run: "Run_" followed by the
// current mode's unique name ("Run_None" without a mode).
class TrovikRunPlacement : public engine::Asset, public IRunPlacement {
 public:
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
  }

  std::string PlacementTag() const override;
};

}  // namespace flipride
