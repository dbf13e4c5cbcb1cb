/*
 * Defines a float colour for arithmetic and a byte colour for compact storage, which convert into
 * each other implicitly. Going to bytes clamps and rounds, so values outside [0, 1] survive only
 * in the float type. Both expose their channels by name through Fields, so a visitor can handle
 * either.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct Color32;

// Linear RGBA colour with float channels, normally in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // Opaque by default, so a default-constructed colour is opaque black.
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // Not pure (1, 1, 0): as bytes this is 255, 235, 4.
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  // Black with zero alpha, so blending from it towards a colour passes through darker shades.
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // The weights sum to 1, so white gives 1 and a grey gives its own level. Alpha plays no part.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;

  static Color Lerp(Color a, Color b, float t);
  // Alpha is blended like the other channels. A t outside [0, 1] extrapolates: from 0 to 1 at t =
  // 1.5 a channel becomes 1.5.
  static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }

  // Hue, saturation and value all in [0, 1].
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // Hue wraps around, so 1.25 equals 0.25, and the result has alpha 1.
  static Color HSVToRGB(float h, float s, float v);

  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false for anything else.
  static bool TryParseHtmlString(const std::string& text, Color& out);
  // "RRGGBBAA", upper-case hex.
  std::string ToHtmlStringRGBA() const;

  // Passes each channel by reference under its name, so a visitor may read or write it. The names
  // are part of what the visitor sees, so renaming one affects whatever it matches them against.
  template <class V>
  void Fields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

// The arithmetic operators work on all four channels and do not clamp: the sum of two opaque
// colours has alpha 2.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Scales alpha too; to dim a colour without making it more transparent, restore a afterwards.
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return x * s; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
// Exact comparison without tolerance, so colours reached by different calculations may differ.
constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

// 32-bit colour, one byte a channel.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Channels clamped to [0, 1] and rounded to the nearest byte.
  Color32(Color c);
  operator Color() const;

  // 0xRRGGBBAA.
  constexpr std::uint32_t rgba() const {
    // Each byte is widened before shifting, as a plain byte would promote to signed int and 255 <<
    // 24 does not fit there. Bytes 255, 128, 0, 255 pack to 0xFF8000FF.
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
  }
  // Inverse of rgba(); each cast keeps just the low eight bits of the shifted value.
  static constexpr Color32 FromRgba(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
  }

  template <class V>
  void Fields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

// The packed values hold all four channels, so one integer comparison covers them.
constexpr bool operator==(Color32 x, Color32 y) { return x.rgba() == y.rgba(); }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

}  // namespace engine
