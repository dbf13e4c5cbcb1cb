/*
 * Changes the system's main settings and then stops it; a null system is skipped.
 */
#include "presentation/effects/ParticleBrain.h"

namespace flipride {

void ParticleBrain::SetupForBursting() {
  if (!system) return;
  system->main.simulationSpace = engine::ParticleSimulationSpace::World;
  system->main.playOnAwake = false;
  system->Stop();
}

}  // namespace flipride
