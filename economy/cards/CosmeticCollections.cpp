/*
 * Runs queries over the cosmetic collections that are live, either listing them or adding up their
 * rank counts. ForEach asks for the instances anew on every call and skips null ones, so nothing
 * is cached and the results follow which collections exist at that moment.
 */
#include "economy/cards/CosmeticCollections.h"

#include "economy/cards/VehicleCards.h"
#include "economy/cards/VehicleColorCards.h"
#include "economy/cards/VehicleEffectCards.h"

namespace flipride {

namespace {

// Each registered collection as both of its interfaces, in query order.
template <class F>
void ForEach(F f) {
  // Both casts are made here, where the concrete collection type is still known: a callback gets
  // two separate interface pointers to one object and could not turn one into the other by
  // static_cast.
  auto visit = [&f](auto* collection) {
    if (collection)
      f(static_cast<ICosmeticCardCollection*>(collection), static_cast<CardSystem::ICardCollection*>(collection));
  };
  visit(VehicleCardCollection::Instance());
  visit(VehicleColorCardCollection::Instance());
  visit(VehicleTrailCardCollection::Instance());
  visit(VehicleLandingCardCollection::Instance());
  visit(VehicleDeathCardCollection::Instance());
}

// Starts from 0, so the total is 0 when no collection is live.
template <class F>
std::int32_t Sum(F f) {
  std::int32_t total = 0;
  ForEach([&](ICosmeticCardCollection* ranked, CardSystem::ICardCollection*) { total += f(*ranked); });
  return total;
}

}  // namespace

std::vector<ICosmeticCardCollection*> CosmeticCollections::Ranked() {
  std::vector<ICosmeticCardCollection*> found;
  ForEach([&](ICosmeticCardCollection* ranked, CardSystem::ICardCollection*) { found.push_back(ranked); });
  return found;
}

std::vector<CardSystem::ICardCollection*> CosmeticCollections::Cards() {
  std::vector<CardSystem::ICardCollection*> found;
  ForEach([&](ICosmeticCardCollection*, CardSystem::ICardCollection* cards) { found.push_back(cards); });
  return found;
}

std::int32_t CosmeticCollections::RanksUnlockedGlobal() {
  return Sum([](const ICosmeticCardCollection& c) { return c.GetRanksUnlockedGlobal(); });
}

std::int32_t CosmeticCollections::RanksAvailableInWorld(std::int32_t worldID) {
  return Sum([worldID](const ICosmeticCardCollection& c) { return c.GetRanksAvailableInWorld(worldID); });
}

std::int32_t CosmeticCollections::RanksUnlockedInWorld(std::int32_t worldID) {
  return Sum([worldID](const ICosmeticCardCollection& c) { return c.GetRanksUnlockedInWorld(worldID); });
}

}  // namespace flipride
