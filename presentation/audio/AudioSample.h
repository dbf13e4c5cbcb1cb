#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/audio/AudioSampleID.h"
#include "core/values/MinMaxFloat.h"
#include "engine/asset/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"

namespace ZK::Audio {

// What happens when a sample is asked for while many sources play.
enum class ConcurrencyType : std::int32_t { None = 0, IgnoreNext = 1, RemoveFirst = 2 };
ENGINE_ENUM_NAMES(ConcurrencyType, None, IgnoreNext, RemoveFirst)

// One alternative of a sample id: a clip and the ranges its pitch and
// volume are drawn from at each play.
struct AudioSample {
  engine::Ref<engine::AudioClip> clip;
  MinMaxFloat pitchRange{1.0f, 1.0f};
  MinMaxFloat volumeRange{1.0f, 1.0f};

  // The clip's name, or "Clip missing".
  std::string Name() const;

  template <class V>
  void Fields(V& v) {
    v("clip", clip);
    v("pitchRange", pitchRange);
    v("volumeRange", volumeRange);
  }
};

// One sample id with its concurrency rule and alternatives.
struct AudioSampleEntry {
  AudioSampleID id = AudioSampleID::Silent;
  ConcurrencyType limitType = ConcurrencyType::None;
  int limit = 0;
  std::vector<AudioSample> samples;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("limitType", limitType);
    v("limit", limit, engine::FieldFlags::NonNegative);
    v("samples", samples);
  }
};

// A configured table of samples, one per category block.
class AudioSampleCategory : public engine::Asset {
 public:
  // The category's block as GetIntervalIndex gives it; not read at run time.
  int intervalIndex = 0;
  std::vector<AudioSampleEntry> entries;

  template <class V>
  void Fields(V& v) {
    v("intervalIndex", intervalIndex);
    v("entries", entries);
  }
};

// The sample ids that can play, built from the categories.
class AudioSampleLibrary {
 public:
  // Every entry with at least one sample, category by category in list
  // order; an id met again replaces the entry met before.
  void Initialize(const std::vector<engine::Ref<AudioSampleCategory>>& categories);

  bool TryGetValue(AudioSampleID id, const AudioSampleEntry*& entry) const;
  std::vector<AudioSampleID> Keys() const;
  std::vector<const AudioSampleEntry*> Values() const;
  std::size_t size() const { return index.size(); }

  std::map<AudioSampleID, AudioSampleEntry> index;
};

}  // namespace ZK::Audio
