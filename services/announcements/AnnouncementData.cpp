/*
 * Resolves the configured condition references to raw pointers and allows the announcement only if
 * all are met.
 */
#include "services/announcements/AnnouncementData.h"

namespace flipride {

std::vector<BaseTrovikCondition*> AnnouncementData::Conditions() const {
  std::vector<BaseTrovikCondition*> list;
  // Null references are not filtered out, so the list matches the configured one entry for entry.
  for (const auto& c : conditions) list.push_back(c.Get());
  return list;
}

bool AnnouncementData::CanShow() const { return TrovikConditionExtensions::MetAllConditions(Conditions()); }

}  // namespace flipride
