/*
 * Converts colours between float RGBA, HSV, hex text and bytes. Text goes through Color32 in both
 * directions, so it carries 8 bits a channel, and ToByte is the one place where floats become
 * bytes.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

float Color::maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  float maxc = c.maxColorComponent();
  float minc = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
  float delta = maxc - minc;
  v = maxc;
  s = maxc > 0.0f ? delta / maxc : 0.0f;
  // Greys have no hue, so 0 is reported and the divisions by delta are skipped.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float hue;
  if (maxc == c.r)
    hue = (c.g - c.b) / delta;
  else if (maxc == c.g)
    hue = 2.0f + (c.b - c.r) / delta;
  else
    hue = 4.0f + (c.r - c.g) / delta;
  hue /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
  // 0.917.
  if (hue < 0.0f) hue += 1.0f;
  h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
  // Repeat can return exactly 1 after rounding, making hh 6; the modulo takes that back to sector
  // 0. A hue of 0.5 at full s and v gives sector 3, f = 0 and (0, 1, 1).
  int sector = static_cast<int>(std::floor(hh)) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::TryParseHtmlString(const std::string& text, Color& out) {
  std::string_view s(text);
  if (!s.empty() && s.front() == '#') s.remove_prefix(1);
  int digits[8];
  // Three and four digits are accepted as well. Checking the length first keeps the loop within
  // digits, and out is written only on success.
  if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    digits[i] = HexDigit(s[i]);
    if (digits[i] < 0) return false;
  }
  std::uint8_t ch[4] = {0, 0, 0, 255};
  if (s.size() <= 4) {
    // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88.
    for (size_t i = 0; i < s.size(); ++i) ch[i] = static_cast<std::uint8_t>(digits[i] * 17);
  } else {
    for (size_t i = 0; i < s.size() / 2; ++i) ch[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
  }
  out = Color32(ch[0], ch[1], ch[2], ch[3]);
  return true;
}

std::string Color::ToHtmlStringRGBA() const {
  Color32 c(*this);
  // Eight digits and the terminator.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buf;
}

namespace {
std::uint8_t ToByte(float f) {
  // Clamp01 lets NaN through, since its comparisons are false, so NaN is turned into 0 first. A
  // channel of 0.5 is 127.5 and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(std::isnan(f) ? 0.0f : f) * 255.0f));
}
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace engine
