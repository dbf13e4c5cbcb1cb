/*
 * Grants a reward and moves its definition to and from XML and JSON. A grant looks the id up in
 * the Rewards collection and passes amount and extra data to the asset's Gain, which applies the
 * effect and raises the asset's event. Both writers leave blank extra data out, and both readers
 * keep the present text when the input has none, so reading into a used object can keep its old
 * text.
 */
#include "economy/rewards/RewardDefinition.h"

#include <charconv>

#include "core/log/DevLog.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/XmlConvert.h"
#include "economy/rewards/Rewards.h"

namespace flipride {

namespace {

// A signed 32-bit decimal, with white space around it and an optional sign
// allowed; 0 for anything else.
std::int32_t AmountOf(std::string_view text) {
  text = ZK::Serialization::XmlConvert::Trim(text);
  // std::from_chars takes a minus sign but neither white space nor a plus in front, so both are
  // removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12" gives 12, but "12x" stops early and "3000000000" is
  // out of range, so both give 0.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

}  // namespace

void RewardDefinition::GetRewards(const std::string& source) const {
  Rewards* rewards = Rewards::Instance();
  RewardAsset* asset = rewards ? rewards->Find(rewardID) : nullptr;
  // A missing collection ends here as well as an unknown id, since both leave asset null.
  if (!asset) {
    ZK::DevLog::LogError(Rewards::LOG_CATEGORY, "Could not find reward with ID: " + ID());
    return;
  }
  ZK::DevLog::Log(Rewards::LOG_CATEGORY, "Processing reward from {0}: {2}x {1} {3}", source, ID(), amount, extraData);
  // The amount is never negative; the asset reads it as an unsigned count.
  asset->Gain(static_cast<std::uint32_t>(amount), source, extraData);
}

void RewardDefinition::WriteXml(ZK::Serialization::XmlWriter& writer) const {
  writer.WriteAttributeString("id", ID());
  writer.WriteAttributeString("x", std::to_string(amount));
  if (!ZK::SaveSystem::IsBlankText(extraData)) writer.WriteAttributeString("data", extraData);
}

void RewardDefinition::ReadXml(ZK::Serialization::XmlReader& reader) {
  const char* id = reader.GetAttribute("id");
  rewardID = id ? ZK::RewardID(id) : ZK::RewardID();
  const char* x = reader.GetAttribute("x");
  amount = x ? AmountOf(x) : 0;
  if (const char* data = reader.GetAttribute("data")) extraData = data;
}

void RewardDefinition::WriteJson(ZK::Serialization::Json& out) const {
  out = ZK::Serialization::Json::object();
  out["id"] = ID();
  out["x"] = amount;
  if (!ZK::SaveSystem::IsBlankText(extraData)) out["data"] = extraData;
}

// Unlike ReadXml, which falls back to a default id and 0, a missing "id" or "x" leaves the present
// value as it was.
void RewardDefinition::ReadJson(const ZK::Serialization::Json& in) {
  using ZK::Serialization::JSONUtility;
  if (!in.is_object()) throw ZK::Serialization::JsonSerializationException("a reward is an object");
  if (const auto id = in.find("id"); id != in.end() && !id->is_null()) {
    std::string text;
    JSONUtility::Read(*id, text, "id");
    rewardID = ZK::RewardID(text);
  }
  if (const auto x = in.find("x"); x != in.end()) JSONUtility::Read(*x, amount, "x");
  if (const auto data = in.find("data"); data != in.end() && !data->is_null())
    JSONUtility::Read(*data, extraData, "data");
}

std::shared_ptr<DirectedRewardDefinition> DirectedRewardDefinition::ConvertReward(const RewardDefinition& definition,
                                                                                  UI_RewardType rewardType) {
  auto directed = std::make_shared<DirectedRewardDefinition>();
  directed->rewardID = definition.rewardID;
  directed->amount = definition.amount;
  directed->extraData = definition.extraData;
  directed->rewardType = rewardType;
  return directed;
}

}  // namespace flipride
