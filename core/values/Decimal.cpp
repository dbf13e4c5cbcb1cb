/*
 * Base-ten arithmetic on a coefficient of at most 96 bits, with a separate scale and sign. Doubles
 * and floats come in through printf text that FromText parses digit by digit, so the binary tail
 * of a value such as 0.1 never reaches the coefficient. A result with too many digits gives up low
 * decimals through DivPow10HalfEven and throws when it still does not fit. Working in 128 bits
 * leaves headroom for intermediate values, which are checked against Max96 before a Decimal is
 * built from them.
 */
#include "core/values/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "core/util/ArgumentException.h"

namespace ZK {

namespace {

using U128 = unsigned __int128;

constexpr U128 Max96 = (static_cast<U128>(1) << 96) - 1;

// 10^38 is the largest power a U128 holds, so n must not pass 38. Callers test for that first or
// stay within the 28-decimal scale.
U128 Pow10(int n) {
  U128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// c / 10^n, an exact half going to the even neighbour (the platform's
// rounding for decimal arithmetic). n may exceed the 38 digits a U128 holds.
U128 DivPow10HalfEven(U128 c, int n) {
  if (n <= 0) return c;
  // A U128 is below 3.5 x 10^38, so dividing it by 10^39 or more leaves less than a half, which
  // rounds to 0.
  if (n > 38) return 0;
  U128 d = Pow10(n);
  U128 q = c / d;
  U128 r = c % d;
  U128 half = d / 2;
  // 25 / 10 gives q = 2 and r = 5, an exact half, and stays 2; 35 / 10 goes from 3 to 4.
  if (r > half || (r == half && (q & 1) != 0)) ++q;
  return q;
}

std::string ToDigits(U128 v) {
  if (v == 0) return "0";
  char buf[48];
  int i = 47;
  buf[i] = '\0';
  // Digits come out lowest first, so the buffer fills backwards; a U128 has at most 39 of them.
  while (v != 0) {
    buf[--i] = static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  }
  return std::string(buf + i);
}

}  // namespace

Decimal::Decimal(std::int64_t coefficient, int scale) {
  if (scale < 0 || scale > MaxScale)
    throw ArgumentOutOfRangeException("scale", std::to_string(scale), "Must be between 0 and 28");
  negative_ = coefficient < 0;
  // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude 2^63 has no
  // signed form.
  std::uint64_t magnitude =
      negative_ ? 0 - static_cast<std::uint64_t>(coefficient) : static_cast<std::uint64_t>(coefficient);
  coefficient_ = magnitude;
  scale_ = scale;
}

Decimal::Decimal(U128 coefficient, int scale, bool negative)
    : coefficient_(coefficient), scale_(scale), negative_(negative) {}

Decimal Decimal::FromText(const char* scientific, bool negative) {
  // "d.ddd...e[+-]XX" from printf's %e.
  U128 c = 0;
  int digits = 0;
  const char* p = scientific;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') {
      c = c * 10 + static_cast<unsigned>(*p - '0');
      ++digits;
    }
  }
  int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  // 12.5 arrives from FromDouble as 1.25000000000000e+01: 15 digits and exponent 1 give scale 13,
  // and the stripping loop below removes twelve zeros to leave 125 with scale 1.
  int scale = (digits - 1) - exponent;
  if (scale < 0) {
    if (-scale > 38) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    U128 factor = Pow10(-scale);
    // Dividing the limit tests the product without computing it, since c * factor could wrap past
    // 128 bits.
    if (c != 0 && factor > Max96 / c)
      throw std::overflow_error("Value was either too large or too small for a Decimal.");
    c *= factor;
    scale = 0;
  } else if (scale > MaxScale) {
    c = DivPow10HalfEven(c, scale - MaxScale);
    scale = MaxScale;
  }
  if (c > Max96) throw std::overflow_error("Value was either too large or too small for a Decimal.");
  while (scale > 0 && c != 0 && c % 10 == 0) {
    c /= 10;
    --scale;
  }
  if (c == 0) scale = 0;
  return Decimal(c, scale, negative);
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::overflow_error("Value was either too large or too small for a Decimal.");
  if (value == 0.0) return Decimal();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  return FromText(buf, value < 0);
}

Decimal Decimal::FromFloat(float value) {
  if (!std::isfinite(value)) throw std::overflow_error("Value was either too large or too small for a Decimal.");
  if (value == 0.0f) return Decimal();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(value)));
  return FromText(buf, value < 0);
}

Decimal Decimal::operator*(const Decimal& other) const {
  U128 a = coefficient_, b = other.coefficient_;
  int sa = scale_, sb = other.scale_;
  U128 product = 0;
  // Too wide for 128 bits: give up low digits of the operand with more
  // decimals; they could not survive the 28-decimal limit anyway.
  while (__builtin_mul_overflow(a, b, &product)) {
    // The operand with more decimals shrinks, so neither scale drops below 0; two whole numbers
    // have no decimals left to give up.
    if (sa == 0 && sb == 0) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    if (sa >= sb) {
      a = DivPow10HalfEven(a, 1);
      --sa;
    } else {
      b = DivPow10HalfEven(b, 1);
      --sb;
    }
  }
  int scale = sa + sb;
  while ((product > Max96 || scale > MaxScale) && scale > 0) {
    product = DivPow10HalfEven(product, 1);
    --scale;
  }
  if (product > Max96) throw std::overflow_error("Value was either too large or too small for a Decimal.");
  return Decimal(product, product == 0 ? 0 : scale, negative_ != other.negative_);
}

Decimal Decimal::Truncate() const { return Decimal(coefficient_ / Pow10(scale_), 0, negative_); }

Decimal Decimal::ShiftRight(int digits) const {
  if (digits < 0) throw ArgumentOutOfRangeException("digits", std::to_string(digits), "Must not be negative");
  int scale = scale_ + digits;
  U128 c = coefficient_;
  if (scale > MaxScale) {
    c = DivPow10HalfEven(c, scale - MaxScale);
    scale = MaxScale;
  }
  return Decimal(c, c == 0 ? 0 : scale, negative_);
}

double Decimal::ToDouble() const {
  double v = static_cast<double>(coefficient_) / std::pow(10.0, scale_);
  return negative_ ? -v : v;
}

std::string Decimal::ToString(int maxDecimals) const {
  if (maxDecimals < 0) maxDecimals = 0;
  U128 c = coefficient_;
  int scale = scale_;
  if (scale > maxDecimals) {
    U128 d = Pow10(scale - maxDecimals);
    U128 q = c / d;
    if ((c % d) * 2 >= d) ++q;  // half away from zero, as the platform's number formatting
    c = q;
    scale = maxDecimals;
  }
  while (scale > 0 && c % 10 == 0) {
    c /= 10;
    --scale;
  }
  // Returned before the sign is written, so a tiny negative amount does not read "-0".
  if (c == 0) return "0";
  U128 unit = Pow10(scale);
  std::string text = negative_ ? "-" : "";
  text += ToDigits(c / unit);
  if (scale > 0) {
    std::string frac = ToDigits(c % unit);
    text += '.';
    // Restores zeros lost in the integer remainder: 1.05 is 105 with scale 2, and its remainder
    // prints as "5", which needs one zero in front.
    text.append(static_cast<size_t>(scale) - frac.size(), '0');
    text += frac;
  }
  return text;
}

}  // namespace ZK
