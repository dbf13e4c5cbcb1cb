/*
 * Applies the two rewards that act on their extra text: one finds a lootbox by it and awards that
 * box amount times, the other parses it and raises an event with the result, whatever the amount.
 */
#include "economy/rewards/MoreRewardAssets.h"

#include "core/log/DevLog.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/rewards/RewardExtraData.h"
#include "economy/rewards/UnlockRewardAsset.h"

namespace flipride {

void LootboxRewardAsset::OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) {
  const ZK::LootBoxing::Lootbox* box = ZK::LootBoxing::LootboxService::Find(additionalInfo);
  if (!box) {
    ZK::DevLog::LogError(LOG_CATEGORY, "Could not load " + additionalInfo + " from " + source);
    return;
  }
  for (std::uint32_t i = 0; i < amount; ++i) box->AwardToPlayer(source);
}

void UnlockRewardAsset::OnGain(std::uint32_t, const std::string&, const std::string& additionalInfo) {
  UnlockRewardGiven.Raise(GetExtraData(additionalInfo));
}

UnlockRewardDataType UnlockRewardAsset::GetExtraData(const std::string& text) {
  UnlockRewardDataType data;
  // The result can be ignored because TryParse zeroes data first, so rejected text still gives
  // zeros.
  UnlockRewardData::TryParse(text, data);
  return data;
}

}  // namespace flipride
