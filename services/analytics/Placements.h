#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"

namespace flipride {

class RunState;

// A configuration asset naming the source of a grant or the sink of a
// spend: its tag, by default the asset's name.
class PlacementAsset : public engine::Asset, public IRunPlacement {
 public:
  template <class V>
  void Fields(V&) {}

  virtual std::string Tag() const { return name(); }
  std::string PlacementTag() const override { return Tag(); }
  operator std::string() const { return Tag(); }
};

// A placement whose tag is configured text.
class CustomPlacement : public PlacementAsset {
 public:
  std::string placement;

  template <class V>
  void Fields(V& v) {
    PlacementAsset::Fields(v);
    v("placement", placement);
  }

  std::string Tag() const override { return placement; }
};

// The previous run's kind: "N/A" before any run, "Endless" after an endless
// run, "Events" after a timed level or a score showdown. Any other kind is
// logged and gives "N/A" rather than failing the grant.
class PreviousRunPlacement : public PlacementAsset {
 public:
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    PlacementAsset::Fields(v);
    v("runState", runState);
  }

  std::string Tag() const override;
};

// The current run's tag from the selected parts, joined with nothing
// between them in the order run type, chunk, mode: the chunk manager's spawn
// style, the current chunk's id (first character upper-cased) and the mode's
// unique name; "NotRunning" for each part that has nothing to read.
class TrovikRunPlacement : public PlacementAsset {
 public:
  enum class TagPart : std::int32_t { Nothing = 0, RunType = 1, ChunkID = 2, ShortUniqueID = 4 };
  ENGINE_MEMBER_FLAGS_ENUM_NAMES(TagPart, Nothing, RunType, ChunkID, ShortUniqueID)

  engine::Ref<RunState> runState;
  TagPart part = static_cast<TagPart>(5);  // RunType | ShortUniqueID

  template <class V>
  void Fields(V& v) {
    PlacementAsset::Fields(v);
    v("runState", runState);
    v("part", part);
  }

  std::string Tag() const override;

 private:
  bool Has(TagPart flag) const { return (static_cast<std::int32_t>(part) & static_cast<std::int32_t>(flag)) != 0; }
};

}  // namespace flipride
