/*
 * Shared helpers for formatting: one throws the common bad-format exception, the other pads with
 * zeros but never cuts digits, so 123 at minDigits 2 stays 123.
 */
#include "core/util/FormatDetail.h"

#include "core/util/Format.h"

namespace ZK::detail {

void ThrowBadFormat() { throw FormatException(kFormatErrorMessage); }

void AppendZeroPadded(std::string& out, std::int64_t value, int minDigits) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

}  // namespace ZK::detail
