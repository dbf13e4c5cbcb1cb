/*
 * Builds the order in which challenges are offered and uses it to tell whether a save name is
 * known. The list is cached, so later changes to challengeOrder or the content show only after
 * Initialize has cleared it.
 */
#include "progression/challenges/ChallengesCollection.h"

#include <algorithm>

namespace flipride {

void ChallengesCollection::Initialize() {
  AssetCollection::Initialize();
  orderedChallenges_.reset();
}

const std::vector<BaseChallenge*>& ChallengesCollection::GetOrderedChallenges() {
  if (!orderedChallenges_) orderedChallenges_ = OrderChallenges(Values());
  return *orderedChallenges_;
}

std::vector<BaseChallenge*> ChallengesCollection::OrderChallenges(std::vector<BaseChallenge*> remaining) const {
  std::vector<BaseChallenge*> result;
  result.reserve(remaining.size());
  // Each match moves from remaining to the result, so a repeated id finds nothing the second time.
  // With the order B, X, B and the content A, B, C, the result is B, A, C.
  for (const std::string& id : challengeOrder) {
    const ZK::ChallengeID wanted(id);
    auto found = std::find_if(remaining.begin(), remaining.end(),
                              [&wanted](const BaseChallenge* c) { return c && c->UniqueID() == wanted; });
    if (found == remaining.end()) continue;
    result.push_back(*found);
    remaining.erase(found);
  }
  // Null entries are never matched above and end up here, so readers of the ordered list have to
  // check for null.
  result.insert(result.end(), remaining.begin(), remaining.end());
  return result;
}

bool ChallengesCollection::ContainsChallenge(const std::string& saveName) {
  const auto& ordered = GetOrderedChallenges();
  return std::any_of(ordered.begin(), ordered.end(),
                     [&saveName](const BaseChallenge* c) { return c && c->SaveName() == saveName; });
}

void ChallengesCollection::FillChallengeOrder() {
  for (const std::string& id : GetRelevantChallengeIDs()) {
    // Existing entries keep their place and new ids go to the end, so a second call adds nothing.
    if (std::find(challengeOrder.begin(), challengeOrder.end(), id) == challengeOrder.end()) {
      challengeOrder.push_back(id);
    }
  }
}

std::vector<std::string> ChallengesCollection::GetRelevantChallengeIDs() const {
  std::vector<std::string> ids;
  for (const BaseChallenge* challenge : Values()) ids.push_back(challenge->UniqueID().UniqueName());
  return ids;
}

}  // namespace flipride
