#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/MarmoSaveData.h"
#include "core/save/XmlReader.h"
#include "core/save/XmlWriter.h"

namespace flipride {

// The saved progress of one reward track:
//   <RewardTrackState id="<track id>" progress="12" claimed="1,2" />
struct RewardTrackState {
  static constexpr const char* XmlName = "RewardTrackState";

  std::string uniqueID;
  std::uint32_t progression = 0;
  // Step ids in claim order.
  std::vector<std::uint32_t> idsClaimed;

  // The claimed ids in decimal joined by ","; empty for none.
  std::string SerializableidsClaimed() const;
  // Reads such a text. A piece that is no step id is logged and left out,
  // so one bad piece never costs the rest of the saved claims.
  void SetSerializableidsClaimed(std::string_view text);

  bool HasClaimed(std::uint32_t stepID) const;

  void WriteXml(ZK::Serialization::XmlWriter& writer) const;
  // A missing "claimed" reads as nothing claimed.
  void ReadXml(ZK::Serialization::XmlReader& reader);
};

// Every set-up track's state, in the order the states were made. Saved as
// the XML text itself (not Base64) under "RewardTrack".
class RewardTracksSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "RewardTracksSaveData";
  static constexpr std::int32_t VERSION = 1;

  // Owned one by one so that a track's state stays where it is when others
  // are added.
  std::vector<std::unique_ptr<RewardTrackState>> roadStates;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("roadStates", roadStates);
  }
};

}  // namespace flipride
