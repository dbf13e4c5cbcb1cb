#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/rewards/RewardDefinition.h"

namespace flipride {

// A list of rewards (a finished run's earnings); the list and its entries
// may be absent. XML: <RewardSet><rewards><reward id=".." x=".."/>...
// </rewards></RewardSet>, absent entries left out.
class RewardSet {
 public:
  static constexpr const char* XmlName = "RewardSet";

  std::optional<std::vector<std::shared_ptr<RewardDefinition>>> rewards;

  void WriteXml(ZK::Serialization::XmlWriter& writer) const;
  void ReadXml(ZK::Serialization::XmlReader& reader);
};

}  // namespace flipride
