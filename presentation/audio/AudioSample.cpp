/*
 * Flattens the sample categories into one index by id and answers lookups and listings from it.
 */
#include "presentation/audio/AudioSample.h"

namespace ZK::Audio {

std::string AudioSample::Name() const { return clip ? clip->name() : "Clip missing"; }

void AudioSampleLibrary::Initialize(const std::vector<engine::Ref<AudioSampleCategory>>& categories) {
  index.clear();
  for (const auto& category : categories) {
    if (!category) continue;
    for (const AudioSampleEntry& entry : category->entries) {
      // An entry without samples is skipped before the assignment, so it cannot displace a filled
      // entry of the same id.
      if (!entry.samples.empty()) index[entry.id] = entry;
    }
  }
}

bool AudioSampleLibrary::TryGetValue(AudioSampleID id, const AudioSampleEntry*& entry) const {
  const auto it = index.find(id);
  // Points into the index, so it must not be kept across another Initialize.
  entry = it == index.end() ? nullptr : &it->second;
  return entry != nullptr;
}

// Ascending by id, as the map is ordered; Values follows the same order.
std::vector<AudioSampleID> AudioSampleLibrary::Keys() const {
  std::vector<AudioSampleID> keys;
  for (const auto& [id, entry] : index) keys.push_back(id);
  return keys;
}

std::vector<const AudioSampleEntry*> AudioSampleLibrary::Values() const {
  std::vector<const AudioSampleEntry*> values;
  for (const auto& [id, entry] : index) values.push_back(&entry);
  return values;
}

}  // namespace ZK::Audio
