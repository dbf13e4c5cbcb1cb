#include "progression/upgrade/RankRewardKinds.h"

#include <charconv>
#include <vector>

#include "core/save/XmlConvert.h"
#include "economy/rewards/Rewards.h"

namespace flipride {

namespace {

std::optional<std::int32_t> ParseInt(std::string_view text) {
  text = ZK::Serialization::XmlConvert::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

RewardAsset* FindRewardAsset(const ZK::RewardID& id) {
  Rewards* rewards = Rewards::Instance();
  return rewards ? rewards->Find(id) : nullptr;
}

RankRewardKind KindOfReward(const ZK::RewardID& id) {
  const RewardAsset* asset = FindRewardAsset(id);
  if (!asset) return RankRewardKind::Missing;
  const std::string name = asset->UniqueName();
  if (name == RankRewardNames::UNLOCK) return RankRewardKind::Unlock;
  if (name == RankRewardNames::UNLOCK_CARD) return RankRewardKind::UnlockCard;
  if (name == RankRewardNames::UNLOCK_RANDOM_CARD) return RankRewardKind::UnlockRandomCard;
  return RankRewardKind::Other;
}

std::optional<ZK::CardSystem::CardID> ParseCardID(const std::string& text) {
  const std::optional<std::int32_t> value = ParseInt(text);
  if (!value) return std::nullopt;
  return static_cast<ZK::CardSystem::CardID>(*value);
}

std::optional<ZK::CardSystem::CardType> ParseCardType(const std::string& text) {
  const std::optional<std::int32_t> value = ParseInt(text);
  if (!value) return std::nullopt;
  return static_cast<ZK::CardSystem::CardType>(*value);
}

UnlockRewardDataType ParseUnlockRewardData(const std::string& text) {
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  for (std::size_t at = rest.find(';'); at != std::string_view::npos; at = rest.find(';')) {
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  parts.push_back(rest);
  if (parts.size() != 3) return {};
  const auto type = ParseInt(parts[0]);
  const auto world = ParseInt(parts[1]);
  const auto slot = ParseInt(parts[2]);
  if (!type || !world || !slot) return {};
  return {static_cast<UnlockTypeEnum>(*type), *world, *slot};
}

}  // namespace flipride
