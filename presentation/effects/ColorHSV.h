#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"

namespace flipride {

// A colour as hue (degrees, 0 up to 360; -1 for greys and black, which have
// none), saturation and value (0..1) with alpha. The setters keep the hue
// within one turn (the remainder of 360, keeping its sign) and the other
// components within 0..1.
class ColorHSV {
 public:
  float h = 0.0f;
  float s = 0.0f;
  float v = 0.0f;
  float a = 1.0f;

  ColorHSV() = default;
  ColorHSV(float hue, float saturation, float value, float alpha = 1.0f);
  explicit ColorHSV(engine::Color color);

  float H() const { return h; }
  void SetH(float hue);
  float S() const { return s; }
  void SetS(float saturation);
  float V() const { return v; }
  void SetV(float value);
  float A() const { return a; }
  void SetA(float alpha);

  engine::Color ToColor() const;
  operator engine::Color() const { return ToColor(); }  // NOLINT: converts like the colour it stands for
  // "h: 0.00, s: 0.00, v: 0.00, a: 0.00"
  std::string ToString() const;

  template <class V>
  void Fields(V& visitor) {
    visitor("h", h);
    visitor("s", s);
    visitor("v", v);
    visitor("a", a);
  }
};

}  // namespace flipride
