#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/collections/AssetCollection.h"
#include "progression/challenges/BaseChallenge.h"

namespace flipride {

// The challenge content and the order in which it is offered: the ids of
// `challengeOrder` first (unknown ids skipped, repeats taken once), then the
// rest in collection order. The order is built on first use and kept until
// the collection is initialised again.
class ChallengesCollection final : public ZK::AssetCollection<ZK::ChallengeID, BaseChallenge, ChallengesCollection> {
 public:
  std::vector<std::string> challengeOrder;

  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
    v("challengeOrder", challengeOrder);
  }

  void Initialize() override;

  const std::vector<BaseChallenge*>& GetOrderedChallenges();
  const std::vector<BaseChallenge*>& OrderedChallenges() { return GetOrderedChallenges(); }
  std::vector<BaseChallenge*> OrderChallenges(std::vector<BaseChallenge*> remaining) const;
  bool ContainsChallenge(const std::string& saveName);
  // Editor tools.
  void FillChallengeOrder();
  std::vector<std::string> GetRelevantChallengeIDs() const;

 private:
  std::optional<std::vector<BaseChallenge*>> orderedChallenges_;
};

}  // namespace flipride
