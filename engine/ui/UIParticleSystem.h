#pragma once

#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

// How UI particles start, fly and look; lengths in the graphic's local
// (canvas) units, times in seconds.
struct UIParticleSettings {
  // Launch: a speed picked in [minSpeed, maxSpeed], a direction within
  // `spreadDegrees` around `directionDegrees` (0 = right, 90 = up).
  float minSpeed = 300.0f;
  float maxSpeed = 700.0f;
  float directionDegrees = 90.0f;
  float spreadDegrees = 360.0f;
  float size = 28.0f;
  Color color = Color::white();
  float gravity = 0.0f;  // downwards, units / s²
  float drag = 3.0f;     // velocity lost per second, as a fraction
  // Without a target a particle fades out over its life; with one it homes
  // in after `attractDelay` and turns ever harder towards the target, so it
  // always gets there (it lives until it arrives, `maxFlightTime` at most).
  float lifetime = 1.0f;
  float attractDelay = 0.3f;
  float homingSpeed = 1800.0f;
  float turnRate = 2.0f;  // per second, grows with the flight time
  float maxFlightTime = 5.0f;
  std::string texture = "glow";
  DrawBlend blend = DrawBlend::Additive;
  bool useUnscaledTime = true;  // UI effects play in pause screens too

  template <class V>
  void Fields(V& v) {
    v("minSpeed", minSpeed, FieldFlags::NonNegative);
    v("maxSpeed", maxSpeed, FieldFlags::NonNegative);
    v("directionDegrees", directionDegrees);
    v("spreadDegrees", spreadDegrees, FieldFlags::NonNegative);
    v("size", size, FieldFlags::NonNegative);
    v("color", color);
    v("gravity", gravity);
    v("drag", drag, FieldFlags::NonNegative);
    v("lifetime", lifetime, FieldFlags::Positive);
    v("attractDelay", attractDelay, FieldFlags::NonNegative);
    v("homingSpeed", homingSpeed, FieldFlags::Positive);
    v("turnRate", turnRate, FieldFlags::NonNegative);
    v("maxFlightTime", maxFlightTime, FieldFlags::Positive);
    v("texture", texture);
    v("blend", blend);
    v("useUnscaledTime", useUnscaledTime);
  }
};

// Particles in canvas space, drawn as the graphic they are: in their
// canvas's layer and hierarchy place, faded and clipped like any image. The
// reward flights of the screens: launched from a point, attracted to the
// `target` rectangle (a currency counter), each raising
// `onParticleArrived` as it gets there and vanishing.
//
//   { "type": "UIParticleSystem", "settings": { "size": 32, "color": [1, 0.85, 0.2, 1] }, "target": "CoinCounter" }
class UIParticleSystem : public Graphic {
 public:
  struct Particle {
    Vector2 position;  // local units
    Vector2 velocity;
    float age = 0.0f;
  };

  UIParticleSettings settings;
  Ref<RectTransform> target;

  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("settings", settings);
    v("target", target);
  }

  UIParticleSystem() { raycastTarget = false; }

  // Launches `count` particles from a local point of this graphic.
  void Emit(int count, Vector2 localPoint = {0.0f, 0.0f});
  // The same from a world (canvas space) point, such as a button's centre.
  void EmitFromWorld(int count, Vector3 worldPoint);
  void Clear() { particles_.clear(); }

  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Raised once a particle, with how many have arrived since the last
  // emission started from none.
  Signal<int>& onParticleArrived() { return arrived_; }
  // Raised when the last live particle arrives or dies.
  Signal<>& onFinished() { return finished_; }

  // Steps the flight by `dt` seconds (what Update does with the frame's
  // time).
  void Simulate(float dt);

  void Update() override;
  void Populate(UIDrawContext& context) override;

 private:
  bool Arrived(const Particle& p) const;
  Vector2 TargetCentre() const;
  float Alpha(const Particle& p) const;

  std::vector<Particle> particles_;
  XorShiftRandomSource rng_{0x5eed};
  int arrivedCount_ = 0;
  Signal<int> arrived_;
  Signal<> finished_;
};

}  // namespace engine
