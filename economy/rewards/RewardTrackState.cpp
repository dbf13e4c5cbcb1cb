/*
 * Keeps one track's progression and claimed step ids, and stores them as XML attributes with the
 * claims joined into one comma-separated text. Reading replaces all three values, and a claim that
 * cannot be read is logged and left out so that the others are kept.
 */
#include "economy/rewards/RewardTrackState.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/log/DevLog.h"
#include "core/save/XmlConvert.h"

namespace flipride {

namespace {
constexpr const char* kCategory = "RewardTrack";
}

std::string RewardTrackState::SerializableidsClaimed() const {
  std::string text;
  for (const std::uint32_t id : idsClaimed) {
    if (!text.empty()) text += ',';
    text += std::to_string(id);
  }
  return text;
}

void RewardTrackState::SetSerializableidsClaimed(std::string_view text) {
  idsClaimed.clear();
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    // Without a further comma, find returns npos and substr takes the whole rest as the last
    // piece.
    const std::string_view piece = ZK::Serialization::XmlConvert::Trim(text.substr(0, comma));
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The number must fill the trimmed piece: "3, x,7" gives 3 and 7 and logs the x. An empty
    // piece between two commas is logged as well.
    if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty()) {
      idsClaimed.push_back(id);
    } else {
      ZK::DevLog::LogError(kCategory, "Claimed step id '{0}' of track '{1}' is not a step id; left out",
                           std::string(piece), uniqueID);
    }
    if (comma == std::string_view::npos) break;
    // After a final comma nothing remains and the loop ends, so "3," gives just 3 with no error
    // logged.
    text.remove_prefix(comma + 1);
  }
}

bool RewardTrackState::HasClaimed(std::uint32_t stepID) const {
  return std::find(idsClaimed.begin(), idsClaimed.end(), stepID) != idsClaimed.end();
}

void RewardTrackState::WriteXml(ZK::Serialization::XmlWriter& writer) const {
  writer.WriteAttributeString("id", uniqueID);
  writer.WriteAttributeString("progress", std::to_string(progression));
  writer.WriteAttributeString("claimed", SerializableidsClaimed());
}

void RewardTrackState::ReadXml(ZK::Serialization::XmlReader& reader) {
  const char* id = reader.GetAttribute("id");
  // A std::string must not be built from a null pointer, so a missing attribute becomes empty
  // text.
  uniqueID = id ? id : "";
  const char* progress = reader.GetAttribute("progress");
  progression = progress ? static_cast<std::uint32_t>(ZK::Serialization::XmlConvert::ToUInt64(
                               progress, std::numeric_limits<std::uint32_t>::max()))
                         : 0;
  const char* claimed = reader.GetAttribute("claimed");
  SetSerializableidsClaimed(claimed ? claimed : "");
}

}  // namespace flipride
