/*
 * Supplies repeatable random numbers in two separate ways: draws shared by the whole engine, and
 * independent seeded generator objects. Shared draws go through an atomic pointer to the current
 * source, with null standing for the built-in xorshift generator, so a scripted source can take
 * over without callers changing. The state calls under the mutex act on that built-in generator,
 * whatever source is current. A seeded generator touches the shared source only when built without
 * a seed; after that its sequence depends on its own four words.
 */
#include "engine/math/Random.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <mutex>
#include <stdexcept>

namespace engine {

bool operator==(const RandomState& a, const RandomState& b) {
  return a.s0 == b.s0 && a.s1 == b.s1 && a.s2 == b.s2 && a.s3 == b.s3;
}

// ---- XorShiftRandomSource ----

void XorShiftRandomSource::InitState(int seed) {
  // Each later word is the previous one times a constant plus 1, so seed 0 gives s0 = 0 but s1 =
  // 1. The state is thus never all zero, from which xorshift would return 0 forever.
  state_.s0 = static_cast<std::uint32_t>(seed);
  state_.s1 = state_.s0 * 1812433253u + 1u;
  state_.s2 = state_.s1 * 1812433253u + 1u;
  state_.s3 = state_.s2 * 1812433253u + 1u;
}

std::uint32_t XorShiftRandomSource::NextUInt() {
  std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

int XorShiftRandomSource::Range(int min, int max) {
  // An empty or reversed range returns without drawing, so it leaves the sequence where it was.
  if (max <= min) return min;
  // The subtraction is done in 64 bits because INT_MIN to INT_MAX spans 4294967295, which
  // overflows int but fits the unsigned type. For Range(3, 6) and a draw of 10, 10 % 3 = 1 gives
  // 4.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float XorShiftRandomSource::value() {
  // A float holds 23-bit integers exactly, so the top draw divides to exactly 1.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float XorShiftRandomSource::Range(float min, float max) {
  float t = value();
  // This form gives exactly min at 0 and exactly max at 1.
  return min * (1.0f - t) + max * t;
}

// ---- ScriptedRandomSource ----

ScriptedRandomSource& ScriptedRandomSource::PushInt(int v) {
  script_.emplace_back(v);
  return *this;
}

ScriptedRandomSource& ScriptedRandomSource::PushFloat(float v) {
  script_.emplace_back(v);
  return *this;
}

int ScriptedRandomSource::Range(int min, int max) {
  // Counted before the checks, so a draw that throws still counts.
  ++draws_;
  std::string what = "Range(" + std::to_string(min) + ", " + std::to_string(max) + ")";
  if (script_.empty()) throw std::logic_error("scripted random source: no value left for " + what);
  if (!std::holds_alternative<int>(script_.front()))
    throw std::logic_error("scripted random source: next value is a float, drawn by " + what);
  int v = std::get<int>(script_.front());
  bool ok = max <= min ? v == min : (v >= min && v < max);
  if (!ok) throw std::logic_error("scripted random source: " + std::to_string(v) + " is outside " + what);
  // Removed only once accepted; a rejected value stays at the front of the queue.
  script_.pop_front();
  return v;
}

float ScriptedRandomSource::Range(float min, float max) {
  ++draws_;
  std::string what = "Range(" + std::to_string(min) + ", " + std::to_string(max) + ")";
  if (script_.empty()) throw std::logic_error("scripted random source: no value left for " + what);
  if (!std::holds_alternative<float>(script_.front()))
    throw std::logic_error("scripted random source: next value is an int, drawn by " + what);
  float v = std::get<float>(script_.front());
  float lo = min < max ? min : max;
  float hi = min < max ? max : min;
  // Written as a negation so that a NaN, which fails both comparisons, is rejected too.
  if (!(v >= lo && v <= hi))
    throw std::logic_error("scripted random source: " + std::to_string(v) + " is outside " + what);
  script_.pop_front();
  return v;
}

float ScriptedRandomSource::value() { return Range(0.0f, 1.0f); }

// ---- Random ----

namespace {

struct SharedRandom {
  std::mutex mutex;
  XorShiftRandomSource engineSource{
      static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7FFFFFFF)};
  std::atomic<IRandomSource*> current{nullptr};
};

SharedRandom& Shared() {
  static SharedRandom* s = new SharedRandom();  // never destroyed: usable at exit
  return *s;
}

}  // namespace

IRandomSource& Random::source() {
  SharedRandom& s = Shared();
  IRandomSource* cur = s.current.load(std::memory_order_acquire);
  return cur ? *cur : s.engineSource;
}

void Random::SetSource(IRandomSource* src) { Shared().current.store(src, std::memory_order_release); }

void Random::InitState(int seed) {
  std::lock_guard<std::mutex> lock(Shared().mutex);
  Shared().engineSource.InitState(seed);
}

RandomState Random::state() {
  std::lock_guard<std::mutex> lock(Shared().mutex);
  return Shared().engineSource.state();
}

void Random::SetState(const RandomState& st) {
  std::lock_guard<std::mutex> lock(Shared().mutex);
  Shared().engineSource.SetState(st);
}

// Nested scopes must end in reverse order of creation, since each puts back the pointer it found
// on entry.
ScopedRandomSource::ScopedRandomSource(IRandomSource& src)
    : previous_(Shared().current.load(std::memory_order_acquire)) {
  Random::SetSource(&src);
}

ScopedRandomSource::~ScopedRandomSource() { Random::SetSource(previous_); }

// ---- SeededRandom ----

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

// Takes one int draw from the current shared source, so building a generator this way advances
// that sequence.
SeededRandom::SeededRandom() : SeededRandom(Random::Range(INT_MIN, INT_MAX)) {}

SeededRandom::SeededRandom(int seed) : seed_(seed) {
  // Going through uint32_t keeps a negative seed from sign-extending: -1 becomes 4294967295.
  std::uint64_t x = static_cast<std::uint32_t>(seed);
  std::uint64_t a = SplitMix64(x);
  std::uint64_t b = SplitMix64(x);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  s_[3] = static_cast<std::uint32_t>(b >> 32);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the one state xoshiro cannot leave
}

std::uint32_t SeededRandom::NextUInt() {
  std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
  std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int SeededRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue)
    throw std::out_of_range("minValue (" + std::to_string(minValue) + ") must not be greater than maxValue (" +
                            std::to_string(maxValue) + ")");
  auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
  // Scales the 32-bit draw by taking the high half of the product: range 10 and draw 2147483648
  // give offset 5. Equal bounds give offset 0 but still use up a draw.
  std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * range) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(minValue) + static_cast<std::int64_t>(offset));
}

int SeededRandom::Next(int maxValue) {
  if (maxValue < 0) throw std::out_of_range("maxValue (" + std::to_string(maxValue) + ") must not be negative");
  return Next(0, maxValue);
}

int SeededRandom::Next() { return Next(0, INT_MAX); }

double SeededRandom::NextDouble() { return static_cast<double>(NextUInt()) / 4294967296.0; }

}  // namespace engine
