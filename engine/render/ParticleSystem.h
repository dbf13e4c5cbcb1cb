#pragma once

#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/OriginShiftListener.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/MinMaxGradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// Where particles live: the system's own space, the world, or the space of
// another transform (`customSimulationSpace`).
enum class ParticleSimulationSpace { Local = 0, World = 1, Custom = 2 };
ENGINE_ENUM_NAMES(ParticleSimulationSpace, Local, World, Custom)

// Where new particles start: at the origin going up, anywhere in a circle
// going outwards, or anywhere along an outline (the points of a piece's
// shape) going out of its left side.
enum class ParticleShapeType { Point = 0, Circle = 1, Outline = 2 };
ENGINE_ENUM_NAMES(ParticleShapeType, Point, Circle, Outline)

enum class ParticleStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

struct ParticleMainModule {
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  MinMaxCurve startLifetime{5.0f};
  MinMaxCurve startSpeed{5.0f};
  MinMaxCurve startSize{1.0f};  // diameter, world units
  MinMaxGradient startColor;
  float gravityModifier = 0.0f;  // times the physics gravity
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  // The space of the Custom simulation space (the world while unset).
  Ref<Transform> customSimulationSpace;
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  // Seconds between Play and the first emission.
  float startDelay = 0.0f;
  // Scales every new particle's start size.
  float startSizeMultiplier = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("duration", duration, FieldFlags::NonNegative);
    v("looping", looping);
    v("playOnAwake", playOnAwake);
    v("startLifetime", startLifetime, FieldFlags::NonNegative);
    v("startSpeed", startSpeed);
    v("startSize", startSize, FieldFlags::NonNegative);
    v("startColor", startColor);
    v("gravityModifier", gravityModifier);
    v("simulationSpace", simulationSpace);
    v("customSimulationSpace", customSimulationSpace);
    v("maxParticles", maxParticles, FieldFlags::NonNegative);
    v("useUnscaledTime", useUnscaledTime);
    v("startDelay", startDelay, FieldFlags::NonNegative);
    v("startSizeMultiplier", startSizeMultiplier, FieldFlags::NonNegative);
  }
};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 1;

  template <class V>
  void Fields(V& v) {
    v("time", time, FieldFlags::NonNegative);
    v("count", count, FieldFlags::NonNegative);
  }
};

struct ParticleEmissionModule {
  bool enabled = true;
  MinMaxCurve rateOverTime{10.0f};  // particles per second
  std::vector<ParticleBurst> bursts;

  int burstCount() const { return static_cast<int>(bursts.size()); }
  // Replaces burst `index`, adding bursts up to it when there are fewer.
  void SetBurst(int index, ParticleBurst burst);

  template <class V>
  void Fields(V& v) {
    v("enabled", enabled);
    v("rateOverTime", rateOverTime, FieldFlags::NonNegative);
    v("bursts", bursts);
  }
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Circle;
  float radius = 1.0f;
  std::vector<Vector2> points;  // local; the outline of the Outline shape

  template <class V>
  void Fields(V& v) {
    v("enabled", enabled);
    v("shapeType", shapeType);
    v("radius", radius, FieldFlags::NonNegative);
    v("points", points);
  }
};

struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  MinMaxGradient color;

  template <class V>
  void Fields(V& v) {
    v("enabled", enabled);
    v("color", color);
  }
};

// Trails are not drawn; their colour is kept for when they are.
struct ParticleTrailModule {
  bool enabled = false;
  MinMaxGradient colorOverLifetime;

  template <class V>
  void Fields(V& v) {
    v("enabled", enabled);
    v("colorOverLifetime", colorOverLifetime);
  }
};

// How particles look on screen: soft quads of a texture (a built-in glow by
// default), quads stretched along their motion (sparks, speed lines), one
// ribbon through the particles in the order they were born (a trail behind a
// moving emitter), or flat discs. Particles shrink towards `endSize` times
// their size over their life.
enum class ParticleRenderMode { Billboard = 0, Stretch = 1, Ribbon = 2, Flat = 3 };
ENGINE_ENUM_NAMES(ParticleRenderMode, Billboard, Stretch, Ribbon, Flat)

struct ParticleRenderModule {
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  std::string texture = "glow";
  DrawBlend blend = DrawBlend::Additive;
  float endSize = 1.0f;
  // Stretch: a quad is its size wide and size x lengthScale + speed x
  // velocityScale long.
  float lengthScale = 1.0f;
  float velocityScale = 0.05f;

  template <class V>
  void Fields(V& v) {
    v("renderMode", renderMode);
    v("texture", texture);
    v("blend", blend);
    v("endSize", endSize, FieldFlags::NonNegative);
    v("lengthScale", lengthScale, FieldFlags::NonNegative);
    v("velocityScale", velocityScale, FieldFlags::NonNegative);
  }
};

// A simple 2D particle system: round particles emitted over time or at
// once, moving in a straight line (plus gravity), coloured by a start colour
// and a colour over their lifetime, times the material's tint. It runs on
// scaled frame time unless told otherwise.
class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float lifetime = 1.0f;
    float remaining = 1.0f;
    float size = 1.0f;
    Color startColor;
    float pick = 0.0f;  // for random colour picks over the lifetime
  };

  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleColorOverLifetimeModule colorOverLifetime;
  ParticleTrailModule trails;
  ParticleRenderModule renderer;
  int randomSeed = 0;  // 0: a seed of its own

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // With children, every particle system below this object does the same.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds particles now, playing or not (up to maxParticles).
  void Emit(int count);
  // Copies up to `capacity` live particles into `out`; answers how many.
  int GetParticles(Particle* out, int capacity) const;
  // The live particles become the first `count` of `in`; a particle whose
  // remaining lifetime is not above 0 dies at the next step.
  void SetParticles(const Particle* in, int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // A particle's colour now.
  Color ParticleColor(const Particle& p) const;
  // A particle's centre in world space.
  Vector2 WorldPosition(const Particle& p) const;

  Rect bounds() const override;
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("main", main);
    v("emission", emission);
    v("shape", shape);
    v("colorOverLifetime", colorOverLifetime);
    v("trails", trails);
    v("renderer", renderer);
    v("randomSeed", randomSeed);
  }

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void Spawn();
  void Simulate(float dt);
  XorShiftRandomSource& Rng();
  void EmitBursts();
  Vector2 FromWorld(Vector2 world) const;

  std::vector<Particle> particles_;
  XorShiftRandomSource rng_;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
  float delayLeft_ = 0.0f;
  std::vector<bool> burstsFired_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool seeded_ = false;
  OriginShiftListener originShift_;
};

}  // namespace engine
