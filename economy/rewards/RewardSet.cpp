/*
 * Writes a list of rewards as nested XML elements and reads it back, keeping an absent list apart
 * from an empty one. Null entries are not written, so later entries move up when the list is read
 * again.
 */
#include "economy/rewards/RewardSet.h"

#include "core/save/XmlSerializer.h"

namespace flipride {

namespace {
constexpr const char* kList = "rewards";
constexpr const char* kEntry = "reward";
}  // namespace

void RewardSet::WriteXml(ZK::Serialization::XmlWriter& writer) const {
  if (!rewards) return;
  writer.WriteStartElement(kList);
  for (const auto& reward : *rewards) {
    if (reward) ZK::Serialization::XmlSerializer::WriteElement(writer, kEntry, *reward);
  }
  writer.WriteEndElement();
}

void RewardSet::ReadXml(ZK::Serialization::XmlReader& reader) {
  using ZK::Serialization::XmlReader;
  rewards.reset();
  for (pugi::xml_node list = XmlReader::FirstChildElement(reader.Node()); list; list = XmlReader::NextElement(list)) {
    if (XmlReader::Name(list) != kList) continue;
    // Created before any entry is read, so an empty "rewards" element gives an empty list and not
    // an absent one.
    rewards.emplace();
    for (pugi::xml_node c = XmlReader::FirstChildElement(list); c; c = XmlReader::NextElement(c)) {
      if (XmlReader::Name(c) != kEntry) continue;
      auto reward = std::make_shared<RewardDefinition>();
      ZK::Serialization::XmlSerializer::ReadElement(c, *reward);
      rewards->push_back(std::move(reward));
    }
    return;
  }
}

}  // namespace flipride
