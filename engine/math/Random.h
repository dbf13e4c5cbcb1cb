#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>

namespace engine {

// A source of the shared random draws. The engine's own is a xorshift128
// generator; tests put a scripted one in its place.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // [min, max) for max > min; min otherwise.
  virtual int Range(int min, int max) = 0;
  // [min, max], both ends included.
  virtual float Range(float min, float max) = 0;
  // [0, 1], both ends included.
  virtual float value() = 0;
  virtual void InitState(int seed) = 0;
};

// State of the xorshift128 generator behind the shared source.
struct RandomState {
  std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;

  template <class V>
  void Fields(V& v) {
    v("s0", s0);
    v("s1", s1);
    v("s2", s2);
    v("s3", s3);
  }
};
bool operator==(const RandomState& a, const RandomState& b);

// The engine's own shared source. Deterministic for a seed on every platform.
class XorShiftRandomSource final : public IRandomSource {
 public:
  explicit XorShiftRandomSource(int seed = 0) { InitState(seed); }

  int Range(int min, int max) override;
  float Range(float min, float max) override;
  float value() override;
  void InitState(int seed) override;

  std::uint32_t NextUInt();
  RandomState state() const { return state_; }
  void SetState(const RandomState& s) { state_ = s; }

 private:
  RandomState state_;
};

// Answers draws from a script of queued values, for tests. Each queued value
// must fall within the range it answers: an int draw takes the next int, a
// float range or value() takes the next float. Running out, or a value of the
// wrong kind or outside the asked range, throws std::logic_error naming the
// draw, so a test notices an unexpected draw at once.
class ScriptedRandomSource final : public IRandomSource {
 public:
  ScriptedRandomSource() = default;

  ScriptedRandomSource& PushInt(int v);
  ScriptedRandomSource& PushFloat(float v);
  size_t remaining() const { return script_.size(); }
  int drawCount() const { return draws_; }

  int Range(int min, int max) override;
  float Range(float min, float max) override;
  float value() override;
  void InitState(int) override {}

 private:
  std::deque<std::variant<int, float>> script_;
  int draws_ = 0;
};

// The shared random source (main thread). Draws go to the current source:
// the engine's generator unless a test installed another.
class Random {
 public:
  static int Range(int min, int max) { return source().Range(min, max); }
  static float Range(float min, float max) { return source().Range(min, max); }
  static float value() { return source().value(); }
  static void InitState(int seed);
  // State of the engine's own generator (also while a scripted source is in
  // place).
  static RandomState state();
  static void SetState(const RandomState& s);

  static IRandomSource& source();
  // nullptr puts the engine's generator back. The caller keeps ownership.
  static void SetSource(IRandomSource* src);
};

// Installs a source for the life of the scope, then restores the previous one.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(IRandomSource& src);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  IRandomSource* previous_;
};

// A seeded generator object (xoshiro128**), for sequences that must repeat
// for a seed. One call of any Next form consumes exactly one draw.
class SeededRandom {
 public:
  SeededRandom();  // seeded from the shared source
  explicit SeededRandom(int seed);

  // [0, 2147483647).
  int Next();
  // [0, maxValue); throws std::out_of_range for a negative maxValue.
  int Next(int maxValue);
  // [minValue, maxValue), or minValue when they are equal; throws
  // std::out_of_range when minValue > maxValue.
  int Next(int minValue, int maxValue);
  // [0, 1).
  double NextDouble();
  std::uint32_t NextUInt();

  int seed() const { return seed_; }

 private:
  std::uint32_t s_[4];
  int seed_;
};

using Rng = SeededRandom;

}  // namespace engine
