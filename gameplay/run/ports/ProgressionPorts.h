#pragma once

#include <cstdint>
#include <utility>

namespace flipride {

// The challenge manager's statistics of a world: (completed or claimed,
// all challenges).
class IChallengeStats {
 public:
  virtual ~IChallengeStats() = default;
  virtual std::pair<std::int32_t, std::int32_t> GetWorldChallengesStats(std::int32_t worldIndex) const = 0;
};

// The player's rank as the progression keeps it (0-based), and the highest
// rank index there is.
class IPlayerRank {
 public:
  virtual ~IPlayerRank() = default;
  virtual std::int32_t CurrentRank() const = 0;
  virtual std::int32_t HighestRankIndex() const = 0;
  // The rank settings' rank from which the daily bonus and the bonus letters
  // are available.
  virtual std::int32_t BonusUnlockRank() const = 0;

  // The current rank (never below 0 as the progression keeps it) is at
  // least the unlock rank.
  bool IsBonusUnlocked() const {
    return static_cast<std::int64_t>(CurrentRank()) >= static_cast<std::int64_t>(BonusUnlockRank());
  }
};

}  // namespace flipride
