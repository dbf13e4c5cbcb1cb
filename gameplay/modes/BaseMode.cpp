#include "gameplay/modes/BaseMode.h"

#include <functional>

namespace flipride {

bool BaseMode::Equals(const BaseMode* other) const {
  // A mode always has a name, so it never equals "no mode".
  if (other == nullptr) return false;
  return UniqueName() == other->UniqueName();
}

std::size_t BaseMode::GetHashCode() const { return std::hash<std::string>{}(UniqueName()); }

bool ModeEquals(const BaseMode* left, const BaseMode* right) {
  if (left == nullptr) return right == nullptr;
  return left->Equals(right);
}

}  // namespace flipride
