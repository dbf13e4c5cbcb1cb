/*
 * Shortens an unsigned amount by cutting its decimal text, without rounding, and appending a name
 * from the exponent table.
 */
#include "core/values/ExponentExtentions.h"

#include <stdexcept>

#include "core/util/ArgumentException.h"
#include "core/values/Exponent.h"

namespace ZK {

std::string ExponentExtentions::GetExponent(std::uint64_t value, bool abbriviate, bool noZeroLead,
                                            std::int32_t floating) {
  if (floating < 0) throw ArgumentOutOfRangeException("floating", std::to_string(floating), "Must not be negative");
  std::string digits = std::to_string(value);
  std::int64_t length = static_cast<std::int64_t>(digits.size());
  // 1234567 has one leading digit; with floating 2, keep is 3 and exponent 7, giving "1.23" and
  // the million entry.
  std::int64_t lead = length % 3;
  std::int64_t keep = floating + lead;
  std::int64_t exponent = length - keep + 3;
  // A length divisible by three has no leading digits: with floating 2, 123456 reads "0.12 M", or
  // "123.45 K" under noZeroLead.
  if (lead == 0 && noZeroLead) {
    keep = static_cast<std::int64_t>(floating) + 3;
    exponent = length - floating;
    lead = 3;
  }
  if (length < keep) return digits;

  std::string text = digits.substr(0, static_cast<size_t>(keep));
  if (lead == 0)
    text.insert(0, "0.");
  else
    text.insert(static_cast<size_t>(lead), ".");
  const Exponent::ExponentName& name = Exponent::GetExponent(static_cast<std::int32_t>(exponent));
  return text + " " + (abbriviate ? name.abbr : name.name);
}

}  // namespace ZK
