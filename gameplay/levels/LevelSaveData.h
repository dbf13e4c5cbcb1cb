#pragma once

#include <cstdint>
#include <string>

#include "core/save/MarmoSaveData.h"
#include "core/save/SerializableDictionary.h"

namespace flipride {

// Level unique name to best time in milliseconds.
class LevelTimes : public ZK::Serialization::SerializableDictionary<std::string, std::int32_t> {};

// The best times of the timed levels, saved under "TimedLevel".
class LevelSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "LevelSaveData";

  LevelTimes bestTimes;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("bestTimes", bestTimes);
  }
};

}  // namespace flipride
