#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "gameplay/run/ports/CardPorts.h"

namespace flipride {

// Booster cards kept in memory only (nothing is saved), for tests of the
// runs' boosters without the economy (the game reads the card service's
// booster cards), with the card rules the runs rely on: a grant to a player holding none activates the card, the time
// left is activation + duration x cards held - now, and consuming empties
// the hand and starts the cooldown. Time is trusted UTC time.
class StandInBoosterCards : public IBoosterCards {
 public:
  using Clock = std::function<ZK::DateTime()>;

  // The card asset defaults.
  static ZK::TimeSpan DefaultDuration() { return ZK::TimeSpan::FromMinutes(30.0); }
  static ZK::TimeSpan DefaultCooldown() { return ZK::TimeSpan::FromMinutes(15.0); }

  // Without a clock: the trusted time source.
  explicit StandInBoosterCards(Clock clock = {});

  void Grant(BoosterID booster, std::uint64_t cards);
  // The end of the booster's last cooldown; none before its first.
  const ZK::DateTime* CooldownEnd(BoosterID booster) const;

  std::uint64_t Total(BoosterID booster) const override;
  ZK::TimeSpan BoosterTimeLeft(BoosterID booster) const override;
  bool ConsumeCard(BoosterID booster) override;
  const engine::Asset* CardAsset(BoosterID) const override { return nullptr; }

 private:
  struct Card {
    std::uint64_t total = 0;
    ZK::DateTime activation;
    bool cooling = false;
    ZK::DateTime cooldownEnd;
  };

  ZK::DateTime Now() const;
  const Card* Find(BoosterID booster) const;

  Clock clock_;
  std::map<BoosterID, Card> cards_;
};

}  // namespace flipride
