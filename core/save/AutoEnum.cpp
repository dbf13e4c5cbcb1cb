/*
 * Keeps a list of named ids in step with a source list of names, and lets a list that was never
 * set be iterated as an empty one.
 */
#include "core/save/AutoEnum.h"

#include <algorithm>

namespace ZK::Serialization {

namespace {
// With entries unset, begin() and end() both point into this one vector, so they compare equal.
const std::vector<EnumEntry> kNone;
}

std::vector<EnumEntry>::const_iterator AutoEnum::begin() const { return entries ? entries->begin() : kNone.begin(); }

std::vector<EnumEntry>::const_iterator AutoEnum::end() const { return entries ? entries->end() : kNone.end(); }

void AutoEnum::Add(EnumEntry entry) {
  if (!entries) entries.emplace();
  entries->push_back(std::move(entry));
}

void AutoEnum::RebuildFrom(const std::vector<std::string>& names) {
  if (!entries) entries.emplace();
  std::erase_if(*entries,
                [&](const EnumEntry& e) { return std::find(names.begin(), names.end(), e.name) == names.end(); });
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto id = static_cast<std::int32_t>(i);
    // A repeated name finds its entry again and the last position wins: {A, B, A} gives A 2 and B
    // 1.
    auto it = std::find_if(entries->begin(), entries->end(), [&](const EnumEntry& e) { return e.name == names[i]; });
    if (it != entries->end()) {
      it->ID = id;
    } else {
      entries->push_back(EnumEntry{true, names[i], id});
    }
  }
}

}  // namespace ZK::Serialization
