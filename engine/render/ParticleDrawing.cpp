/*
 * Turns a system's live particles into screen geometry. Ribbons become one glowing line through
 * the particles; the other modes gather a disc or quad per visible particle into shared vertex and
 * index lists, sent as a single command. Texture, blend and antialiasing are set on that command,
 * so they are the same for all its particles.
 */
#include "engine/render/ParticleDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.283185307179586f;
constexpr int kFlatSides = 8;

struct Look {
  Vector2 centre;  // screen
  float radius;    // pixels
  Color color;
};

Look LookOf(const DrawContext& context, const ParticleSystem& ps, const ParticleSystem::Particle& p) {
  // Age runs from 0 at birth to 1 at death; a lifetime of 0 counts as newborn and avoids the
  // division.
  const float age = p.lifetime > 0.0f ? std::clamp(1.0f - p.remaining / p.lifetime, 0.0f, 1.0f) : 0.0f;
  // endSize is a factor on the particle's own size, reached at age 1: size 2 with endSize 0.5 is
  // 1.5 at half its life.
  const float size = std::abs(p.size) * (1.0f + (ps.renderer.endSize - 1.0f) * age);
  // The floor of half a pixel keeps tiny particles from vanishing.
  return {context.ToScreen(ps.WorldPosition(p)), std::max(size * 0.5f * context.pixelsPerUnit(), 0.5f),
          ps.ParticleColor(p)};
}

// `ax` and `ay` are half extents, so the quad spans twice each. Indices start from the vertices
// already present: with 4 there, the triangles are 4, 5, 6 and 4, 6, 7.
void AddQuad(std::vector<DrawVertex>& v, std::vector<int>& idx, Vector2 c, Vector2 ax, Vector2 ay, Color col) {
  const int b = static_cast<int>(v.size());
  v.push_back({c - ax - ay, col, {0.0f, 1.0f}});
  v.push_back({c + ax - ay, col, {1.0f, 1.0f}});
  v.push_back({c + ax + ay, col, {1.0f, 0.0f}});
  v.push_back({c - ax + ay, col, {0.0f, 0.0f}});
  idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void AddDisc(std::vector<DrawVertex>& v, std::vector<int>& idx, const Look& l) {
  const int b = static_cast<int>(v.size());
  v.push_back({l.centre, l.color});
  for (int i = 0; i < kFlatSides; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / kFlatSides;
    v.push_back({l.centre + Vector2{std::cos(a), std::sin(a)} * l.radius, l.color});
    // The modulo closes the fan: the last side joins rim vertex 8 back to rim vertex 1, around
    // centre 0.
    idx.insert(idx.end(), {b, b + 1 + i, b + 1 + (i + 1) % kFlatSides});
  }
}

// The direction and on-screen speed of a particle's motion.
Vector2 ScreenVelocity(const DrawContext& context, const ParticleSystem& ps, const ParticleSystem::Particle& p) {
  const Vector2 here = ps.WorldPosition(p);
  // Moves a copy 0.01 seconds ahead and scales the screen difference by 100, which gives pixels
  // per second with the simulation space and camera both taken into account.
  ParticleSystem::Particle ahead = p;
  ahead.position = p.position + p.velocity * 0.01f;
  return (context.ToScreen(ps.WorldPosition(ahead)) - context.ToScreen(here)) * 100.0f;
}

void DrawRibbon(DrawContext& context, const ParticleSystem& ps) {
  const auto& particles = ps.particles();
  // A line needs two points, so a lone particle draws nothing in this mode.
  if (particles.size() < 2) return;
  std::vector<Vector2> points;
  std::vector<float> widths;
  std::vector<Color> colours;
  points.reserve(particles.size());
  // Oldest first: the tail, then towards the emitter.
  for (const ParticleSystem::Particle& p : particles) {
    const float age = p.lifetime > 0.0f ? std::clamp(1.0f - p.remaining / p.lifetime, 0.0f, 1.0f) : 0.0f;
    points.push_back(ps.WorldPosition(p));
    widths.push_back(std::abs(p.size) * (1.0f + (ps.renderer.endSize - 1.0f) * age));
    colours.push_back(ps.ParticleColor(p));
  }
  context.SetBlend(ps.renderer.blend);
  context.GlowLine(points, widths, colours);
}

}  // namespace

void DrawParticles(DrawContext& context, const ParticleSystem& ps) {
  const auto& particles = ps.particles();
  if (particles.empty()) return;
  const ParticleRenderModule& r = ps.renderer;
  if (r.renderMode == ParticleRenderMode::Ribbon) {
    DrawRibbon(context, ps);
    return;
  }
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  vertices.reserve(particles.size() * 4);
  indices.reserve(particles.size() * 6);
  for (const ParticleSystem::Particle& p : particles) {
    const Look l = LookOf(context, ps, p);
    // Fully transparent particles add no geometry; if that leaves none, no command is made.
    if (l.color.a <= 0.0f) continue;
    if (r.renderMode == ParticleRenderMode::Flat || r.texture.empty()) {
      AddDisc(vertices, indices, l);
    } else if (r.renderMode == ParticleRenderMode::Stretch) {
      const Vector2 vel = ScreenVelocity(context, ps, p);
      const float speed = vel.magnitude();
      // A particle almost at rest has no usable direction, so it is stretched along screen x.
      const Vector2 along = speed > 1e-4f ? vel * (1.0f / speed) : Vector2{1.0f, 0.0f};
      // Speed lengthens the quad: radius 4, lengthScale 2, speed 100 and velocityScale 0.1 give a
      // half length of 8 + 5 = 13 pixels.
      const float half = l.radius * r.lengthScale + speed * r.velocityScale * 0.5f;
      AddQuad(vertices, indices, l.centre, along * half, Vector2{-along.y, along.x} * l.radius, l.color);
    } else {
      AddQuad(vertices, indices, l.centre, {l.radius, 0.0f}, {0.0f, l.radius}, l.color);
    }
  }
  if (vertices.empty()) return;
  // Read before the vertices are moved away in the next call.
  const Color first = vertices.front().color;
  DrawCommand& c = context.Geometry(std::move(vertices), std::move(indices), first);
  if (r.renderMode != ParticleRenderMode::Flat) c.texture = r.texture;
  c.blend = r.blend;
  c.antialias = c.texture.empty();
}

}  // namespace engine
