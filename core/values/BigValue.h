#pragma once

#include <cstdint>
#include <string>

namespace ZK {

// A number beyond the integer ranges: a double mantissa times a power of ten
// kept at a multiple of three. Normalised, the mantissa lies in [1, 1000);
// values below 1 keep exponent 0 and the value as mantissa, and so do
// negative values. Every normalising loop gives up after 100 steps.
struct BigValue {
  static constexpr const char* XmlName = "BigValue";
  static constexpr const char* DEFAULT_FORMAT = "F2";

  double coreValue = 0.0;
  std::int32_t coreExponent = 0;

  BigValue() = default;
  // Normalised from (0, 0).
  BigValue(double value);  // NOLINT: converts implicitly, like the numbers it stands for
  // Raw fields, not normalised.
  static BigValue FromRaw(double mantissa, std::int32_t exponent);

  double CoreValue() const { return coreValue; }
  void SetCoreValue(double v) { coreValue = v; }
  std::int32_t CoreExponent() const { return coreExponent; }
  void SetCoreExponent(std::int32_t e) { coreExponent = e; }
  // The mantissa after Regenerate.
  double Value();
  // Normalises v with the current exponent.
  void SetValue(double v);

  void SetValue(const BigValue& other);
  void AddValue(const BigValue& other);
  void SubtractValue(const BigValue& other);
  void MultiplyValue(const BigValue& other);
  // A zero divisor leaves the value as it is, apart from normalising.
  void DivideValue(const BigValue& other);
  void Regenerate();
  void Ceil();
  void Floor();

  bool Equals(const BigValue& other) const { return *this == other; }
  int CompareTo(const BigValue& other) const;
  std::int32_t GetHashCode() const;
  static BigValue Min(const BigValue& a, const BigValue& b);
  static BigValue Max(const BigValue& a, const BigValue& b);

  static BigValue MaxValue();
  static BigValue Pow(const BigValue& f, std::int32_t p);
  static BigValue Lerp(const BigValue& a, const BigValue& b, float t);
  static float InverseLerp(const BigValue& a, const BigValue& b, const BigValue& v);
  // Only exponent-0 values change; out-of-range mantissas saturate at the
  // int32 limits (NaN gives 0).
  BigValue Ceiled() const;
  BigValue Floored() const;

  float ToFloat() const;
  double ToDouble() const;
  // Truncated toward zero, saturating at the type's limits; NaN gives 0.
  std::int32_t ToInt() const;
  std::int64_t ToLong() const;

  std::string GetSimpleExponent();
  std::string GetValueStringFormat(std::int32_t numbersBeforeTruncating, const std::string& format) const;
  std::string GetValueStringDecimalFormat(const std::string& format) const;
  std::string ValueString() const { return GetValueStringFormat(0, DEFAULT_FORMAT); }
  std::string ValueStringDecimal() const { return GetValueStringDecimalFormat(DEFAULT_FORMAT); }
  std::string ValueStringNonTruncated(std::int32_t n) const { return GetValueStringFormat(n, DEFAULT_FORMAT); }

  friend bool operator==(const BigValue& a, const BigValue& b) {
    return a.coreValue == b.coreValue && a.coreExponent == b.coreExponent;
  }
  friend bool operator!=(const BigValue& a, const BigValue& b) { return !(a == b); }
  friend bool operator<(const BigValue& a, const BigValue& b);
  friend bool operator>(const BigValue& a, const BigValue& b);
  friend bool operator<=(const BigValue& a, const BigValue& b) { return a < b || a == b; }
  friend bool operator>=(const BigValue& a, const BigValue& b) { return a > b || a == b; }

  friend BigValue operator+(BigValue a, const BigValue& b) {
    a.AddValue(b);
    return a;
  }
  friend BigValue operator-(BigValue a, const BigValue& b) {
    a.SubtractValue(b);
    return a;
  }
  friend BigValue operator*(BigValue a, const BigValue& b) {
    a.MultiplyValue(b);
    return a;
  }
  friend BigValue operator/(BigValue a, const BigValue& b) {
    a.DivideValue(b);
    return a;
  }

  template <class V>
  void Fields(V& v) {
    v("coreValue", coreValue);
    v("coreExponent", coreExponent);
  }

  // Steps taken by the normalising loop that ran last (shared by all of
  // them, per thread).
  static int SafetyCount();

 private:
  void Normalise(double v);
};

}  // namespace ZK
