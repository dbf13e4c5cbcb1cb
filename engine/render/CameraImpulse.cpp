/*
 * Keeps one shared list of shakes, stamped with scaled time when raised. Displacement and
 * ActiveCount first drop the ended ones, then sum or count the rest, and listeners add the sum to
 * their camera's state.
 */
#include "engine/render/CameraImpulse.h"

#include <cmath>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Shake {
  CameraImpulseDefinition definition;
  Vector2 velocity;
  double start = 0.0;
};

struct Shakes {
  std::vector<Shake> list;
  bool resetConnected = false;
};

Shakes& S() {
  static Shakes shakes;
  if (!shakes.resetConnected) {
    shakes.resetConnected = true;
    Engine::onReset().Connect([] { shakes.list.clear(); });
  }
  return shakes;
}

// The shakes still under way at `now`.
std::vector<Shake>& Live(double now) {
  auto& list = S().list;
  std::erase_if(list, [now](const Shake& s) { return !(now - s.start < s.definition.duration); });
  return list;
}

}  // namespace

void CameraImpulse::Raise(const CameraImpulseDefinition& definition, Vector2 velocity) {
  // Also turns away NaN, and keeps the division by duration in Displacement valid.
  if (!(definition.duration > 0.0f)) return;
  S().list.push_back({definition, velocity, Time::timeAsDouble()});
}

Vector2 CameraImpulse::Displacement() {
  const double now = Time::timeAsDouble();
  Vector2 sum;
  for (const Shake& s : Live(now)) {
    const double age = now - s.start;
    const double fade = 1.0 - age / s.definition.duration;
    // With the default shape at age 0.2, fade is 0.5 and 2.4 swings give a cosine of -0.809, so
    // the factor is 0.3 * 0.5 * -0.809 = -0.121.
    const double swing = std::cos(kTwoPi * s.definition.frequency * age);
    sum = sum + s.velocity * static_cast<float>(s.definition.amplitude * fade * swing);
  }
  return sum;
}

int CameraImpulse::ActiveCount() { return static_cast<int>(Live(Time::timeAsDouble()).size()); }

void CameraImpulseListener::PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) {
  // The callback runs after each stage; without this test the shake would be added several times.
  if (stage != CameraStage::Noise) return;
  const Vector2 d = CameraImpulse::Displacement() * gain;
  state.positionCorrection.x += d.x;
  state.positionCorrection.y += d.y;
}

}  // namespace engine
