#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace flipride {

class RunState;

// The trail cosmetic: the particle systems of a trail template, hung at the
// vehicle's trail socket.
class TrailEffect : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  void RemapReferences(const engine::CloneContext& context) override;
  // The collection's preview: plays (true) or stops (false) every system.
  void SetPreviewParticles(bool status);
  // Fills the list with the systems found below the trail's root.
  void GrabReferences();

  template <class V>
  void Fields(V& v) {
    v("particleSystems", particleSystems);
  }
};

// The flash, speed lines and sparks of a jump pad's launch, coloured by the
// current mode when created.
class JumpPadEffect : public engine::Component {
 public:
  engine::Ref<RunState> runState;
  engine::Ref<engine::ParticleSystem> flash;
  engine::Ref<engine::ParticleSystem> lines;
  engine::Ref<engine::ParticleSystem> linesSmall;
  engine::Ref<engine::ParticleSystem> sparks;

  void Awake() override;
  void RemapReferences(const engine::CloneContext& context) override;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("flash", flash);
    v("lines", lines);
    v("linesSmall", linesSmall);
    v("sparks", sparks);
  }
};

}  // namespace flipride
