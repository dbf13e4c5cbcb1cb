#pragma once

#include <cstdint>

namespace flipride {

// How the transition screen covers a scene change.
struct TransitionSettings {
  bool showLogo = false;
  bool instant = false;
  bool showWorldNav = false;
  std::int32_t targetWorld = 0;

  bool operator==(const TransitionSettings&) const = default;
};

}  // namespace flipride
