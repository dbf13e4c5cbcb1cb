#pragma once

#include <cstdint>
#include <string>

namespace ZK {

// A base-ten number with the platform decimal's limits: a coefficient below
// 2^96 and a scale of 0 to 28 decimals. Short amount texts are computed in it
// so that 9.9999 x 10 is exactly 99.999 and truncates the way players see it.
class Decimal {
 public:
  static constexpr int MaxScale = 28;

  Decimal() = default;
  // coefficient / 10^scale; throws ArgumentOutOfRangeException for a scale outside 0..28.
  Decimal(std::int64_t coefficient, int scale = 0);

  // Rounded to 15 significant digits, as the platform converts a double.
  // Throws std::overflow_error for values beyond the decimal range, NaN or
  // infinity; magnitudes below 1e-28 become 0.
  static Decimal FromDouble(double value);
  // The same with 7 significant digits, for single-precision values.
  static Decimal FromFloat(float value);

  // Throws std::overflow_error when the product leaves the decimal range.
  Decimal operator*(const Decimal& other) const;
  // Toward zero to a whole number.
  Decimal Truncate() const;
  // Divides by 10^digits (digits >= 0) exactly, rounding only when the
  // scale would pass 28.
  Decimal ShiftRight(int digits) const;

  bool IsZero() const { return coefficient_ == 0; }
  bool IsNegative() const { return negative_ && coefficient_ != 0; }
  int scale() const { return scale_; }
  double ToDouble() const;

  // Written like the custom format "0.####" in the invariant culture: at
  // most `maxDecimals` decimals (an exact half rounds away from zero), no
  // trailing zeros, and "0" for anything that rounds to zero.
  std::string ToString(int maxDecimals = 4) const;

 private:
  using U128 = unsigned __int128;
  Decimal(U128 coefficient, int scale, bool negative);
  static Decimal FromText(const char* scientific, bool negative);

  U128 coefficient_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

}  // namespace ZK
