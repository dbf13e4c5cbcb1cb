#include "services/announcements/AnnouncementData.h"

#include "core/lifecycle/Core.h"

namespace flipride {

std::vector<BaseTrovikCondition*> AnnouncementData::Conditions() const {
  std::vector<BaseTrovikCondition*> list;
  for (const auto& c : conditions) list.push_back(c.Get());
  return list;
}

bool AnnouncementData::CanShow() const { return TrovikConditionExtensions::MetAllConditions(Conditions()); }

bool AnnouncementData::SuitableForCurrentUser() const {
  if (!existingUsersOnly) return true;
  const ZK::Core* core = ZK::Core::Instance();
  return core && core->save.secure.HasSaveData();
}

}  // namespace flipride
