#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/save/XmlReader.h"
#include "core/save/XmlWriter.h"

struct bignum_st;

namespace ZK {

// An arbitrary-precision signed integer. Arithmetic operators leave both
// operands alone and return a new value; the compound forms change the left
// one.
class BigInt {
 public:
  // Decimal text of the value for the engine's field serialization,
  // refreshed by OnBeforeSerialize and read back by OnAfterDeserialize.
  std::string saveString;

  BigInt();
  BigInt(int v);                 // NOLINT: integers convert implicitly
  BigInt(unsigned v);            // NOLINT
  BigInt(long v);                // NOLINT
  BigInt(unsigned long v);       // NOLINT
  BigInt(long long v);           // NOLINT
  BigInt(unsigned long long v);  // NOLINT
  BigInt(const BigInt& other);
  BigInt(BigInt&& other);
  BigInt& operator=(const BigInt& other);
  BigInt& operator=(BigInt&& other) noexcept;
  ~BigInt();

  // Optional sign, then decimal digits; anything else throws std::invalid_argument.
  static BigInt Parse(const std::string& text);

  BigInt& operator+=(const BigInt& other);
  BigInt& operator-=(const BigInt& other);
  BigInt& operator*=(const BigInt& other);
  // Truncates toward zero; a zero divisor throws std::domain_error.
  BigInt& operator/=(const BigInt& other);
  // Raises this value to the exponent in place; a negative exponent throws
  // ArgumentOutOfRangeException.
  BigInt& Pow(std::int32_t exponent);

  friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
  friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
  friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
  friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }

  int Compare(const BigInt& other) const;
  friend bool operator==(const BigInt& a, const BigInt& b) { return a.Compare(b) == 0; }
  friend bool operator!=(const BigInt& a, const BigInt& b) { return a.Compare(b) != 0; }
  friend bool operator<(const BigInt& a, const BigInt& b) { return a.Compare(b) < 0; }
  friend bool operator>(const BigInt& a, const BigInt& b) { return a.Compare(b) > 0; }
  friend bool operator<=(const BigInt& a, const BigInt& b) { return a.Compare(b) <= 0; }
  friend bool operator>=(const BigInt& a, const BigInt& b) { return a.Compare(b) >= 0; }
  bool Equals(const BigInt& other) const { return *this == other; }
  std::int32_t GetHashCode() const;

  bool IsNegative() const;
  bool IsZero() const;
  // Decimal digits of the magnitude (1 for zero).
  std::int32_t DigitCount() const;
  std::string ToString() const;
  // Below 1000 grouped ("999", "-5,000"); else two decimals and the
  // abbreviation ("1.23M").
  std::string ToFormattedString() const;
  // Four significant decimals in aa notation (see Exponent::To_aa_Notation).
  std::string GetSimpleExponent(const std::string& format) const;

  void WriteXml(Serialization::XmlWriter& writer) const;
  // Text that is not an integer throws Serialization::XmlFormatException.
  void ReadXml(Serialization::XmlReader& reader);
  void OnBeforeSerialize();
  // Text that is not an integer leaves the value as it is, with an error line.
  void OnAfterDeserialize();

  template <class V>
  void Fields(V& v) {
    v("saveString", saveString);
  }

 private:
  struct Free {
    void operator()(bignum_st* bn) const;
  };
  std::unique_ptr<bignum_st, Free> value_;

  void SetSigned(std::int64_t v);
  void SetUnsigned(std::uint64_t v);
};

}  // namespace ZK
