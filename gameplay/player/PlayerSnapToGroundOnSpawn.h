#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace flipride {

class RunState;

// Drops a newly spawned bike onto the road below it, trying once a frame.
class PlayerSnapToGroundOnSpawn : public engine::Component {
 public:
  static constexpr const char* LOG_CATEGORY = "PlayerSnapToGroundOnSpawn";
  static constexpr int kTries = 10;

  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;

  bool Snapped() const { return snapped_; }
  int Tries() const { return tries_; }

  float groundCheckDistance = 3.0f;
  int groundLayer = 0;
  engine::Vector2 groundSpawnOffset{0.0f, 0.0f};
  // For the chunk named in the diagnostics.
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("groundCheckDistance", groundCheckDistance, engine::FieldFlags::NonNegative);
    v("groundLayer", groundLayer);
    v("groundSpawnOffset", groundSpawnOffset);
    v("runState", runState);
  }

 private:
  engine::Routine Snap();
  bool TrySnap();
  std::string SpawnDetails() const;

  bool snapped_ = false;
  int tries_ = 0;
};

}  // namespace flipride
