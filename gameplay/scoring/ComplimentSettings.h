#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

namespace flipride {

// A localised text: its term, and the text shown when no translation of
// the term exists.
struct LocalizedTerm {
  std::string term;
  std::string defaultText;

  // The translation of the term, else the default text (either may be
  // empty).
  std::string LocalizedText() const;
  bool operator==(const LocalizedTerm&) const = default;

  template <class V>
  void Fields(V& v) {
    v("term", term);
    v("defaultText", defaultText);
  }
};

// Compliments for jumps that reach a threshold (flips, or whole seconds in
// the air), with the look (quality) and scale of their floating text.
struct ComplimentSet {
  bool ignore = false;
  std::int32_t flipThreshold = 0;
  float scale = 1.0f;
  std::int32_t complimentQuality = 0;
  std::vector<LocalizedTerm> localizedCompliments;

  std::vector<LocalizedTerm> GetAllLocalizedCompliments() const { return localizedCompliments; }
  // A term other than `previousCompliment` (by term key) drawn with the
  // engine's random source; the previous one when it is the only term; an
  // empty term for a set without terms.
  LocalizedTerm GetRandomComplimentFromSet(const LocalizedTerm& previousCompliment) const;

  template <class V>
  void Fields(V& v) {
    v("ignore", ignore);
    v("flipThreshold", flipThreshold);
    v("scale", scale);
    v("complimentQuality", complimentQuality, engine::FieldFlags::NonNegative);
    v("localizedCompliments", localizedCompliments);
  }
};

// The compliments of landed jumps, by kind of jump and perfection, and the
// floating-text templates of their qualities.
class ComplimentSettings : public engine::Asset {
 public:
  std::int32_t defaultComplimentQuality = 1;
  std::vector<engine::Ref<engine::GameObject>> complimentQualities;
  engine::Ref<engine::GameObject> perfectFollower;
  std::vector<ComplimentSet> flipFBCompliments;
  std::vector<ComplimentSet> perfectFlipFBCompliments;
  std::vector<ComplimentSet> flipFCompliments;
  std::vector<ComplimentSet> perfectFlipFCompliments;
  std::vector<ComplimentSet> flipBCompliments;
  std::vector<ComplimentSet> perfectFlipBCompliments;
  std::vector<ComplimentSet> airTimeCompliments;
  std::vector<ComplimentSet> perfectAirTimeCompliments;

  // The template of a quality (0: the default quality); null outside the
  // list.
  engine::GameObject* GetTemplate(std::int32_t quality) const;
  // The entry of a quality in `complimentQualities` (0: the default
  // quality); none outside the list.
  std::optional<std::size_t> QualityIndex(std::int32_t quality) const;

  template <class V>
  void Fields(V& v) {
    v("defaultComplimentQuality", defaultComplimentQuality);
    v("complimentQualities", complimentQualities);
    v("perfectFollower", perfectFollower);
    v("flipFBCompliments", flipFBCompliments);
    v("perfectFlipFBCompliments", perfectFlipFBCompliments);
    v("flipFCompliments", flipFCompliments);
    v("perfectFlipFCompliments", perfectFlipFCompliments);
    v("flipBCompliments", flipBCompliments);
    v("perfectFlipBCompliments", perfectFlipBCompliments);
    v("airTimeCompliments", airTimeCompliments);
    v("perfectAirTimeCompliments", perfectAirTimeCompliments);
  }
};

}  // namespace flipride
