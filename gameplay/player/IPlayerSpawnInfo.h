#pragma once

#include <optional>
#include <string>

namespace flipride {

// What the spawn diagnostics ask of the progression and tutorial layers;
// installed by them through Port<IPlayerSpawnInfo>.
class IPlayerSpawnInfo {
 public:
  virtual ~IPlayerSpawnInfo() = default;
  virtual int CurrentRank() const = 0;
  // False while there is no tutorial service.
  virtual bool HasTutorialService() const = 0;
  // The unique id of the active tutorial; empty when none is active.
  virtual std::optional<std::string> ActiveTutorialId() const = 0;
};

}  // namespace flipride
