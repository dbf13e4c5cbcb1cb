/*
 * Stores keyframes in time order and interpolates between them. The constructors, SetKeys and the
 * factories all end in SortKeys, while AddKey and MoveKey place a key by binary search and so rely
 * on that order already holding. Evaluate finds the segment around a time and blends its two keys
 * with the Hermite basis.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> k) : keys(k) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // One key avoids a division by zero in the slope; the curve then holds v0 everywhere.
  if (t0 == t1) return AnimationCurve{Keyframe{t0, v0}};
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve{Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  if (t0 == t1) return AnimationCurve{Keyframe{t0, value}};
  return AnimationCurve{Keyframe{t0, value}, Keyframe{t1, value}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve{Keyframe{t0, v0}};
  // Tangents default to zero, so the curve leaves and arrives flat: from 0 to 10, a quarter of the
  // way gives 1.5625.
  return AnimationCurve{Keyframe{t0, v0}, Keyframe{t1, v1}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  // Keys read from a file arrive as written; a misordered list is evaluated
  // as if sorted rather than giving nonsense.
  if (!std::is_sorted(keys.begin(), keys.end(), ByTime)) {
    // The constructor sorts its own copy, so keys stays as it was.
    AnimationCurve sorted(keys);
    return sorted.Evaluate(time);
  }
  const Keyframe& first = keys.front();
  const Keyframe& last = keys.back();
  if (!(time > first.time)) return first.value;  // also NaN
  if (time >= last.time) return last.value;

  // Stops at the first key later than time. With two keys at one time the walk passes both, so the
  // later one starts the next segment and the value jumps there.
  size_t i = 1;
  while (i < keys.size() - 1 && keys[i].time <= time) ++i;
  const Keyframe& k0 = keys[i - 1];
  const Keyframe& k1 = keys[i];
  float dt = k1.time - k0.time;
  if (!(dt > 0.0f)) return k1.value;
  // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

  float t = (time - k0.time) / dt;
  float t2 = t * t;
  float t3 = t2 * t;
  float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  float h10 = t3 - 2.0f * t2 + t;
  float h01 = -2.0f * t3 + 3.0f * t2;
  float h11 = t3 - t2;
  // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor dt. From (0,
  // 0) with outTangent 3 to (2, 4) with inTangent 0, time 1 gives 2 + 0.125 * 3 * 2 = 2.75.
  return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

int AnimationCurve::AddKey(Keyframe key) {
  auto it = std::lower_bound(keys.begin(), keys.end(), key, ByTime);
  if (it != keys.end() && it->time == key.time) return -1;
  it = keys.insert(it, key);
  return static_cast<int>(it - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length())
    throw std::out_of_range("AnimationCurve::RemoveKey: index " + std::to_string(index));
  keys.erase(keys.begin() + index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  // A bad index throws here, before anything has changed. The new index counts after removal: with
  // times 0, 1, 2, moving key 0 to 1.5 returns 1. Unlike AddKey, an equal time is accepted and the
  // key goes in front of the existing one.
  RemoveKey(index);
  auto it = std::lower_bound(keys.begin(), keys.end(), key, ByTime);
  it = keys.insert(it, key);
  return static_cast<int>(it - keys.begin());
}

void AnimationCurve::SetKeys(std::vector<Keyframe> k) {
  keys = std::move(k);
  SortKeys();
}

// Stable, so keys sharing a time keep their given order, which decides the two sides of a jump.
void AnimationCurve::SortKeys() { std::stable_sort(keys.begin(), keys.end(), ByTime); }

}  // namespace engine
