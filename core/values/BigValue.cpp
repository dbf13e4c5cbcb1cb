/*
 * Implements numbers stored as coreValue times ten to the power coreExponent. The arithmetic
 * operators copy the left operand and call the matching ...Value method, which aligns or combines
 * the exponents and then hands the mantissa to Normalise. Normalise works from whatever
 * coreExponent currently holds, so the exponent has to be set first. The loops report their steps
 * through one per-thread counter, which each of them resets, so it describes only the latest.
 * Conversions saturate, and the display methods take their suffixes from Exponent.
 */
#include "core/values/BigValue.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/log/DevLog.h"
#include "core/util/Format.h"
#include "core/values/Exponent.h"

namespace ZK {

namespace {

constexpr int kSafetyLimit = 100;
// Computed exponents stay within the largest multiples of three that int32
// holds, so they saturate instead of overflowing and a saturated exponent is
// already normalised.
constexpr std::int64_t kExponentLimit = 2147483646;

thread_local int t_safety = 0;

// Takes 64 bits so that callers can add or subtract two int32 exponents without overflow before
// the result is clamped.
std::int32_t ClampExponent(std::int64_t e) {
  if (e > kExponentLimit) return static_cast<std::int32_t>(kExponentLimit);
  if (e < -kExponentLimit) return static_cast<std::int32_t>(-kExponentLimit);
  return static_cast<std::int32_t>(e);
}

void SafetyTriggered() { DevLog::LogWarning("BigValue", "BigValue Safety triggered!"); }

std::string FormatNumber(double v, const std::string& format) { return Format("{0:" + format + "}", v); }

template <class I>
I SaturatingTruncate(double v) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it, so it is
  // handled first.
  if (std::isnan(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
  // 2^31 or 2^63: the first value above the range, exact in a double.
  constexpr double hiExclusive = -lo;
  if (v >= hiExclusive) return std::numeric_limits<I>::max();
  if (v <= lo) return std::numeric_limits<I>::min();
  return static_cast<I>(v);
}

// Rounded in single precision, then taken as a whole int32.
std::int32_t SingleRoundedToInt(double mantissa, bool up) {
  // The float step can drop a tiny fraction: 2.00000001 becomes 2, so rounding up gives 2 and not
  // 3.
  float f = static_cast<float>(mantissa);
  f = up ? std::ceil(f) : std::floor(f);
  return SaturatingTruncate<std::int32_t>(static_cast<double>(f));
}

}  // namespace

BigValue::BigValue(double value) { Normalise(value); }

BigValue BigValue::FromRaw(double mantissa, std::int32_t exponent) {
  BigValue v;
  v.coreValue = mantissa;
  v.coreExponent = exponent;
  return v;
}

int BigValue::SafetyCount() { return t_safety; }

// Keeps the current exponent and treats v as its new mantissa. Starting from exponent 0, 1234567
// becomes 1234.567 at 3 and then 1.234567 at 6.
void BigValue::Normalise(double v) {
  coreValue = v;
  t_safety = 0;
  bool stopped = false;
  auto count = [&] {
    // The hundredth step logs once and ends this and all later loops, leaving the value as far as
    // it got. Infinity ends this way, since dividing it never brings it below 1000.
    if (++t_safety >= kSafetyLimit && !stopped) {
      stopped = true;
      SafetyTriggered();
    }
  };
  while (!stopped && coreValue >= 1000.0) {
    coreValue /= 1000.0;
    coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) + 3);
    count();
  }
  if (!stopped && coreValue < 1.0) {
    // Trades exponent for mantissa: 0.5 at 6 becomes 500 at 3. Zero and negative mantissas never
    // reach 1, so they run down to a small exponent; -5 at 6 ends as -5000000 at 0.
    while (!stopped && coreExponent > 2) {
      coreValue *= 1000.0;
      coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) - 3);
      count();
      if (coreValue >= 1.0) break;
    }
  }
  while (!stopped && coreExponent % 3 != 0) {
    coreValue *= 10.0;
    coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) - 1);
    count();
  }
  // Brings a negative exponent back to 0, which is how fractions end up with the value itself as
  // mantissa: 0.5 at -3 becomes 0.0005 at 0.
  while (!stopped && coreExponent < 0) {
    coreValue /= 10.0;
    coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) + 1);
    count();
  }
}

double BigValue::Value() {
  Regenerate();
  return coreValue;
}

void BigValue::SetValue(double v) { Normalise(v); }

void BigValue::SetValue(const BigValue& other) {
  coreValue = other.coreValue;
  coreExponent = other.coreExponent;
  Regenerate();
}

// Makes the exponent a multiple of three in at most two steps, 2 at 5 becoming 200 at 3. The
// mantissa may pass 1000 here; bringing it down again is left to Normalise.
void BigValue::Regenerate() {
  t_safety = 0;
  while (coreExponent % 3 != 0) {
    coreValue *= 10.0;
    coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) - 1);
    ++t_safety;
  }
}

void BigValue::AddValue(const BigValue& other) {
  if (coreExponent == other.coreExponent) {
    Normalise(coreValue + other.coreValue);
  } else {
    bool thisIsHigher = coreExponent > other.coreExponent;
    double hiMantissa = thisIsHigher ? coreValue : other.coreValue;
    std::int64_t hiExponent = thisIsHigher ? coreExponent : other.coreExponent;
    double loMantissa = thisIsHigher ? other.coreValue : coreValue;
    std::int32_t loExponent = thisIsHigher ? other.coreExponent : coreExponent;

    // Works at the lower exponent: for 2 at 6 plus 3 at 3, the 2 is scaled to 2000, the sum is
    // 2003 at 3, and Normalise makes it 2.003 at 6.
    std::int64_t difference = hiExponent - loExponent;
    std::int64_t steps = 0;
    t_safety = 0;
    while (steps < difference && t_safety < kSafetyLimit) {
      hiMantissa *= 10.0;
      ++steps;
      ++t_safety;
    }
    // When the gap exceeds 100 powers of ten, the higher operand has been scaled by 10^100 and its
    // exponent drops by 100 to match. A normalised lower mantissa is too small to alter such a
    // double, so the sum equals the higher operand.
    coreExponent = steps < difference ? ClampExponent(hiExponent - kSafetyLimit) : loExponent;
    Normalise(hiMantissa + loMantissa);
  }
  t_safety = 0;
  // Has work to do only if Normalise gave up before its own multiple-of-three step.
  while (coreExponent % 3 != 0 && t_safety < kSafetyLimit) {
    coreValue *= 10.0;
    coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) - 1);
    ++t_safety;
  }
}

void BigValue::SubtractValue(const BigValue& other) {
  double m = other.coreValue;
  // Rescales the subtrahend to this exponent; the sign of the difference lets only one of the two
  // loops run. For 5 at 6 minus 2 at 3, the 2 becomes 0.002 and the result is 4.998 at 6.
  std::int64_t difference = static_cast<std::int64_t>(other.coreExponent) - coreExponent;
  t_safety = 0;
  for (std::int64_t i = 0; i < -difference && t_safety < kSafetyLimit; ++i, ++t_safety) m /= 10.0;
  for (std::int64_t i = 0; i < difference && t_safety < kSafetyLimit; ++i, ++t_safety) m *= 10.0;
  coreValue -= m;
  Regenerate();
  Normalise(coreValue);
}

void BigValue::MultiplyValue(const BigValue& other) {
  coreValue *= other.coreValue;
  coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) + other.coreExponent);
  // Must come before Normalise, whose thousands loop runs ahead of its multiple-of-three loop: a
  // mantissa pushed past 1000 by the latter would stay there.
  Regenerate();
  Normalise(coreValue);
}

void BigValue::DivideValue(const BigValue& other) {
  if (other.coreValue != 0.0) {
    coreValue /= other.coreValue;
    coreExponent = ClampExponent(static_cast<std::int64_t>(coreExponent) - other.coreExponent);
  }
  Regenerate();
  Normalise(coreValue);
}

void BigValue::Ceil() { *this = Ceiled(); }
void BigValue::Floor() { *this = Floored(); }

BigValue BigValue::Ceiled() const {
  // A larger exponent may still hide a fraction: 1.2345 at 3 is 1234.5 and comes back unrounded.
  if (coreExponent != 0) return *this;
  return BigValue(static_cast<double>(SingleRoundedToInt(coreValue, true)));
}

BigValue BigValue::Floored() const {
  if (coreExponent != 0) return *this;
  return BigValue(static_cast<double>(SingleRoundedToInt(coreValue, false)));
}

namespace {

// a > b after both mantissas are brought below 10.
bool Greater(const BigValue& a, const BigValue& b) {
  // With equal exponents the mantissas decide. Otherwise both are scaled below 10 so that the
  // exponents become comparable: 500 at 3 turns into 5 at 5, which is less than 2 at 6.
  if (a.coreExponent == b.coreExponent) return a.coreValue > b.coreValue;
  double am = a.coreValue, bm = b.coreValue;
  std::int64_t ae = a.coreExponent, be = b.coreExponent;
  t_safety = 0;
  while (am >= 10.0 && t_safety < kSafetyLimit) {
    am /= 10.0;
    ++ae;
    ++t_safety;
  }
  t_safety = 0;
  while (bm >= 10.0 && t_safety < kSafetyLimit) {
    bm /= 10.0;
    ++be;
    ++t_safety;
  }
  if (ae != be) return ae > be;
  return am > bm;
}

}  // namespace

bool operator>(const BigValue& a, const BigValue& b) { return Greater(a, b); }
bool operator<(const BigValue& a, const BigValue& b) { return Greater(b, a); }

int BigValue::CompareTo(const BigValue& other) const {
  if (*this < other) return -1;
  if (*this == other) return 0;
  return 1;
}

std::int32_t BigValue::GetHashCode() const {
  std::uint64_t bits;
  std::memcpy(&bits, &coreValue, sizeof bits);
  // Both zeros hash alike, and so does every NaN.
  if (((bits - 1) & 0x7FFFFFFFFFFFFFFFull) >= 0x7FF0000000000000ull) bits &= 0x7FF0000000000000ull;
  std::uint32_t h = static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
  std::uint32_t r = (91u + h) * 7u + static_cast<std::uint32_t>(coreExponent);
  return static_cast<std::int32_t>(r);
}

BigValue BigValue::Min(const BigValue& a, const BigValue& b) { return (a < b || a == b) ? a : b; }
BigValue BigValue::Max(const BigValue& a, const BigValue& b) { return (a > b || a == b) ? a : b; }

// Built raw because this exponent is not a multiple of three; Regenerate would turn it into 10 at
// 2147483646.
BigValue BigValue::MaxValue() { return FromRaw(1.0, std::numeric_limits<std::int32_t>::max()); }

// Multiplies one factor at a time, so the cost grows with the size of p, and normalises after each
// step to keep the mantissa small. A negative p takes the reciprocal at the end: 2 at 3 to the
// power -2 is 1 / (4 at 6). The 64-bit count allows the smallest int32 to be negated.
BigValue BigValue::Pow(const BigValue& f, std::int32_t p) {
  if (p == 0) return BigValue(1.0);
  BigValue result = f;
  std::int64_t times = p < 0 ? -static_cast<std::int64_t>(p) : p;
  for (std::int64_t i = 1; i < times; ++i) {
    result.coreValue *= f.coreValue;
    result.coreExponent = ClampExponent(static_cast<std::int64_t>(result.coreExponent) + f.coreExponent);
    result.Regenerate();
    result.Normalise(result.coreValue);
  }
  if (p < 0) return BigValue(1.0) / result;
  return result;
}

BigValue BigValue::Lerp(const BigValue& a, const BigValue& b, float t) {
  // The end points are returned untouched, so they carry no rounding error and t is in effect
  // limited to 0..1.
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  return a + (b - a) * BigValue(static_cast<double>(t));
}

float BigValue::InverseLerp(const BigValue& a, const BigValue& b, const BigValue& v) {
  // Not limited to 0..1. If a equals b the divisor is zero, which DivideValue skips, so the result
  // is v - a.
  return ((v - a) / (b - a)).ToFloat();
}

float BigValue::ToFloat() const {
  float power = static_cast<float>(std::pow(10.0, static_cast<double>(coreExponent)));
  return static_cast<float>(coreValue) * power;
}

double BigValue::ToDouble() const { return coreValue * std::pow(10.0, static_cast<double>(coreExponent)); }

// From exponent 309 on, the power of ten exceeds a double and becomes infinity; a positive value
// then gives the type's maximum.
std::int32_t BigValue::ToInt() const { return SaturatingTruncate<std::int32_t>(ToDouble()); }
std::int64_t BigValue::ToLong() const { return SaturatingTruncate<std::int64_t>(ToDouble()); }

std::string BigValue::GetSimpleExponent() {
  // Can rewrite both fields, which is why this method is not const.
  Regenerate();
  return Exponent::To_aa_Notation(coreValue, coreExponent, "{0:0.000} {1}");
}

std::string BigValue::GetValueStringFormat(std::int32_t numbersBeforeTruncating, const std::string& format) const {
  // The threshold is compared with the exponent: with 6, a value of 1.5 at 3 is written out as a
  // whole number, while 1.5 at 6 is abbreviated.
  if (coreExponent > 0 && coreExponent >= numbersBeforeTruncating) {
    // Cuts to two decimals so that formatting cannot round up: 999.999 shows as 999.99, not
    // 1000.00.
    double truncated = std::trunc(coreValue * 100.0) / 100.0;
    return FormatNumber(truncated, format) + Exponent::GetExponent(coreExponent).abbr;
  }
  if (coreExponent > 0) {
    float power = static_cast<float>(std::pow(10.0, static_cast<double>(coreExponent)));
    return FormatNumber(coreValue * static_cast<double>(power), "N0");
  }
  return FormatNumber(coreValue, "N0");
}

std::string BigValue::GetValueStringDecimalFormat(const std::string& format) const {
  // Small values keep their decimals; from 100 up to 1000 the call below formats them as whole
  // numbers.
  if (coreValue < 100.0 && coreExponent == 0) return FormatNumber(coreValue, format);
  return GetValueStringFormat(0, format);
}

}  // namespace ZK
