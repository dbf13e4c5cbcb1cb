#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Format.h"
#include "core/values/MinMaxInt.h"
#include "engine/localization/LocalizedString.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace flipride {

// The game's small shared helpers.
struct Utilities {
  static constexpr const char* kLogCategory = "Utilities";

  // Amounts from -9998 to 99998 with the current culture's group separators;
  // larger ones as at most five characters of figures and a suffix, cut (not
  // rounded) to what fits: 99999 "99.99 K", 123456 "123.4 K", 1234567
  // "1.234 M", 999999999 "999.9 M", 2147483647 "2.147 B". The digits are
  // counted exactly, so no figure is wrong at a suffix boundary. Amounts
  // below -9998 take the same form with a minus sign.
  static std::string ToLargeNumberString(std::int32_t amount);

  // A value from min .. max - 1 that occurs fewer than maxDuplicates times
  // in `numbers` (drawn until one does), appended and returned. When no such
  // value exists the call logs an error and returns min without appending,
  // instead of drawing for ever.
  static std::int32_t GetRandomWithDuplicates(std::vector<std::int32_t>& numbers, std::int32_t min, std::int32_t max,
                                              std::int32_t maxDuplicates);

  // The generator's next value in min .. max - 1 (or min .. max).
  template <class Generator>
  static std::int32_t GetRandom(const ZK::MinMaxInt& range, Generator& random) {
    return random.Next(range.min, range.max);
  }
  template <class Generator>
  static std::int32_t GetRandomInclusive(const ZK::MinMaxInt& range, Generator& random) {
    return random.Next(range.min, range.max + 1);
  }

  static engine::Vector2 PerpendicularClockwise(engine::Vector2 v) { return {v.y, -v.x}; }
  static engine::Vector2 PerpendicularCounterClockwise(engine::Vector2 v) { return {-v.y, v.x}; }
  // The names from the root down to the transform, joined by "/".
  static std::string GetHierarchyPath(const engine::Transform& transform);
  static bool IsEditorSimulator() { return false; }
  static bool IsEditorGameView() { return false; }
};

struct LocalizedTermExtensions {
  // The term's translation with every "{[i]}" replaced by the text of
  // data[i]; placeholders without data stay.
  static std::string Replace(const engine::LocalizedString& term, const std::vector<ZK::FormatArg>& data);
  static std::string ReplaceIn(std::string text, const std::vector<ZK::FormatArg>& data);
};

// Sizes of immediate-mode debug windows.
struct RectExtensions {
  // The window grows to the bottom of the last laid-out rectangle plus
  // `padding` (when that rectangle's y is above 1 and the height changed).
  static void GUILayoutResizeHeight(engine::Rect& window, int& prevHeight, int padding, const engine::Rect& lastRect);
  // Keeps the window inside `within`.
  static void Constrain(engine::Rect& window, const engine::Rect& within);
};

}  // namespace flipride
