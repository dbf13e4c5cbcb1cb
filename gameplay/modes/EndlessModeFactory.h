#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace flipride {

class BaseMode;

// Makes the endless mode of a world, for the places that build one without
// a play button: the first run of a new player and a game scene that starts
// without a mode. Until the endless mode is installed, the stand-in
// TimedRunMode of the world is made.
class EndlessModeFactory {
 public:
  using Factory = std::function<std::shared_ptr<BaseMode>(std::int32_t worldIndex, std::optional<std::int32_t> seed)>;

  static std::shared_ptr<BaseMode> Create(std::int32_t worldIndex, std::optional<std::int32_t> seed = std::nullopt);
  // An empty factory brings the stand-in back.
  static void Install(Factory factory);
};

}  // namespace flipride
