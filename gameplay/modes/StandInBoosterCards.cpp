/*
 * Keeps a hand of cards per booster, where Grant fills it, ConsumeCard empties it and the time
 * left follows from the count.
 */
#include "gameplay/modes/StandInBoosterCards.h"

#include <utility>

#include "core/time/TrustedTimeSource.h"

namespace flipride {

StandInBoosterCards::StandInBoosterCards(Clock clock) : clock_(std::move(clock)) {}

ZK::DateTime StandInBoosterCards::Now() const { return clock_ ? clock_() : ZK::TrustedTimeSource::CurrentTimeUtc(); }

const StandInBoosterCards::Card* StandInBoosterCards::Find(BoosterID booster) const {
  auto it = cards_.find(booster);
  return it == cards_.end() ? nullptr : &it->second;
}

void StandInBoosterCards::Grant(BoosterID booster, std::uint64_t cards) {
  if (cards == 0) return;
  Card& card = cards_[booster];
  // Checked before the count grows, so further cards extend the running time without restarting
  // it.
  if (card.total == 0) card.activation = Now();
  card.total += cards;
}

const ZK::DateTime* StandInBoosterCards::CooldownEnd(BoosterID booster) const {
  const Card* card = Find(booster);
  return card && card->cooling ? &card->cooldownEnd : nullptr;
}

std::uint64_t StandInBoosterCards::Total(BoosterID booster) const {
  const Card* card = Find(booster);
  return card ? card->total : 0;
}

ZK::TimeSpan StandInBoosterCards::BoosterTimeLeft(BoosterID booster) const {
  const Card* card = Find(booster);
  if (!card || card->total == 0) return ZK::TimeSpan::Zero;
  // Two cards activated 10 minutes ago leave 2 x 30 - 10 = 50 minutes. Expiry does not clear the
  // count, so the result can go negative.
  const ZK::DateTime end = card->activation + DefaultDuration() * static_cast<double>(card->total);
  return end - Now();
}

bool StandInBoosterCards::ConsumeCard(BoosterID booster) {
  auto it = cards_.find(booster);
  if (it == cards_.end() || it->second.total == 0) return false;
  // All cards go at once, and the zero total makes the next Grant set a new activation time.
  it->second.total = 0;
  it->second.cooling = true;
  it->second.cooldownEnd = Now() + DefaultCooldown();
  return true;
}

}  // namespace flipride
