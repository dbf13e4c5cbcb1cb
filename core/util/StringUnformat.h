#pragma once

#include <string>
#include <vector>

namespace ZK {

// Reads back the values that the numbered placeholders of a format text
// stand for: Unformat("12 of 30", "{0} of {1}") gives ["12", "30"].
class StringUnformat {
 public:
  // Each placeholder takes one or more characters, greedily; the values
  // come in placeholder-number order, stopping at the first number that
  // is missing or did not match. No match gives an empty list. A format
  // that makes no valid pattern throws ArgumentException "formatString".
  static std::vector<std::string> Unformat(const std::string& input, const std::string& formatString);
};

}  // namespace ZK
