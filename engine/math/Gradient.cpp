/*
 * Samples the colour and alpha lists independently with one shared template, then joins the
 * results. SetKeys sorts both lists, but Evaluate does not, so code that edits the public lists
 * directly must keep them in time order.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Index of the first key at or after `time`, or keys.size().
template <class Key>
size_t FirstAtOrAfter(const std::vector<Key>& keys, float time) {
  size_t i = 0;
  while (i < keys.size() && keys[i].time < time) ++i;
  return i;
}

// Needs a non-empty, sorted list. get picks the value out of a key and mix blends two such values.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix)
    -> decltype(get(keys.front())) {
  // Written as a negation so that NaN also takes the first key.
  if (!(time > keys.front().time)) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  // The time is now strictly between the end keys, so i is at least 1 and keys[i - 1] exists.
  size_t i = FirstAtOrAfter(keys, time);
  const Key& k1 = keys[i];
  if (mode == GradientMode::Fixed || k1.time == time) return get(k1);
  const Key& k0 = keys[i - 1];
  // With keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
  float t = (time - k0.time) / (k1.time - k0.time);
  return mix(get(k0), get(k1), t);
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
  Color c = Color::white();
  if (!colorKeys.empty()) {
    c = Sample(
        colorKeys, time, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
  }
  // Drops any alpha stored in the colour keys; without alpha keys the result is opaque.
  c.a = 1.0f;
  if (!alphaKeys.empty()) {
    c.a = Sample(
        alphaKeys, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
  }
  return c;
}

}  // namespace engine
