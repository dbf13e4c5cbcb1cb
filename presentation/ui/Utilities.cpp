/*
 * Turns amounts into short display text, draws random values with a cap on repeats, fills numbered
 * placeholders in translated text, and sizes and places debug windows. The functions keep no state
 * between calls: whatever is remembered, such as the numbers drawn or the previous height, belongs
 * to the caller and is changed through a reference. Large amounts pass through the helpers below,
 * where the digit count picks the suffix and the number of figures before the point.
 */
#include "presentation/ui/Utilities.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/log/DevLog.h"
#include "engine/localization/Localization.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace flipride {

namespace {

constexpr std::string_view kSuffixes[] = {"", "K", "M", "B"};

int DigitCount(std::uint64_t v) {
  int digits = 1;
  while (v >= 10) {
    v /= 10;
    ++digits;
  }
  return digits;
}

// The exponents used here come from 32-bit amounts, so they are at most 9; the 64-bit result would
// hold up to 19.
std::uint64_t Pow10(int e) {
  std::uint64_t p = 1;
  for (int i = 0; i < e; ++i) p *= 10;
  return p;
}

// The mantissa truncated to three decimals, written without trailing zeros
// and cut to five characters.
std::string MantissaText(std::uint64_t magnitude, int exponent, int shift) {
  // Multiplying before dividing keeps three decimals in whole-number arithmetic. For 123456 with
  // exponent 5 and shift 2 this is 123456000 / 1000 = 123456, which becomes "123.456" and is cut
  // to "123.4".
  const std::uint64_t thousandths = magnitude * 1000 / Pow10(exponent - shift);
  std::string text = std::to_string(thousandths / 1000);
  // Adding 1000 keeps leading zeros: a remainder of 5 becomes "1005" and then "005". A remainder
  // of 0 loses all its digits in the loop, so no point is written.
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  return text.substr(0, 5);
}

}  // namespace

std::string Utilities::ToLargeNumberString(std::int32_t amount) {
  if (amount >= -9998 && amount <= 99998) return engine::Localization::CurrentCulture().FormatN0(amount);
  // Widened before the sign is changed, because -2147483648 has no positive counterpart in 32
  // bits.
  const std::int64_t wide = amount;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
  // 1234567 has seven digits, so e is 6, group 2 ("M") and shift 0, one figure before the point.
  // For 123456 they are 5, 1 ("K") and 2, three figures.
  const int e = DigitCount(magnitude) - 1;
  const int group = std::min(e / 3, 3);
  const int shift = e - group * 3;
  const std::string text = MantissaText(magnitude, e, shift);
  // The figures are already text, so the format's decimals do not apply:
  // the figures, a space and the suffix.
  return (wide < 0 ? "-" : "") + text + " " + std::string(kSuffixes[group]);
}

std::int32_t Utilities::GetRandomWithDuplicates(std::vector<std::int32_t>& numbers, std::int32_t min, std::int32_t max,
                                                std::int32_t maxDuplicates) {
  auto occurrences = [&numbers](std::int32_t v) { return std::count(numbers.begin(), numbers.end(), v); };
  bool possible = false;
  for (std::int64_t v = min; v < max && !possible; ++v) {
    possible = occurrences(static_cast<std::int32_t>(v)) < maxDuplicates;
  }
  // This test is what lets the drawing loop end: past it, at least one value can still be
  // accepted. An empty range or a maxDuplicates of 0 also stops here.
  if (!possible) {
    ZK::DevLog::LogError(kLogCategory, "GetRandomWithDuplicates: no value from {0} to {1} occurs fewer than {2} times",
                         min, max - 1, maxDuplicates);
    return min;
  }
  std::int32_t value;
  // With numbers {3, 3, 4}, a range of 3 to 5 and maxDuplicates 2, a drawn 3 is refused and a
  // drawn 4 accepted.
  do {
    value = engine::Random::Range(min, max);
  } while (occurrences(value) >= maxDuplicates);
  numbers.push_back(value);
  return value;
}

std::string Utilities::GetHierarchyPath(const engine::Transform& transform) {
  std::vector<const engine::Transform*> chain;
  // Collected from the transform upwards, so the chain is read backwards below to put the root
  // first.
  for (const engine::Transform* t = &transform; t; t = t->parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += "/";
    path += (*it)->gameObject()->name();
  }
  return path;
}

std::string LocalizedTermExtensions::ReplaceIn(std::string text, const std::vector<ZK::FormatArg>& data) {
  for (size_t i = 0; i < data.size(); ++i) {
    const std::string placeholder = "{[" + std::to_string(i) + "]}";
    const std::string value = ZK::FormatValue(data[i]);
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // cannot keep the loop running.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
      text.replace(at, placeholder.size(), value);
    }
  }
  return text;
}

std::string LocalizedTermExtensions::Replace(const engine::LocalizedString& term,
                                             const std::vector<ZK::FormatArg>& data) {
  return ReplaceIn(term.ToString(), data);
}

void RectExtensions::GUILayoutResizeHeight(engine::Rect& window, int& prevHeight, int padding,
                                           const engine::Rect& lastRect) {
  // The fraction is dropped before the padding is added: a bottom edge at 100.7 with padding 10
  // gives 110.
  const int h = static_cast<int>(lastRect.yMax()) + padding;
  if (h == prevHeight) return;
  prevHeight = h;
  if (lastRect.y > 1.0f) window.height = static_cast<float>(h);
}

// For an area at 0 that is 800 wide and a window 200 wide, x ends up between 0 and 600. The inner
// max keeps that upper limit from going negative when the window is larger than the area.
void RectExtensions::Constrain(engine::Rect& window, const engine::Rect& within) {
  if (window.x < within.x) {
    window.x = within.x;
  } else {
    window.x = std::min(window.x, std::max(0.0f, within.width - window.width));
  }
  if (window.y < within.y) {
    window.y = within.y;
  } else {
    window.y = std::min(window.y, std::max(0.0f, within.height - window.height));
  }
}

}  // namespace flipride
