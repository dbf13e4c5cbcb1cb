/*
 * Reduces a list of conditions to one verdict or one text, walking from the last entry to the
 * first in both so that the description follows the order of evaluation.
 */
#include "services/conditions/BaseTrovikCondition.h"

#include "core/log/DevLog.h"

namespace flipride {

bool TrovikConditionExtensions::MetAllConditions(std::span<BaseTrovikCondition* const> conditions) {
  for (auto it = conditions.rbegin(); it != conditions.rend(); ++it) {
    // Null entries are skipped, so a list holding only nulls passes.
    if (*it && !(*it)->ProcessCondition()) return false;
  }
  return true;
}

std::string TrovikConditionExtensions::DescribeAllConditions(std::span<BaseTrovikCondition* const> conditions) {
  std::string text = "[TROVIK CONDITIONs REQUIREMENTS]\n";
  for (auto it = conditions.rbegin(); it != conditions.rend(); ++it) {
    if (*it) text += (*it)->StringifyCondition() + "\n";
  }
  return text;
}

void TrovikConditionExtensions::PrintAllConditions(std::span<BaseTrovikCondition* const> conditions) {
  ZK::DevLog::Log(CATEGORY, DescribeAllConditions(conditions));
}

}  // namespace flipride
