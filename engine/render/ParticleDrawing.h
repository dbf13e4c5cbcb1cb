#pragma once

namespace engine {

class DrawContext;
class ParticleSystem;

// Draws the live particles of a system the way its render module says, in
// one command (a ribbon in one strip).
void DrawParticles(DrawContext& context, const ParticleSystem& system);

}  // namespace engine
