#include "economy/cards/BaseGameCardCollection.h"

#include <cstdint>

namespace flipride {

std::size_t CardRequirementUpgrade::StepsCovered(std::uint64_t total, const std::vector<std::uint32_t>& table,
                                                 std::uint64_t& left) {
  std::size_t k = 0;
  std::uint64_t c = total;
  // The comparison on the signed low 32 bits of the difference is the plain
  // one for every real count (far below 2^31).
  while (k < table.size() && static_cast<std::int32_t>(static_cast<std::uint32_t>(c - table[k])) >= 0) {
    c -= table[k];
    ++k;
  }
  left = k == table.size() ? 0 : c;
  return k;
}

std::uint64_t CardRequirementUpgrade::NewTotal(std::uint64_t total, const std::vector<std::uint32_t>& newTable,
                                               const std::vector<std::uint32_t>& oldTable, std::size_t& steps) {
  std::uint64_t left = 0;
  steps = StepsCovered(total, oldTable, left);
  std::uint64_t result = left;
  // A new table shorter than the steps covered is a content error; it
  // gives what it has.
  for (std::size_t i = 0; i < steps && i < newTable.size(); ++i) result += newTable[i];
  return result;
}

}  // namespace flipride
