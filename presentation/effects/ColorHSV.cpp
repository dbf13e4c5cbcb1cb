/*
 * Converts colours between RGB and hue, saturation and value, passing alpha through unchanged. The
 * two directions share one convention: a colour without a hue has saturation 0, and ToColor tests
 * that before it looks at the hue.
 */
#include "presentation/effects/ColorHSV.h"

#include <algorithm>
#include <cmath>

#include "core/util/Format.h"
#include "engine/math/Mathf.h"

namespace flipride {

ColorHSV::ColorHSV(float hue, float saturation, float value, float alpha) : h(hue), s(saturation), v(value), a(alpha) {}

ColorHSV::ColorHSV(engine::Color color) {
  a = color.a;
  const float max = std::max({color.r, color.g, color.b});
  v = max;
  // Black leaves early because the saturation below divides by max.
  if (engine::Mathf::Approximately(max, 0.0f)) {
    h = -1.0f;
    s = 0.0f;
    return;
  }
  const float min = std::min({color.r, color.g, color.b});
  const float delta = max - min;
  s = delta / max;
  if (engine::Mathf::Approximately(max, min)) {
    h = -1.0f;
    s = 0.0f;
    return;
  }
  // Position on a six-part colour wheel, offset by the strongest channel. For (0.2, 0.4, 0.8),
  // delta is 0.6 and blue leads: 4 - 0.2 / 0.6 = 3.67, a hue of 220. Red with more blue than green
  // comes out negative, so -30 becomes 330.
  float sector;
  if (color.r == max) {
    sector = (color.g - color.b) / delta;
  } else if (color.g == max) {
    sector = 2.0f + (color.b - color.r) / delta;
  } else {
    sector = 4.0f + (color.r - color.g) / delta;
  }
  h = sector * 60.0f;
  if (h < 0.0f) h += 360.0f;
}

void ColorHSV::SetH(float hue) { h = std::fmod(hue, 360.0f); }
void ColorHSV::SetS(float saturation) { s = engine::Mathf::Clamp01(saturation); }
void ColorHSV::SetV(float value) { v = engine::Mathf::Clamp01(value); }
void ColorHSV::SetA(float alpha) { a = engine::Mathf::Clamp01(alpha); }

engine::Color ColorHSV::ToColor() const {
  // Keeps the hue of -1 that greys carry out of the sector arithmetic.
  if (s == 0.0f) return {v, v, v, a};
  const float c = h / 60.0f;
  const int i = static_cast<int>(std::floor(c));
  const float f = c - static_cast<float>(i);
  // Hue 220, saturation 0.75, value 0.8: sector 3 with f = 0.67 gives p = 0.2 and q = 0.4, so case
  // 3 returns (0.2, 0.4, 0.8).
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - f * s);
  const float t = v * (1.0f - (1.0f - f) * s);
  switch (i) {
    case 0:
      return {v, t, p, a};
    case 1:
      return {q, v, p, a};
    case 2:
      return {p, v, t, a};
    case 3:
      return {p, q, v, a};
    case 4:
      return {t, p, v, a};
    default:
      return {v, p, q, a};
  }
}

std::string ColorHSV::ToString() const {
  return ZK::Format("h: {0:0.00}, s: {1:0.00}, v: {2:0.00}, a: {3:0.00}", h, s, v, a);
}

}  // namespace flipride
